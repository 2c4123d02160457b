// Frequencies with 10 Hz digits written into mv8273-sim and read back through
// the command line: the radio keeps them exactly, and verify says so only
// when it does.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sstream>

#include "cli/ConsolePrompt.h"
#include "support/CliFixture.h"
#include "support/SimHarness.h"
#include "core/channels/ChannelOps.h"
#include "core/document/DocumentOps.h"

using namespace mv;
using namespace mv::e2e;

namespace {

// Each test gets its own temporary directory, which holds the saved document, the read-back file
// and the simulator's link, and env is built once from the build tree for every command the test
// runs.
class FineFrequencyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        App();
        ASSERT_TRUE(dir.isValid());
    }

    // Runs the command line inside this process with the fixture's environment; args starts with
    // the subcommand, not a program name.
    test::CliResult Cli(std::vector<std::string> args) { return test::RunCliInProcess(args, env); }

    // Group A channel 5 on 28.125010 MHz, sending on 28.125090 MHz.
    std::string SaveTenHertzDocument()
    {
        Document doc;
        // Starts from the default document in the build tree's Init folder, so the only channel
        // the test adds is group A channel 5.
        StartDocument(doc, MV_BIN_DIR "/Init", env.Today);
        // Group 0 is group A. The frequency is given in MHz, with the 10 Hz digit set, and is read
        // back later as the digits "28125010".
        EXPECT_TRUE(AddChannelRec(doc, 5, 0, "28.125010"));
        // FindChannelRecord gives the record's position in the group, and positions start at 1, so
        // the lookup after the read treats 0 as not found.
        ChannelRecord& r = doc.Record.Record(0, FindChannelRecord(doc.Record, 0, 5));
        // Transmit is 80 Hz above receive (28.125090 − 28.125010), so the channel needs a transmit
        // value of its own, and its tens digit differs from the receive one.
        EXPECT_TRUE(SetChannelField(doc, r, field::TxFreq, "28.125090"));
        doc.DocumentPath = dir.filePath("fine.dat").toStdString();
        std::ostringstream err;
        // Any complaint from the save goes into err and is attached to the failing expectation.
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
        // The version list is loaded before opening because OpenDataFile takes it through
        // OpenContext.
        versions.LoadVersionList(MV_ROOT_DIR "/Version.ini");
        EXPECT_TRUE(OpenDataFile(doc, path, OpenContext{versions, nullptr, prompt, 1})) << err.str();
        return doc;
    }

    QTemporaryDir dir;
    const cli::Environment env = test::BuildTreeEnvironment();
};

TEST_F(FineFrequencyTest, AWriteAndAReadBackKeepTheTenHertzDigits)
{
    const std::string file = SaveTenHertzDocument();
    // With no image given, the simulator starts from a blank memory.
    SimProcess radio(dir.path(), std::nullopt, {});
    ASSERT_TRUE(radio.Started());
    // With --verify the command reads the radio back after writing and prints "Verified" only if
    // it matches.
    const test::CliResult write = Cli({"write", "--port", radio.Path(), file, "--verify"});
    ASSERT_EQ(write.Code, 0) << write.Err;
    EXPECT_NE(write.Err.find("Verified"), std::string::npos) << write.Err;

    const std::string back = dir.filePath("back.dat").toStdString();
    const test::CliResult read = Cli({"read", "--port", radio.Path(), "-o", back});
    ASSERT_EQ(read.Code, 0) << read.Err;
    const Document readBack = Open(back);
    const int p = FindChannelRecord(readBack.Record, 0, 5);
    ASSERT_GT(p, 0);
    // Str() holds the digits without a decimal point. The endings 10 and 90 show that both tens
    // digits came back unchanged.
    EXPECT_EQ(readBack.Record.Record(0, p).RxFreq.Str(), "28125010");
    EXPECT_EQ(readBack.Record.Record(0, p).TxFreq.Str(), "28125090");
}

TEST_F(FineFrequencyTest, VerifyFailsWhenTheRadioKeepsAnotherTenHertzDigit)
{
    const std::string file = SaveTenHertzDocument();
    // The block at 96 starts with the transmit offset word of group A channel 5.
    SimProcess radio(dir.path(), std::nullopt, {"--miswrite-block", "96"});
    ASSERT_TRUE(radio.Started());
    const test::CliResult write = Cli({"write", "--port", radio.Path(), file, "--verify"});
    EXPECT_EQ(write.Code, 1);
    // The line names the group and channel, the field, and both values in MHz. The radio's value
    // differs from the written one only from the 10 Hz digit onward.
    EXPECT_NE(write.Err.find("A 5 TX Frequency: written 28.125090, the radio holds 28.125100"), std::string::npos) << write.Err;
    // The failure must not be followed by any success line.
    EXPECT_EQ(write.Err.find("Verified"), std::string::npos) << write.Err;
}

}  // namespace
