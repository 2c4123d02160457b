// Backups, compare before write, verify after it, Ctrl+C and restore, against
// mv8273-sim through the command line and the job.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <set>
#include <sstream>

#include "platform/BackupFolder.h"
#include "support/CliFixture.h"
#include "support/SimHarness.h"
#include "sim/SimRadio.h"
#include "core/app/InstallPaths.h"
#include "core/document/DocumentOps.h"
#include "core/radio/CodePage.h"
#include "core/transfer/WriteCheck.h"

using namespace mv;
using namespace mv::e2e;

namespace {

using CliRun = test::CliResult;

// Each test gets its own configuration and backup folder inside a temporary directory, so backups
// from one test never show up in another.
class TransferTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        App();
        ASSERT_TRUE(dir.isValid());
        // Configuration lives under dir/config, and backups go to dir/backups, the folder
        // Backups() lists.
        env.Paths = InstallPathsFor(MV_BIN_DIR, true, dir.filePath("config").toStdString());
        env.LanguageIndex = 1;
        // A fixed date keeps documents built from the Init folder the same on every run.
        env.Today = "20240601";
        env.BackupFolder = dir.filePath("backups").toStdString();
    }

    CliRun Read(std::vector<std::string> args)
    {
        args.insert(args.begin(), "read");
        return test::RunCliInProcess(args, env);
    }
    // input is sent to standard input. When it is empty, a command that needs to ask finds no
    // terminal and refuses.
    CliRun Write(std::vector<std::string> args, const std::string& input = {})
    {
        args.insert(args.begin(), "write");
        return test::RunCliInProcess(args, env, input);
    }
    QStringList Backups() const
    {
        // Only .img files are listed, sorted by name.
        return QDir(dir.filePath("backups")).entryList({"*.img"}, QDir::Files, QDir::Name);
    }
    // A document with group A channels 1..4 on 28.125 MHz.
    Document FourChannels() const
    {
        Document doc;
        ResetDocument(doc, env.Paths.InitFolder, "20240601");
        // Every group is emptied first, so the document holds only the four channels added below.
        for (int g = 0; g < GroupCount; ++g) doc.Record.ChannelCount[static_cast<std::size_t>(g)] = 0;
        for (int ch = 1; ch <= 4; ++ch) {
            ChannelRecord& r = doc.Record.Record(0, ++doc.Record.ChannelCount[0]);
            // The record is cleared so that nothing ResetDocument left at that position survives.
            r = ChannelRecord{};
            r.ChNo = static_cast<std::int16_t>(ch);
            r.Used = 1;
            r.RxFreq.Assign("28125000");
            r.TxFreq.Assign("28125000");
        }
        return doc;
    }
    // The memory of a radio that holds doc, its identification copy included.
    static RadioImage RadioHolding(const Document& doc)
    {
        const Latin1CodePage codes;
        // Passing the image through SimRadio adds the identification copy, as a real read from the
        // simulator would return it.
        return sim::SimRadio(sim::SimConfig{}, WriteImageOf(doc, codes)).Memory();
    }
    std::string SaveImage(const QString& name, const RadioImage& image)
    {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char*>(image.data()), static_cast<qint64>(image.size()));
        // The QFile closes at the end of this function, so the bytes are on disk before the
        // command line opens the file.
        return f.fileName().toStdString();
    }

    QTemporaryDir dir;
    cli::Environment env;
};

TEST_F(TransferTest, AReadLeavesABackupEqualToTheRadiosMemory)
{
    // Every byte a read transfers differs from its neighbours; the rest is blank.
    RadioImage memory;
    memory.fill(0xFF);
    // The i / 256 term shifts each 256-byte stretch: i = 256 gives (1792 + 1) mod 256 = 1, not 0
    // as at i = 0.
    for (std::size_t i = 0; i < 7680; ++i) memory[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
    // The identification copy is added, so the backup compared later matches the simulator byte
    // for byte.
    memory = sim::SimRadio(sim::SimConfig{}, memory).Memory();
    SimProcess radio(dir.path(), memory, {});
    ASSERT_TRUE(radio.Started());

    const CliRun r = Read({"--port", radio.Path(), "-o", dir.filePath("r.dat").toStdString()});
    ASSERT_EQ(r.Code, 0) << r.Err;
    ASSERT_EQ(Backups().size(), 1);
    // The backup name ends with the model and band of the radio that was read.
    EXPECT_TRUE(Backups()[0].endsWith("_8273_band0.img")) << Backups()[0].toStdString();
    EXPECT_NE(r.Out.find("read: backup "), std::string::npos);
    RadioImage backup{};
    QString error;
    ASSERT_TRUE(platform::ReadRadioImageFile(dir.filePath("backups/" + Backups()[0]), backup, error));
    // The backup must equal the whole memory, not only the range that was read.
    EXPECT_TRUE(backup == radio.StopAndReadMemory());
}

TEST_F(TransferTest, NoBackupKeepsNoneAndASecondReadAddsOneBeside)
{
    SimProcess radio(dir.path(), std::nullopt, {});
    ASSERT_TRUE(radio.Started());
    const std::string out = dir.filePath("r.dat").toStdString();
    ASSERT_EQ(Read({"--port", radio.Path(), "-o", out, "--no-backup"}).Code, 0);
    EXPECT_TRUE(Backups().isEmpty());
    // The first read made no backup, so these two reads account for both files.
    ASSERT_EQ(Read({"--port", radio.Path(), "-o", out, "--quiet"}).Code, 0);
    ASSERT_EQ(Read({"--port", radio.Path(), "-o", out, "--quiet"}).Code, 0);
    EXPECT_EQ(Backups().size(), 2);  // never one over the other, even within a second
}

TEST_F(TransferTest, CompareListsExactlyTheTwoChannelsThatDiffer)
{
    const Document inRadio = FourChannels();
    // --verbose makes the simulator log each block it handles, and the counts below rely on that
    // log.
    SimProcess radio(dir.path(), RadioHolding(inRadio), {"--verbose"});
    ASSERT_TRUE(radio.Started());
    Document wanted = inRadio;
    wanted.Record.Record(0, 2).RxFreq.Assign("28135000");
    // Receive changes on A 2 and transmit on A 3, so each differing channel has exactly one
    // changed field.
    wanted.Record.Record(0, 3).TxFreq.Assign("28145000");
    const std::string file = SaveImage("wanted.img", RadioHolding(wanted));

    // Without --yes and without a terminal to ask on: refused, nothing written.
    CliRun r = Write({"--port", radio.Path(), file, "--compare"});
    EXPECT_EQ(r.Code, 1);
    EXPECT_NE(r.Err.find("standard input is not a terminal"), std::string::npos) << r.Err;
    EXPECT_NE(r.Out.find("2 differences between the radio and the document:"), std::string::npos) << r.Out;
    std::set<std::string> channels;
    std::istringstream lines(r.Out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("  ", 0) == 0) channels.insert(line.substr(2, line.find(' ', 4) - 2));
    EXPECT_EQ(channels, (std::set<std::string>{"A 2", "A 3"})) << r.Out;
    // The backup from the comparison's read is kept even though the write was refused.
    EXPECT_EQ(Backups().size(), 1);  // the comparison's read is kept

    r = Write({"--port", radio.Path(), file, "--compare", "--yes"});
    ASSERT_EQ(r.Code, 0) << r.Err;
    // The second write finds the radio already equal to the document and writes nothing.
    r = Write({"--port", radio.Path(), file, "--compare", "--yes"});
    ASSERT_EQ(r.Code, 0) << r.Err;
    EXPECT_NE(r.Out.find("Nothing differs"), std::string::npos) << r.Out;
    const QString log = radio.ErrorOutput();
    // 477 block writes is one whole write, so the second command sent none.
    EXPECT_EQ(log.count("block write"), 477);  // one write only
}

TEST_F(TransferTest, CompareWithARadioOfTheOtherBandNamesBothBandsAndListsNothing)
{
    SimProcess radio(dir.path(), std::nullopt, {"--band", "1", "--verbose"});
    ASSERT_TRUE(radio.Started());
    // FourChannels comes from the band-0 Init document, while the simulator is set to band 1.
    const std::string file = SaveImage("doc.img", RadioHolding(FourChannels()));  // band 0
    const CliRun r = Write({"--port", radio.Path(), file, "--compare", "--yes"});
    EXPECT_EQ(r.Code, 1);
    // The command line separates the message lines with \n, where the job's prompt uses \r\n.
    EXPECT_NE(r.Err.find("Frequency band type is wrong.\nPC:28.000000 - 29.700000 MHz\nRadio:24.715000 - 30.105000 MHz"),
              std::string::npos)
        << r.Err;
    EXPECT_NE(r.Err.find("Not compared: this document cannot be written into the radio."), std::string::npos) << r.Err;
    EXPECT_EQ(r.Out.find("differences"), std::string::npos) << r.Out;
    // The simulator is stopped first, so its log is complete when it is read.
    radio.StopAndReadMemory();
    const QString log = radio.ErrorOutput();
    EXPECT_EQ(log.count("block read"), 0) << log.toStdString();  // refused before any block
    EXPECT_EQ(log.count("block write"), 0);
}

// Every byte the write sent is checked, not only the ones that carry a field.
TEST_F(TransferTest, VerifyFailsOnAnyByteThatReadsBackOtherwise)
{
    const std::string file = SaveImage("doc.img", RadioHolding(FourChannels()));
    {
        SimProcess good(dir.path(), std::nullopt, {});
        ASSERT_TRUE(good.Started());
        const CliRun r = Write({"--port", good.Path(), file, "--verify"});
        // A radio that stores everything correctly passes verify first, so the failures below come
        // only from the fault.
        ASSERT_EQ(r.Code, 0) << r.Err;
        EXPECT_NE(r.Err.find("Verified: the radio holds what was written."), std::string::npos) << r.Err;
    }
    struct Case {
        const char* Address;
        const char* Line;
    };
    const Case cases[] = {
        {"16", "A 1 RX Frequency: written 28.125000, the radio holds 29.125000"},
        // The slot's reserved byte: no field lives there.
        {"32", "address 0x0020 (32): written 0xFF, the radio holds 0x00"},
    };
    for (const Case& c : cases) {
        QTemporaryDir other;
        // Each faulty simulator gets its own directory, so its "radio" link does not clash with
        // another's.
        SimProcess bad(other.path(), std::nullopt, {"--miswrite-block", c.Address});
        ASSERT_TRUE(bad.Started());
        const CliRun r = Write({"--port", bad.Path(), file, "--verify"});
        EXPECT_EQ(r.Code, 1) << c.Address;
        EXPECT_NE(r.Err.find("The write failed the check: the radio does not hold what was written (1 difference):\n" +
                             std::string(c.Line) + "\n"),
                  std::string::npos)
            << r.Err;
        // Without --compare no backup was read, so the message offers only writing again.
        EXPECT_NE(r.Err.find("To mend it: write again. There is no backup of this radio to restore."),
                  std::string::npos)
            << r.Err;
        EXPECT_EQ(r.Err.find("Verified"), std::string::npos) << r.Err;
        EXPECT_EQ(r.Err.find("Write Data Completed."), std::string::npos);
    }
    // With a comparison first, the radio's memory from before the write is named
    // with the command that puts it back.
    QTemporaryDir other;
    SimProcess bad(other.path(), std::nullopt, {"--miswrite-block", "32"});
    ASSERT_TRUE(bad.Started());
    // --compare reads the radio first, and that read leaves the backup named in the message.
    const CliRun r = Write({"--port", bad.Path(), file, "--compare", "--yes", "--verify"});
    EXPECT_EQ(r.Code, 1);
    ASSERT_EQ(Backups().size(), 1);
    const std::string backup = dir.filePath("backups/" + Backups()[0]).toStdString();
    EXPECT_NE(r.Err.find("To mend it: write again, or restore the backup taken from this radio, " + backup +
                         ", with:\n  mv8273-cli write --port " + bad.Path() + " " + backup),
              std::string::npos)
        << r.Err;
}

// SIGINT, SIGTERM (timeout, kill, a logout) and SIGHUP (a closed terminal) end a
// write alike: the end request reaches the radio, the message says what it holds
// and names the backup of this radio, and the exit status is 128 + the signal.
TEST_F(TransferTest, ASignalMidWriteEndsItCleanlyWithThePartialWriteMessage)
{
    // Here the command line runs as a separate process and finds its backups under XDG_DATA_HOME,
    // set below to dir/data.
    QDir().mkpath(dir.filePath("data/mv8273/backups"));
    // Only the first is of this radio (the simulator's model and band).
    for (const char* name : {"2026-12-13_150245_8273_band0.img", "2026-12-14_090000_8273_band1.img",
                             "2026-12-14_100000_KT41_band0.img"}) {
        QFile old(dir.filePath(QStringLiteral("data/mv8273/backups/") + QLatin1String(name)));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(8192, '\xFF'));
    }
    const std::string backup = dir.filePath("data/mv8273/backups/2026-12-13_150245_8273_band0.img").toStdString();
    const std::string file = SaveImage("doc.img", RadioHolding(FourChannels()));
    for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP}) {
        QTemporaryDir radioDir;
        SimProcess radio(radioDir.path(), std::nullopt, {"--delay", "4", "--verbose"});
        ASSERT_TRUE(radio.Started());

        QProcess cli;
        QProcessEnvironment penv = QProcessEnvironment::systemEnvironment();
        penv.insert("XDG_DATA_HOME", dir.filePath("data"));
        // HOME is pointed at the temporary directory too, so the command line reads nothing from
        // the real user's files.
        penv.insert("HOME", dir.path());
        cli.setProcessEnvironment(penv);
        cli.setReadChannel(QProcess::StandardError);
        cli.start(MV_BIN_DIR "/mv8273-cli",
                  {"write", "--port", QString::fromStdString(radio.Path()), QString::fromStdString(file)});
        ASSERT_TRUE(cli.waitForStarted());
        QByteArray err;
        // The loop also ends if the process exits, so a command line that dies early fails the
        // assertion instead of waiting forever.
        while (!err.contains("write: 10%") && cli.state() == QProcess::Running) {
            cli.waitForReadyRead(5000);
            err += cli.readAllStandardError();
        }
        ASSERT_TRUE(err.contains("write: 10%")) << err.toStdString();
        ::kill(static_cast<pid_t>(cli.processId()), signalNumber);
        ASSERT_TRUE(cli.waitForFinished(10000));
        err += cli.readAllStandardError();
        EXPECT_EQ(cli.exitStatus(), QProcess::NormalExit) << signalNumber;
        // The command line ends normally with 128 plus the signal number, for example 130 for
        // SIGINT (2).
        EXPECT_EQ(cli.exitCode(), 128 + signalNumber);
        const std::string expected =
            "The write was cancelled, and the radio holds a partly written set-up: write again, or restore the "
            "backup taken from this radio, " + backup + ", with:\n  mv8273-cli write --port " + radio.Path() + " " +
            backup + "\n";
        EXPECT_TRUE(err.contains(QByteArray::fromStdString(expected))) << err.toStdString();
        // The port was let go: the radio answers a read at once.
        EXPECT_EQ(Read({"--port", radio.Path(), "-o", dir.filePath("after.dat").toStdString(), "--no-backup"}).Code,
                  0);
        radio.StopAndReadMemory();
        const QString log = radio.ErrorOutput();
        // One end request comes from the cancelled write and one from this read.
        EXPECT_EQ(log.count("end request"), 2) << log.toStdString();  // the cancelled write's and the read's
        // Fewer than 477 block writes shows the write was stopped before it finished.
        EXPECT_LT(log.count("block write"), 477);
    }
}

TEST_F(TransferTest, RestoringABackupLeavesTheWrittenRangeEqualToIt)
{
    // Any bytes at all: a restore sends the backup as it was read.
    RadioImage backup;
    backup.fill(0xFF);
    // The byte values are arbitrary (i × 13 + 5, wrapping modulo 256), since a restore sends the
    // backup as it is, without decoding it.
    for (std::size_t i = 0; i < 7680; ++i) backup[i] = static_cast<std::uint8_t>(i * 13 + 5);
    backup = sim::SimRadio(sim::SimConfig{}, backup).Memory();  // read from this radio: its identification
    SimProcess radio(dir.path(), std::nullopt, {});
    ASSERT_TRUE(radio.Started());
    LinkedJob job(radio.Path());
    // One Ok answers the question asked before the write.
    job.prompt.Answers.push_back(PromptAnswer::Ok);  // the write question
    // StartImageWrite sends the given image rather than an encoding of the job's document.
    ASSERT_TRUE(job.runner->Job().StartImageWrite(backup));
    ASSERT_TRUE(job.Run());
    ASSERT_EQ(job.endedWith, std::optional<bool>(true));
    const RadioImage memory = radio.StopAndReadMemory();
    // This covers the written range, 16 to 7647. The identification copy is skipped because the
    // radio keeps its own there.
    for (std::size_t a = 16; a < 7648; ++a) {
        if (a >= IdentCopyAddress && a < IdentCopyAddress + IdentReplyLength) continue;  // the radio's own
        ASSERT_EQ(memory[a], backup[a]) << "address " << a;
    }
}

TEST_F(TransferTest, AnImageFileIsWrittenAsTheDocumentItDecodesTo)
{
    const Document doc = FourChannels();
    // The image file is built from doc, so decoding it gives back the four channels.
    const std::string file = SaveImage("doc.img", RadioHolding(doc));
    SimProcess radio(dir.path(), std::nullopt, {});
    ASSERT_TRUE(radio.Started());
    ASSERT_EQ(Write({"--port", radio.Path(), file, "--quiet"}).Code, 0);
    const RadioImage memory = radio.StopAndReadMemory();
    const RadioImage expected = RadioHolding(doc);
    // The radio's written range must equal the image RadioHolding makes from the same document.
    EXPECT_TRUE(std::equal(memory.begin() + 16, memory.begin() + 7648, expected.begin() + 16));
}

}  // namespace
