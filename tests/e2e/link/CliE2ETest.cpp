// The command-line jobs against mv8273-sim, run in process with string streams.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <sstream>

#include "PortsCommand.h"
#include "RadioInfoCommand.h"
#include "ReadCommand.h"
#include "SimHarness.h"
#include "document/DataFileRecord.h"
#include "radio/Codec.h"
#include "radio/CodePage.h"

using namespace mv;
using namespace mv::e2e;

namespace {

struct CliRun {
    int Code = -1;
    std::string Out;
    std::string Err;
};

template <class F>
CliRun RunCommand(F command, const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    CliRun r;
    r.Code = command(args, out, err);
    r.Out = out.str();
    r.Err = err.str();
    return r;
}

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

RadioImage InfoMemory()
{
    RadioImage m;
    FillImage(m);
    const std::string serial = "SN-0042";
    std::copy(serial.begin(), serial.end(), m.begin() + 7952);
    const std::string reason = "line one\r\nline \"two\"";
    std::copy(reason.begin(), reason.end(), m.begin() + 8080);
    return m;
}

}  // namespace

TEST(CliRead, SavesTheDecodedDocumentAndTheImageAndReportsProgress)
{
    QTemporaryDir dir;
    SimProcess sim(dir.path(), InfoMemory(), {});
    ASSERT_TRUE(sim.Started());
    const QString dat = dir.filePath("radio.dat");
    const QString raw = dir.filePath("raw.bin");
    const CliRun r = RunCommand(cli::RunRead, {"--port", sim.Path(), "-o", dat.toStdString(), "--image", raw.toStdString(),
                                        "--codepage", "windows-1252"});
    ASSERT_EQ(r.Code, 0) << r.Err;
    EXPECT_NE(r.Err.find("read: 1%\n"), std::string::npos);
    EXPECT_NE(r.Err.find("read: 100%\n"), std::string::npos);
    EXPECT_NE(r.Err.find("Read Data Completed."), std::string::npos);

    const QByteArray file = ReadFile(dat);
    ASSERT_EQ(static_cast<std::size_t>(file.size()), RecordFileSize);
    EXPECT_TRUE(file.startsWith("V700"));
    const QByteArray image = ReadFile(raw);
    ASSERT_EQ(static_cast<std::size_t>(image.size()), RadioImageSize);
    const RadioImage memory = sim.StopAndReadMemory();
    EXPECT_TRUE(std::equal(memory.begin(), memory.begin() + 7680, reinterpret_cast<const std::uint8_t*>(image.data())));
}

TEST(CliRead, SilentRadioFailsWithoutWritingTheFile)
{
    QTemporaryDir dir;
    SimProcess sim(dir.path(), std::nullopt, {"--silent", "--vanish-after", "2"});
    ASSERT_TRUE(sim.Started());
    const QString dat = dir.filePath("radio.dat");
    const CliRun r = RunCommand(cli::RunRead, {"--port", sim.Path(), "-o", dat.toStdString(), "--retry", "1"});
    EXPECT_EQ(r.Code, 1);
    EXPECT_NE(r.Err.find("Check Connection. Retry or Cancel? -> OK"), std::string::npos) << r.Err;
    EXPECT_NE(r.Err.find("Check Connection. Retry or Cancel? -> Cancel"), std::string::npos) << r.Err;
    EXPECT_FALSE(QFile::exists(dat));
}

TEST(CliRead, UsageMistakesExitWithTwo)
{
    EXPECT_EQ(RunCommand(cli::RunRead, {"-o", "x.dat"}).Code, 2);
    EXPECT_EQ(RunCommand(cli::RunRead, {"--port", "/dev/null"}).Code, 2);
    EXPECT_EQ(RunCommand(cli::RunRead, {"--port", "/dev/null", "-o", "x.dat", "--retry", "many"}).Code, 2);
    EXPECT_EQ(RunCommand(cli::RunRead, {"--port", "/dev/null", "-o", "x.dat", "--bogus"}).Code, 2);
    EXPECT_EQ(RunCommand(cli::RunRead, {"--help"}).Code, 0);
}

TEST(CliRadioInfo, PrintsTheInformationAsJson)
{
    QTemporaryDir dir;
    SimProcess sim(dir.path(), InfoMemory(), {});
    ASSERT_TRUE(sim.Started());
    const CliRun r = RunCommand(cli::RunRadioInfo, {"--port", sim.Path(), "--json", "--codepage", "windows-1252"});
    ASSERT_EQ(r.Code, 0) << r.Err;
    EXPECT_EQ(r.Out.front(), '{');
    EXPECT_NE(r.Out.find("\"SN-0042\""), std::string::npos) << r.Out;
    EXPECT_NE(r.Out.find("line one\\r\\nline \\\"two\\\""), std::string::npos) << r.Out;

    const CliRun text = RunCommand(cli::RunRadioInfo, {"--port", sim.Path(), "--codepage", "windows-1252"});
    ASSERT_EQ(text.Code, 0) << text.Err;
    EXPECT_NE(text.Out.find("Serial Number: SN-0042\n"), std::string::npos) << text.Out;
    EXPECT_NE(text.Out.find("line one\\r\\nline"), std::string::npos);
}

TEST(CliRadioInfo, PortThatDoesNotOpenFails)
{
    const CliRun r = RunCommand(cli::RunRadioInfo, {"--port", "/dev/mv8273-no-such-port"});
    EXPECT_EQ(r.Code, 1);
    EXPECT_NE(r.Err.find("Cannot Open Communication Port."), std::string::npos);
}

TEST(CliPorts, ListsTheExtraPortsThatExist)
{
    QTemporaryDir dir;
    SimProcess sim(dir.path(), std::nullopt, {});
    ASSERT_TRUE(sim.Started());
    const std::string gone = dir.filePath("gone").toStdString();
    ::setenv("MV8273_EXTRA_PORTS", (sim.Path() + ":" + gone).c_str(), 1);
    const CliRun r = RunCommand(cli::RunPorts, {});
    ::unsetenv("MV8273_EXTRA_PORTS");
    EXPECT_EQ(r.Code, 0);
    EXPECT_NE(r.Out.find(sim.Path() + "\n"), std::string::npos);
    EXPECT_EQ(r.Out.find(gone), std::string::npos);
    EXPECT_EQ(RunCommand(cli::RunPorts, {"extra"}).Code, 2);
}
