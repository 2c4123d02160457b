// The log's options and files, the categories' rules, and the trace sink's bounds.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <sstream>

#include "cli/Command.h"
#include "core/base/FileIo.h"
#include "platform/LogCategories.h"
#include "platform/Logging.h"
#include "platform/SerialTrace.h"

using namespace mv;

namespace {

// Returns the whole file, or an empty array when it cannot be opened, so a missing file compares
// as empty.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(LoggingTest, TheLogFileGetsTheProgramsMessagesAndVerboseTheDebugOnes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("log.txt");
    std::string error;
    // The second option field is verbose mode. With it false, info and warning lines reach the
    // file but debug lines stay out.
    ASSERT_TRUE(StartLogging({path.toStdString(), false}, error)) << error;
    qCInfo(lcJob) << "job started";
    qCDebug(lcSerial) << "frame detail";
    qCWarning(lcPorts) << "port gone";
    StopLogging();
    const QByteArray plain = ReadAll(path);
    EXPECT_TRUE(plain.contains("mv8273.job info: job started")) << plain.toStdString();
    EXPECT_TRUE(plain.contains("mv8273.ports warning: port gone"));
    EXPECT_FALSE(plain.contains("frame detail"));

    // Restarting on the same path with verbose on enables debug output, and the check after
    // StopLogging shows that the enabling ends with the log.
    ASSERT_TRUE(StartLogging({path.toStdString(), true}, error));
    EXPECT_TRUE(lcSerial().isDebugEnabled());
    qCDebug(lcSerial) << "frame detail";
    StopLogging();
    EXPECT_TRUE(ReadAll(path).contains("mv8273.serial debug: frame detail"));
    EXPECT_FALSE(lcSerial().isDebugEnabled());

    // One category by Qt's own rules.
    QLoggingCategory::setFilterRules(QStringLiteral("mv8273.serial.debug=true"));
    EXPECT_TRUE(lcSerial().isDebugEnabled());
    EXPECT_FALSE(lcJob().isDebugEnabled());
    // Clearing the rules keeps this filter from reaching later tests.
    QLoggingCategory::setFilterRules(QString());

    // A path inside folders that do not exist fails at start, with a message naming the write
    // problem.
    EXPECT_FALSE(StartLogging({dir.filePath("no/such/folder/log.txt").toStdString(), false}, error));
    EXPECT_NE(error.find("cannot write the log file"), std::string::npos);
    StopLogging();
}

TEST(LoggingTest, AFullDiskKeepsTheOldLogAndSaysSo)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("log.txt");
    std::string error;
    ASSERT_TRUE(StartLogging({path.toStdString(), false}, error)) << error;
    qCInfo(lcJob) << "first run";
    ASSERT_TRUE(StopLogging(&error));
    const QByteArray before = ReadAll(path);

    ASSERT_TRUE(StartLogging({path.toStdString(), false}, error)) << error;
    // The fault is armed at the old log's length plus 10 bytes with ENOSPC, and the next line is
    // longer than that room.
    InjectWriteFault(static_cast<std::size_t>(before.size()) + 10, ENOSPC);
    qCInfo(lcJob) << "second run, a line longer than the room that is left";
    ClearWriteFault();
    // The failure is reported by StopLogging, whose error carries the path and the system's text
    // for ENOSPC.
    EXPECT_FALSE(StopLogging(&error));
    EXPECT_NE(error.find(path.toStdString() + ": " + SystemReason(ENOSPC)), std::string::npos) << error;
    // The old content is unchanged and the folder holds a single file, so no partial copy is left
    // beside the log.
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(LoggingTest, CommandLineLogNamesThePathsFoundAndTheCommandsEnd)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("cli.log");
    cli::Environment env;
    env.Paths.SettingsFile = dir.filePath("mysetup.ini").toStdString();
    std::istringstream in;
    std::ostringstream out, err;
    // The ports command runs in process with --log. The log gets the settings path from env and
    // the command's exit code, and standard error stays empty.
    EXPECT_EQ(cli::RunCli({"ports", "--log", path.toStdString()}, env, in, out, err), 0) << err.str();
    const QByteArray log = ReadAll(path);
    const QByteArray settingsLine =
        "mv8273.settings info: settings file " + QByteArray::fromStdString(env.Paths.SettingsFile);
    EXPECT_TRUE(log.contains(settingsLine))
        << log.toStdString();
    EXPECT_TRUE(log.contains("mv8273.startup info: ports ended with 0"));
    EXPECT_TRUE(err.str().empty());
}

TEST(SerialTraceTest, MemoryKeepsTheNewestLinesAndTheFileAllOfThem)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("trace.txt");
    // With a capacity of 3, only the newest three lines stay in memory and the rest are counted as
    // dropped, while the file gets every line.
    SerialTrace trace(3);
    std::string error;
    ASSERT_TRUE(trace.WriteTo(path.toStdString(), error));
    trace.Opened("/dev/ttyUSB0", 0, 1, true);
    trace.Sent("\x02");
    trace.Received("P8273");
    trace.TimedOut(1, "");
    trace.Closed();
    ASSERT_EQ(trace.Lines().size(), 3u);
    EXPECT_EQ(trace.Dropped(), 2u);
    // The oldest kept line is the receive: count 5, then the bytes in hex.
    EXPECT_NE(trace.Lines().front().find("RX    5 50 38 32 37 33"), std::string::npos);
    EXPECT_EQ(trace.Text().rfind("(2 earlier lines not kept)\n", 0), 0u);
    ASSERT_TRUE(trace.Finish(error)) << error;
    EXPECT_EQ(ReadAll(path).count('\n'), 5);

    // Begin empties the kept lines and resets the dropped count.
    trace.Begin();
    EXPECT_TRUE(trace.Lines().empty());
    EXPECT_EQ(trace.Dropped(), 0u);
    EXPECT_FALSE(SerialTrace().WriteTo(dir.filePath("no/such/trace.txt").toStdString(), error));
}

TEST(SerialTraceTest, AFailedWriteKeepsTheOldTraceAndFinishSaysSo)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("trace.txt");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the last session's trace\n");
    old.close();
    SerialTrace trace;
    std::string error;
    ASSERT_TRUE(trace.WriteTo(path.toStdString(), error));
    // The fault strikes while the new trace is written. Finish reports it with the path, and the
    // earlier file stays as it was.
    InjectWriteFault(20, ENOSPC);
    trace.Opened("/dev/ttyUSB0", 0, 1, true);
    trace.Sent("\x02");
    ClearWriteFault();
    EXPECT_FALSE(trace.Finish(error));
    EXPECT_NE(error.find(path.toStdString()), std::string::npos) << error;
    EXPECT_EQ(ReadAll(path), "the last session's trace\n");
}
