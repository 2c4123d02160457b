// Frequencies with 10 Hz digits written into mv8273-sim and read back through
// the command line: the radio keeps them exactly, and verify says so only
// when it does.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sstream>

#include "cli/ConsolePrompt.h"
#include "support/CliFixture.h"
#include "support/SimHarness.h"
#include "core/app/InstallPaths.h"
#include "core/document/DocumentOps.h"

using namespace mv;
using namespace mv::e2e;

namespace {

class FineFrequencyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        App();
        ASSERT_TRUE(dir.isValid());
        env.Paths = InstallPathsFor(MV_BIN_DIR, true, dir.filePath("config").toStdString());
        env.LanguageIndex = 1;
        env.Today = "20240601";
        env.BackupFolder = dir.filePath("backups").toStdString();
    }

    test::CliResult Cli(std::vector<std::string> args) { return test::RunCliInProcess(args, env); }

    // Group A channel 5 on 28.125010 MHz, sending on 28.125090 MHz.
    std::string SaveTenHertzDocument()
    {
        Document doc;
        SetBandLimits(doc);
        ResetDocument(doc, MV_BIN_DIR "/Init", "20240601");
        ChannelRecord& r = doc.Record.Record(0, ++doc.Record.ChannelCount[0]);
        r.ChNo = 5;
        r.Used = 1;
        r.RxFreq.Assign("28125010");
        r.TxFreq.Assign("28125090");
        doc.DocumentPath = dir.filePath("fine.dat").toStdString();
        std::ostringstream err;
        cli::ConsolePrompt prompt(err);
        EXPECT_TRUE(SaveDataFile(doc, prompt, 1)) << err.str();
        return doc.DocumentPath;
    }

    Document Open(const std::string& path)
    {
        Document doc;
        std::ostringstream err;
        cli::ConsolePrompt prompt(err);
        VersionManager versions;
        versions.LoadVersionList(MV_ROOT_DIR "/Version.ini");
        EXPECT_TRUE(OpenDataFile(doc, path, OpenContext{versions, nullptr, prompt, 1})) << err.str();
        return doc;
    }

    QTemporaryDir dir;
    cli::Environment env;
};

const ChannelRecord* Channel(const Document& doc, int group, int chNo)
{
    for (int p = 1; p <= doc.Record.ChannelCount[group]; ++p)
        if (doc.Record.Record(group, p).ChNo == chNo) return &doc.Record.Record(group, p);
    return nullptr;
}

TEST_F(FineFrequencyTest, AWriteAndAReadBackKeepTheTenHertzDigits)
{
    const std::string file = SaveTenHertzDocument();
    SimProcess radio(dir.path(), std::nullopt, {});
    ASSERT_TRUE(radio.Started());
    const test::CliResult write = Cli({"write", "--port", radio.Path(), file, "--verify"});
    ASSERT_EQ(write.Code, 0) << write.Err;
    EXPECT_NE(write.Err.find("Verified"), std::string::npos) << write.Err;

    const std::string back = dir.filePath("back.dat").toStdString();
    const test::CliResult read = Cli({"read", "--port", radio.Path(), "-o", back});
    ASSERT_EQ(read.Code, 0) << read.Err;
    const Document readBack = Open(back);
    const ChannelRecord* r = Channel(readBack, 0, 5);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->RxFreq.Str(), "28125010");
    EXPECT_EQ(r->TxFreq.Str(), "28125090");
}

TEST_F(FineFrequencyTest, VerifyFailsWhenTheRadioKeepsAnotherTenHertzDigit)
{
    const std::string file = SaveTenHertzDocument();
    // The block at 96 starts with the transmit offset word of group A channel 5.
    SimProcess radio(dir.path(), std::nullopt, {"--miswrite-block", "96"});
    ASSERT_TRUE(radio.Started());
    const test::CliResult write = Cli({"write", "--port", radio.Path(), file, "--verify"});
    EXPECT_EQ(write.Code, 1);
    EXPECT_NE(write.Err.find("A 5 TX Frequency: 28.125090 -> 28.125100"), std::string::npos) << write.Err;
    EXPECT_EQ(write.Err.find("Verified"), std::string::npos) << write.Err;
}

}  // namespace
