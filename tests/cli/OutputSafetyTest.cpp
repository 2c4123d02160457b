// What the command line writes: a failed file write leaves the old file, a
// failed standard output fails the command, and an output that is one of the
// inputs is refused before anything is written.

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <sstream>
#include <streambuf>

#include "cli/Command.h"
#include "core/base/FileIo.h"
#include "core/radio/Codec.h"
#include "core/radio/CodePage.h"
#include "support/CliFixture.h"

namespace mv::cli {
namespace {

// A stream whose every write fails, as standard output on a full disk does.
class FailingBuffer : public std::streambuf {
protected:
    // Returning eof makes every single-character write fail.
    int_type overflow(int_type) override { return traits_type::eof(); }
    // Reporting 0 characters written makes any block write fail, so the ostream sets badbit.
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

class OutputSafetyTest : public test::CliFixture {
protected:
    // Runs even when a failed ASSERT ends a test early, so no injected fault stays active after
    // the test.
    ~OutputSafetyTest() override { ClearWriteFault(); }

    using CliFixture::Run;
    // With standard output on this stream.
    test::CliResult Run(const Args& args, std::ostream& out)
    {
        std::istringstream in;
        std::ostringstream err;
        const int code = RunCli(args, env, in, out, err);
        return {code, {}, err.str()};
    }

    // A new data file of this name.
    std::string DataFile(const std::string& name)
    {
        // Made with the new command, so the file is what the tool itself writes.
        const test::CliResult r = Run({"new", "-o", dir.File(name)});
        EXPECT_EQ(r.Code, 0) << r.Err;
        return dir.File(name);
    }

    // A radio image made from a new document.
    std::string ImageFile(const std::string& name)
    {
        // Creates name.dat first and encodes it into name.
        const test::CliResult r = Run({"encode", DataFile(name + ".dat"), "-o", dir.File(name)});
        EXPECT_EQ(r.Code, 0) << r.Err;
        return dir.File(name);
    }
};

// The ENOSPC text the error messages must end with.
constexpr const char* Full = "No space left on device";

TEST_F(OutputSafetyTest, AFullDiskLeavesTheExistingOutputAsItWas)
{
    const std::string dat = DataFile("a.dat");
    const std::string image = ImageFile("a.bin");
    struct Case {
        Args Words;
        std::string Output;
        std::string Message;  // what standard error ends with
    };
    // decode and new report in a different shape: "file error." then path and reason, and decode
    // adds that the file was not saved.
    const Case cases[] = {
        {{"export", dat, "-o", dir.File("out.csv")}, dir.File("out.csv"),
         "mv8273-cli export: " + dir.File("out.csv") + ": " + Full + "\n"},
        {{"export", dat, "--format", "json", "-o", dir.File("out.json")}, dir.File("out.json"),
         "mv8273-cli export: " + dir.File("out.json") + ": " + Full + "\n"},
        {{"encode", dat, "-o", dir.File("out.bin")}, dir.File("out.bin"),
         "mv8273-cli encode: " + dir.File("out.bin") + ": " + Full + "\n"},
        {{"decode", image, "-o", dir.File("out.dat")}, dir.File("out.dat"),
         "file error.\n" + dir.File("out.dat") + ": " + Full + "\nmv8273-cli decode: the file was not saved\n"},
        {{"new", "-o", dir.File("out.dat")}, dir.File("out.dat"),
         "file error.\n" + dir.File("out.dat") + ": " + Full + "\n"},
    };
    for (const Case& c : cases) {
        test::WriteBytes(c.Output, "the old contents");
        // The fault is armed just before the command and cleared right after, so the fixture's own
        // file reads and writes are not affected.
        InjectWriteFault(100, ENOSPC);
        const test::CliResult r = Run(c.Words);
        ClearWriteFault();
        EXPECT_EQ(r.Code, 1) << c.Words.front();
        EXPECT_EQ(r.Err, c.Message);
        EXPECT_EQ(test::ReadBytes(c.Output), "the old contents") << c.Words.front();
        // A name starting with '.' in the directory means a temporary file was left behind.
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
            EXPECT_NE(entry.path().filename().string().front(), '.') << "a temporary file is left: " << entry.path();
    }
}

TEST_F(OutputSafetyTest, ALogOrTraceThatCannotBeWrittenKeepsTheOldFileAndFailsTheCommand)
{
    const std::string log = dir.File("run.log");
    test::WriteBytes(log, "the old log\n");
    InjectWriteFault(20, ENOSPC);  // the old log fits, this run's lines do not
    // ports with --log: the failed append must not cut or replace the old log.
    const test::CliResult logged = Run({"ports", "--log", log});
    ClearWriteFault();
    EXPECT_EQ(logged.Code, 1);
    EXPECT_NE(logged.Err.find("cannot write the log file " + log + ": " + Full), std::string::npos) << logged.Err;
    EXPECT_EQ(test::ReadBytes(log), "the old log\n");

    // A port that opens and never answers: the doctor's radio check writes trace lines.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    const std::string port = ::ptsname(master);
    const std::string trace = dir.File("link.trace");
    test::WriteBytes(trace, "the old trace\n");
    // Limit 0: the first trace write fails.
    InjectWriteFault(0, ENOSPC);
    const test::CliResult traced = Run({"doctor", "--port", port, "--trace", trace});
    ::close(master);
    ClearWriteFault();
    // Only a nonzero code is required here, and the message must name the trace file.
    EXPECT_NE(traced.Code, 0);
    EXPECT_NE(traced.Err.find("cannot write the trace file " + trace + ": " + Full), std::string::npos) << traced.Err;
    EXPECT_EQ(test::ReadBytes(trace), "the old trace\n");
}

TEST_F(OutputSafetyTest, AFailedStandardOutputFailsTheCommand)
{
    const std::string dat = DataFile("a.dat");
    FailingBuffer failing;
    std::ostream out(&failing);
    // Three commands whose output goes to standard output; each must exit 1 with an I/O error.
    for (const Args& words : std::vector<Args>{{"export", dat}, {"show", dat}, {"show", dat, "--json"}}) {
        const test::CliResult r = Run(words, out);
        EXPECT_EQ(r.Code, 1) << words.front();
        EXPECT_EQ(r.Err, "mv8273-cli " + words.front() + ": standard output: Input/output error\n");
        // Clears badbit so the next command starts on a stream that can be written again and then
        // fails.
        out.clear();
    }
    // Without a command word the message is prefixed by the program name alone.
    const test::CliResult help = Run({"--help"}, out);
    EXPECT_EQ(help.Code, 1);
    EXPECT_EQ(help.Err, "mv8273-cli: standard output: Input/output error\n");
    out.clear();
    EXPECT_EQ(Run({"export", "--help"}, out).Code, 1);
    out.clear();
    // diff's 1 says "they differ": trouble with standard output is its 2.
    const std::string other = dir.File("b.dat");
    // Band 1 against a band 0 file, so diff has lines to print and meets the failing stream.
    ASSERT_EQ(Run({"new", "--band", "1", "-o", other}).Code, 0);
    const test::CliResult diff = Run({"diff", dat, other}, out);
    EXPECT_EQ(diff.Code, 2);
    EXPECT_EQ(diff.Err, "mv8273-cli diff: standard output: Input/output error\n");
}

TEST_F(OutputSafetyTest, AnOutputThatIsAnInputIsRefusedBeforeAnythingIsWritten)
{
    // The same file is reached through a symlink, a hard link, and a path through sub/.., and each
    // spelling must be caught.
    const std::string dat = DataFile("same.dat");
    const std::string bytes = test::ReadBytes(dat);
    std::filesystem::create_symlink(dat, dir.File("link.dat"));
    std::filesystem::create_hard_link(dat, dir.File("hard.dat"));
    std::filesystem::create_directories(dir.Path() / "sub");
    const std::string other = (dir.Path() / "sub" / ".." / "same.dat").string();
    const std::string image = ImageFile("same.bin");
    const std::string imageBytes = test::ReadBytes(image);

    struct Case {
        Args Words;
        std::string Output;
        std::string Input;
    };
    // Each command, the output name it gives, and the input name the refusal must quote. Both
    // names are quoted as typed.
    const Case cases[] = {
        {{"export", dat, "-o", dat}, dat, dat},
        {{"export", dat, "-o", dir.File("link.dat")}, dir.File("link.dat"), dat},
        {{"export", dir.File("link.dat"), "-o", dat}, dat, dir.File("link.dat")},
        {{"export", dat, "-o", dir.File("hard.dat")}, dir.File("hard.dat"), dat},
        {{"export", dat, "--format", "json", "-o", other}, other, dat},
        {{"encode", dat, "-o", dat}, dat, dat},
        {{"decode", image, "-o", image}, image, image},
        {{"import", dat, "-o", dat}, dat, dat},
        {{"import", dir.File("x.csv"), "--into", dat, "-o", dir.File("link.dat")}, dir.File("link.dat"), dat},
        {{"show", dat, "--log", dat}, dat, dat},
        {{"diff", dat, image, "--log", image}, image, image},
        {{"--log", dat, "export", dat}, dat, dat},
    };
    test::WriteBytes(dir.File("x.csv"), "Group,Channel,RX Frequency\nA,1,28.1\n");
    for (const Case& c : cases) {
        const test::CliResult r = Run(c.Words);
        // With --log first, the command word is the third word.
        const std::string command = c.Words.front() == "--log" ? c.Words[2] : c.Words.front();
        // diff refuses with 2, its trouble code, and the other commands refuse with 1.
        EXPECT_EQ(r.Code, command == "diff" ? 2 : 1) << command;
        EXPECT_EQ(r.Err, "mv8273-cli " + command + ": refused: the output " + c.Output +
                             " is the same file as the input " + c.Input + "\n");
        EXPECT_TRUE(r.Out.empty());
        // Neither the data file nor the image was touched by any refused command.
        EXPECT_EQ(test::ReadBytes(dat), bytes) << command;
        EXPECT_EQ(test::ReadBytes(image), imageBytes) << command;
    }
    // The symlink is still a link, not replaced by a regular file.
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link.dat")));
    // print is checked only when that command is built in.
    if (FindCommand("print") != nullptr) {
        const test::CliResult r = Run({"print", dat, "--pdf", dir.File("link.dat")});
        EXPECT_EQ(r.Code, 1);
        EXPECT_NE(r.Err.find("refused: the output " + dir.File("link.dat")), std::string::npos) << r.Err;
        EXPECT_EQ(test::ReadBytes(dat), bytes);
    }
    // Standard input is no file, and a different file is no trouble.
    EXPECT_EQ(Run({"export", dat, "-o", dir.File("list.csv")}).Code, 0);
}

// The program itself, with its standard output on a full device.
struct ProgramRun {
    // Exit code of the real program, or -1 when it did not finish or did not exit normally.
    int Code;
    std::string Err;
};

ProgramRun RunProgramIntoFullDevice(const QStringList& args)
{
    QProcess p;
    // Every write to /dev/full fails with ENOSPC, like a full disk.
    p.setStandardOutputFile(QStringLiteral("/dev/full"));
    p.start(QStringLiteral(MV_BIN_DIR "/mv8273-cli"), args);
    // Waits up to 60 seconds before giving up with -1.
    if (!p.waitForFinished(60000)) return {-1, "did not finish"};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardError().toStdString()};
}

TEST_F(OutputSafetyTest, TheProgramSaysSoWhenStandardOutputIsFull)
{
    // Skipped when the binary or /dev/full is missing.
    if (!std::filesystem::exists(MV_BIN_DIR "/mv8273-cli")) GTEST_SKIP() << "mv8273-cli not built";
    if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    const QString dat = QString::fromStdString(DataFile("a.dat"));
    const QString other = QString::fromStdString(dir.File("b.dat"));
    // Band 1 so that diff has differences to print and exits 2 on the write failure.
    ASSERT_EQ(Run({"new", "--band", "1", "-o", other.toStdString()}).Code, 0);
    struct Case {
        QStringList Args;
        int Code;
        std::string Message;
    };
    const std::string full = std::string(": standard output: ") + Full + "\n";
    // Exit code and exact standard error for each command; help and version output fail like any
    // other.
    const Case cases[] = {
        {{"export", dat}, 1, "mv8273-cli export" + full},
        {{"show", dat}, 1, "mv8273-cli show" + full},
        {{"--help"}, 1, "mv8273-cli" + full},
        {{"--version"}, 1, "mv8273-cli" + full},
        {{"export", "--help"}, 1, "mv8273-cli export" + full},
        {{"help", "export"}, 1, "mv8273-cli help" + full},
        {{"diff", dat, other}, 2, "mv8273-cli diff" + full},
    };
    for (const Case& c : cases) {
        const ProgramRun r = RunProgramIntoFullDevice(c.Args);
        EXPECT_EQ(r.Code, c.Code) << c.Args.join(' ').toStdString();
        EXPECT_EQ(r.Err, c.Message) << c.Args.join(' ').toStdString();
    }
}

TEST(CliProgramHelp, FitsEightyColumnsThroughAPipe)
{
    if (!std::filesystem::exists(MV_BIN_DIR "/mv8273-cli")) GTEST_SKIP() << "mv8273-cli not built";
    // Top-level help, one command's --help, and the short -h.
    const QStringList asked[] = {{"--help"}, {"read", "--help"}, {"import", "-h"}};
    for (const QStringList& args : asked) {
        QProcess p;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("COLUMNS"), QStringLiteral("200"));  // not a terminal: ignored
        p.setProcessEnvironment(environment);
        p.start(QStringLiteral(MV_BIN_DIR "/mv8273-cli"), args);
        // Standard output here is a pipe, not a terminal.
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0);
        const QList<QByteArray> lines = p.readAllStandardOutput().split('\n');
        // More than five lines, so real help text is being checked.
        EXPECT_GT(lines.size(), 5);
        // Each line is at most 80 characters, measured as a QString decoded from UTF-8.
        for (const QByteArray& line : lines) EXPECT_LE(QString::fromUtf8(line).size(), 80) << line.toStdString();
    }
}

}  // namespace
}  // namespace mv::cli
