// The command-line jobs against mv8273-sim, run in process with string streams.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <sstream>

#include "cli/ConsolePrompt.h"
#include "support/CliFixture.h"
#include "support/SimHarness.h"
#include "platform/CodePageQt.h"
#include "core/app/InstallPaths.h"
#include "core/base/FileIo.h"
#include "core/document/DataFileRecord.h"
#include "core/document/DocumentOps.h"
#include "core/radio/Codec.h"
#include "core/radio/CodePage.h"

using namespace mv;
using namespace mv::e2e;

namespace {

using CliRun = test::CliResult;

// Puts the subcommand in front of its options, as on a command line, and runs the program in this
// process; without an explicit environment it uses the build tree's.
CliRun RunCommand(const std::string& command, std::vector<std::string> args,
                  const cli::Environment& env = test::BuildTreeEnvironment())
{
    args.insert(args.begin(), command);
    return test::RunCliInProcess(args, env);
}

// An unreadable or missing file gives an empty array, so a check against expected content fails
// instead of stopping the test.
QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Builds the radio memory these tests read: one channel, a serial number and a multi-line text
// with quotes, over an otherwise filled image.
RadioImage InfoMemory()
{
    RadioImage m;
    FillImage(m);
    const std::string channel = "\x28\x12\x50\x00\x00\x28\x12\x50\x00\x00";  // 28.125000 MHz
    // Records follow the first 16 bytes at 18 bytes each, so channel 5 is record index 4: 16 + 4 *
    // 18 = 88.
    std::copy(channel.begin(), channel.end(), m.begin() + 16 + 4 * 18);  // group A, channel 5
    m[7424] = 0x10;
    const std::string serial = "SN-0042";
    std::copy(serial.begin(), serial.end(), m.begin() + 7952);
    // CR, LF and double quotes are here so the radio-info tests can check how each output form
    // escapes them.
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
    const CliRun r = RunCommand("read", {"--port", sim.Path(), "-o", dat.toStdString(), "--image", raw.toStdString(),
                                        "--codepage", "windows-1252"});
    ASSERT_EQ(r.Code, 0) << r.Err;
    // Progress and completion go to the error stream; standard output is left for data such as the
    // JSON.
    EXPECT_NE(r.Err.find("read: 10% ("), std::string::npos);
    EXPECT_NE(r.Err.find("read: 100%\n"), std::string::npos);
    EXPECT_NE(r.Err.find("Read Data Completed."), std::string::npos);

    const QByteArray file = ReadFile(dat);
    // The data file always has the fixed record size, whatever the radio holds.
    ASSERT_EQ(static_cast<std::size_t>(file.size()), RecordFileSize);
    EXPECT_TRUE(file.startsWith("V700"));
    const QByteArray image = ReadFile(raw);
    ASSERT_EQ(static_cast<std::size_t>(image.size()), RadioImageSize);
    const RadioImage memory = sim.StopAndReadMemory();
    const auto* imageBytes = reinterpret_cast<const std::uint8_t*>(image.data());
    // Only the first 7680 bytes of the saved image are compared with the simulator's memory.
    EXPECT_TRUE(std::equal(memory.begin(), memory.begin() + 7680, imageBytes));

    // The file opens as File > Open does and holds what decoding the radio gives.
    Document opened;
    std::ostringstream messages;
    cli::ConsolePrompt prompt(messages);
    VersionManager versions;
    versions.LoadVersionList(MV_ROOT_DIR "/Version.ini");
    // Opens the file with the version list and prompt that File > Open uses; the prompt's messages
    // are shown if it fails.
    ASSERT_TRUE(OpenDataFile(opened, dat.toStdString(), OpenContext{versions, nullptr, prompt, 1}))
        << messages.str();
    Document decoded;
    const auto codes = MakeCodePage("windows-1252");
    DecodeDocument(memory, 0, decoded, *codes);
    // InfoMemory holds exactly one channel in the first group, so a count other than one means
    // decoding went wrong.
    ASSERT_EQ(decoded.Record.ChannelCount[0], 1);
    // The expected record starts from the opened file, so only the parts the radio supplies
    // (counts, records within those counts, message lines, option features) are replaced by the
    // decoded values.
    DataFileRecord expected = opened.Record;
    // Records past a group's count are not part of the document (they keep whatever
    // the new document held there).
    expected.ChannelCount = decoded.Record.ChannelCount;
    for (int grp = 0; grp < GroupCount; ++grp)
        for (int p = 1; p <= decoded.Record.ChannelCount[static_cast<std::size_t>(grp)]; ++p)
            expected.Record(grp, p) = decoded.Record.Record(grp, p);
    expected.EmbeddedMessage = decoded.Record.EmbeddedMessage;
    expected.OptFeatures = decoded.Record.OptFeatures;
    // Compared as serialized bytes, so every field of the record, padding included, must match.
    EXPECT_TRUE(SerializeRecord(expected) == SerializeRecord(opened.Record));
}

TEST(CliRead, AFullDiskLeavesTheImageAsItWas)
{
    QTemporaryDir dir;
    SimProcess sim(dir.path(), InfoMemory(), {});
    ASSERT_TRUE(sim.Started());
    const QString dat = dir.filePath("radio.dat");
    const QString raw = dir.filePath("raw.bin");
    QFile old(raw);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the old image");
    old.close();
    // The image is written first, so the fault meets it (the backup is not written through this writer).
    InjectWriteFault(100, ENOSPC);
    const CliRun r = RunCommand("read", {"--port", sim.Path(), "-o", dat.toStdString(), "--image",
                                               raw.toStdString(), "--codepage", "windows-1252"});
    ClearWriteFault();
    EXPECT_EQ(r.Code, 1);
    EXPECT_NE(r.Err.find("mv8273-cli read: " + raw.toStdString() + ": No space left on device\n"), std::string::npos)
        << r.Err;
    EXPECT_EQ(ReadFile(raw), QByteArray("the old image"));
    EXPECT_FALSE(QFile::exists(dat));
    // A hidden file whose name contains ".raw.bin" would be a leftover of the interrupted image
    // write; none may remain.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Hidden | QDir::Files).filter(QStringLiteral(".raw.bin")).size(), 0);
}

TEST(CliRead, SilentRadioFailsWithoutWritingTheFile)
{
    QTemporaryDir dir;
    // The simulator never answers and goes away after two frames, so the read can only end by the
    // user cancelling.
    SimProcess sim(dir.path(), std::nullopt, {"--silent", "--vanish-after", "2"});
    ASSERT_TRUE(sim.Started());
    const QString dat = dir.filePath("radio.dat");
    // With one retry the log shows the connection question answered OK once and then Cancel.
    const CliRun r = RunCommand("read", {"--port", sim.Path(), "-o", dat.toStdString(), "--retry", "1"});
    EXPECT_EQ(r.Code, 1);
    EXPECT_NE(r.Err.find("Check Connection. Retry or Cancel? -> OK"), std::string::npos) << r.Err;
    EXPECT_NE(r.Err.find("Check Connection. Retry or Cancel? -> Cancel"), std::string::npos) << r.Err;
    EXPECT_FALSE(QFile::exists(dat));
}

// Each usage mistake exits with 2 (no port, no output file, a retry count that is not a number, an
// unknown option), while --help exits with 0.
TEST(CliRead, UsageMistakesExitWithTwo)
{
    EXPECT_EQ(RunCommand("read", {"-o", "x.dat"}).Code, 2);
    EXPECT_EQ(RunCommand("read", {"--port", "/dev/null"}).Code, 2);
    EXPECT_EQ(RunCommand("read", {"--port", "/dev/null", "-o", "x.dat", "--retry", "many"}).Code, 2);
    EXPECT_EQ(RunCommand("read", {"--port", "/dev/null", "-o", "x.dat", "--bogus"}).Code, 2);
    EXPECT_EQ(RunCommand("read", {"--help"}).Code, 0);
}

TEST(CliRadioInfo, PrintsTheInformationAsJson)
{
    QTemporaryDir dir;
    SimProcess sim(dir.path(), InfoMemory(), {});
    ASSERT_TRUE(sim.Started());
    const CliRun r = RunCommand("radio-info", {"--port", sim.Path(), "--json", "--codepage", "windows-1252"});
    ASSERT_EQ(r.Code, 0) << r.Err;
    EXPECT_EQ(r.Out.front(), '{');
    EXPECT_NE(r.Out.find("\"SN-0042\""), std::string::npos) << r.Out;
    // In JSON the CR LF shows as backslash-r backslash-n and each quote is escaped with a
    // backslash.
    EXPECT_NE(r.Out.find("line one\\r\\nline \\\"two\\\""), std::string::npos) << r.Out;

    const CliRun text = RunCommand("radio-info", {"--port", sim.Path(), "--codepage", "windows-1252"});
    ASSERT_EQ(text.Code, 0) << text.Err;
    EXPECT_NE(text.Out.find("Serial Number: SN-0042\n"), std::string::npos) << text.Out;
    // The plain-text output also shows the line break as the escape sequence rather than breaking
    // the line.
    EXPECT_NE(text.Out.find("line one\\r\\nline"), std::string::npos);
}

TEST(CliRadioInfo, PortThatDoesNotOpenFails)
{
    // A port that cannot be opened makes radio-info exit with 1 and print the port message.
    const CliRun r = RunCommand("radio-info", {"--port", MissingPort()});
    EXPECT_EQ(r.Code, 1);
    EXPECT_NE(r.Err.find("Cannot Open Communication Port."), std::string::npos);
}

TEST(CliPorts, ListsTheExtraPortsThatExist)
{
    QTemporaryDir dir;
    SimProcess sim(dir.path(), std::nullopt, {});
    ASSERT_TRUE(sim.Started());
    const QString settings = dir.filePath("mysetup.ini");
    QFile f(settings);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The settings file is written in CRLF INI form, with /dev/null as an extra port.
    f.write("[language]\r\ncomPort=1\r\nExtraPorts=/dev/null\r\n");
    f.close();
    const std::string gone = dir.filePath("gone").toStdString();
    ::setenv("MV8273_EXTRA_PORTS", (sim.Path() + ":" + gone).c_str(), 1);
    const CliRun r = RunCommand("ports", {}, test::BuildTreeEnvironment(settings.toStdString()));
    ::unsetenv("MV8273_EXTRA_PORTS");
    EXPECT_EQ(r.Code, 0);
    // The variable's ports come before the settings file's, each on its own line; the missing path
    // is left out.
    EXPECT_NE(r.Out.find(sim.Path() + "\n/dev/null\n"), std::string::npos) << r.Out;
    EXPECT_EQ(r.Out.find(gone), std::string::npos);
    // The ports command takes no arguments, so one extra word is a usage mistake.
    EXPECT_EQ(RunCommand("ports", {"extra"}).Code, 2);
}

namespace {

// A data file of the band with one channel and a message line.
std::string MakeDataFile(const QTemporaryDir& dir, int band)
{
    // Sets the band before resetting the document so the new document starts from that band's
    // limits and initial data.
    Document doc;
    doc.BandText = BandTextFromIndex(band);
    SetBandLimits(doc);
    ResetDocument(doc, MV_BIN_DIR "/Init", "20240601");
    // Raising the second group's count first and then taking the record at the new count makes
    // this channel the group's next entry.
    ChannelRecord& r = doc.Record.Record(1, ++doc.Record.ChannelCount[1]);
    r.ChNo = 12;
    r.Used = 1;
    r.RxFreq.Assign("28125000");
    r.TxFreq.Assign("28125000");
    doc.Record.EmbeddedMessage[1].Assign("FROM THE CLI");
    // The file name follows the band so files of both bands can share one folder.
    doc.DocumentPath = dir.filePath(band == 1 ? "band1.dat" : "band0.dat").toStdString();
    std::ostringstream err;
    cli::ConsolePrompt prompt(err);
    // EXPECT rather than ASSERT, since this helper returns a path.
    EXPECT_TRUE(SaveDataFile(doc, prompt, 1)) << err.str();
    return doc.DocumentPath;
}

}  // namespace

TEST(CliWrite, WritesTheOpenedFileIntoTheRadio)
{
    QTemporaryDir dir;
    SimProcess sim(dir.path(), std::nullopt, {});
    ASSERT_TRUE(sim.Started());
    const std::string file = MakeDataFile(dir, 0);
    const CliRun r = RunCommand("write", {"--port", sim.Path(), file, "--codepage", "windows-1252"});
    ASSERT_EQ(r.Code, 0) << r.Err;
    EXPECT_NE(r.Err.find("Write Data Completed."), std::string::npos);
    EXPECT_NE(r.Err.find("write: 100%\n"), std::string::npos);

    Document doc;
    std::ostringstream err;
    cli::ConsolePrompt prompt(err);
    VersionManager versions;
    versions.LoadVersionList(MV_ROOT_DIR "/Version.ini");
    ASSERT_TRUE(OpenDataFile(doc, file, OpenContext{versions, nullptr, prompt, 1}));
    const auto codes = MakeCodePage("windows-1252");
    ASSERT_TRUE(codes);
    RadioImage encoded;
    FillImage(encoded);
    EncodeDocument(doc, encoded, *codes);
    const RadioImage memory = sim.StopAndReadMemory();
    // The identification area is taken from the radio's memory, so the comparison leaves it out
    // and checks only the document's part.
    std::copy(memory.begin() + IdentCopyAddress, memory.begin() + IdentCopyAddress + IdentReplyLength,
              encoded.begin() + IdentCopyAddress);
    // Bytes 16 up to 7648 must be exactly what encoding the reopened file gives.
    EXPECT_TRUE(std::equal(memory.begin() + 16, memory.begin() + 7648, encoded.begin() + 16));
}

TEST(CliWrite, FileOfTheOtherBandIsRefused)
{
    QTemporaryDir dir;
    // The simulator is set to band 0 while the file is made for band 1, so the write must stop at
    // the band check.
    SimProcess sim(dir.path(), std::nullopt, {"--band", "0"});
    ASSERT_TRUE(sim.Started());
    const CliRun r = RunCommand("write", {"--port", sim.Path(), MakeDataFile(dir, 1)});
    EXPECT_EQ(r.Code, 1);
    EXPECT_NE(r.Err.find("Frequency band type is wrong.\nPC:24.715000 - 30.105000 MHz\nRadio:28.000000 - 29.700000 MHz"),
              std::string::npos)
        << r.Err;
    const RadioImage memory = sim.StopAndReadMemory();
    // The first byte of the channel area still holds the unwritten value, so the refusal came
    // before any block went out.
    EXPECT_EQ(memory[16], 0xFF) << "nothing was written";
}
