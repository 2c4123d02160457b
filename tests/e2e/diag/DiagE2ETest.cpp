// The serial trace and the port doctor against mv8273-sim: the trace of a read
// in process, the doctor in process and as the command-line program (for the
// cases that need another process or another user).

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSerialPort>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sstream>

#include "support/CliFixture.h"
#include "support/SimHarness.h"
#include "core/app/InstallPaths.h"

using namespace mv;
using namespace mv::e2e;

namespace {

using DoctorRun = test::CliResult;

DoctorRun Doctor(std::vector<std::string> args)
{
    args.insert(args.begin(), "doctor");
    return test::RunCliInProcess(args, test::BuildTreeEnvironment());
}

// The command-line program in a process of its own, optionally through a wrapper
// (setpriv) that changes its user.
DoctorRun DoctorProgram(const QString& port, const QStringList& wrapper = {})
{
    QStringList args = wrapper;
    args << QStringLiteral(MV_BIN_DIR "/mv8273-cli") << "doctor" << "--port" << port;
    QProcess p;
    p.start(args.takeFirst(), args);
    DoctorRun r;
    if (!p.waitForFinished(60000)) return r;
    r.Code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.Out = p.readAllStandardOutput().toStdString();
    r.Err = p.readAllStandardError().toStdString();
    return r;
}

std::vector<std::string> Lines(const QString& path)
{
    QFile f(path);
    std::vector<std::string> lines;
    if (!f.open(QIODevice::ReadOnly)) return lines;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (!line.isEmpty()) lines.push_back(line.toStdString());
    return lines;
}

// "     123 TX    7 50 52 ..." -> "TX"
std::string Direction(const std::string& line) { return line.size() > 11 ? line.substr(9, 2) : std::string(); }

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST(DiagE2ETest, TraceOfAReadHasOneLinePerFrameAndReplyInProtocolOrder)
{
    QTemporaryDir dir;
    SimProcess sim(dir.path(), std::nullopt, {});
    ASSERT_TRUE(sim.Started());
    const QString tracePath = dir.path() + "/trace.txt";
    const test::CliResult read = test::RunCliInProcess(
        {"read", "--port", sim.Path(), "-o", (dir.path() + "/r.dat").toStdString(), "--trace", tracePath.toStdString()},
        test::BuildTreeEnvironment());
    ASSERT_EQ(read.Code, 0) << read.Err;

    const auto lines = Lines(tracePath);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_TRUE(Contains(lines.front(), "OPEN " + sim.Path() + " 9600 8N1 handshaking none -> opened"));
    EXPECT_TRUE(Contains(lines.back(), "CLOSE"));
    int requests = 0;
    int replies = 0;
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        const std::string dir = Direction(lines[i]);
        ASSERT_TRUE(dir == "TX" || dir == "RX") << lines[i];
        // Each request has its reply on the next line: no time-out against the simulator.
        if (dir == "TX") {
            ++requests;
            ASSERT_EQ(Direction(lines[i + 1]), "RX") << lines[i];
        } else {
            ++replies;
        }
    }
    EXPECT_EQ(requests, 244);
    EXPECT_EQ(replies, 244);
    // The programme request, the identification request and its reply, the first block read, the end.
    EXPECT_TRUE(Contains(lines[1], "TX    7 50 52 4f 47 52 41 4d"));
    EXPECT_TRUE(Contains(lines[3], "TX    1 02"));
    EXPECT_TRUE(Contains(lines[4], "RX   14 50 38 32 37 33"));
    EXPECT_TRUE(Contains(lines[7], "TX    4 52 00 00 40"));
    EXPECT_TRUE(Contains(lines[lines.size() - 3], "TX    1 45"));
    // Time stamps never go back.
    long previous = 0;
    for (const auto& line : lines) {
        const long ms = std::stol(line.substr(0, 8));
        EXPECT_GE(ms, previous);
        previous = ms;
    }
}

TEST(DiagE2ETest, TraceOfASilentRadioShowsTheTimeOuts)
{
    QTemporaryDir dir;
    SimProcess sim(dir.path(), std::nullopt, {"--silent"});
    ASSERT_TRUE(sim.Started());
    const QString tracePath = dir.path() + "/trace.txt";
    EXPECT_EQ(test::RunCliInProcess({"read", "--port", sim.Path(), "-o", (dir.path() + "/r.dat").toStdString(),
                                     "--trace", tracePath.toStdString()},
                                    test::BuildTreeEnvironment())
                  .Code,
              1);
    const auto lines = Lines(tracePath);
    const auto timeouts = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
        return Contains(l, "TIMEOUT no reply: expected 1 bytes, got 0");
    });
    EXPECT_GE(timeouts, 2);
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const std::string& l) { return Direction(l) == "RX"; }));
}

TEST(DiagE2ETest, DoctorReportsTheRadiosModel)
{
    QTemporaryDir dir;
    SimProcess sim(dir.path(), std::nullopt, {"--band", "1"});
    ASSERT_TRUE(sim.Started());
    const DoctorRun r = Doctor({"--port", sim.Path()});
    EXPECT_EQ(r.Code, 0) << r.Out;
    EXPECT_TRUE(Contains(r.Out, "[ok]      radio: the radio answered: model 8273, band 24.715000 - 30.105000 MHz")) << r.Out;
    // The simulator holds the far end of its pseudo-terminal: that is no competitor.
    EXPECT_TRUE(Contains(r.Out, "[ok]      other programs:")) << r.Out;
    EXPECT_TRUE(Contains(r.Out, "Serial ports:"));
}

TEST(DiagE2ETest, DoctorOfASilentRadioSaysWhatToDo)
{
    QTemporaryDir dir;
    SimProcess sim(dir.path(), std::nullopt, {"--silent"});
    ASSERT_TRUE(sim.Started());
    const DoctorRun r = Doctor({"--port", sim.Path()});
    EXPECT_EQ(r.Code, 1);
    EXPECT_TRUE(Contains(r.Out, "[FAILED]  radio: the radio did not answer")) << r.Out;
    EXPECT_TRUE(Contains(r.Out, "what to do: switch the radio on")) << r.Out;
}

TEST(DiagE2ETest, DoctorOfAPathThatDoesNotExist)
{
    const DoctorRun r = Doctor({"--port", "/dev/ttyNOSUCH9"});
    EXPECT_EQ(r.Code, 1);
    EXPECT_TRUE(Contains(r.Out, "[FAILED]  exists: /dev/ttyNOSUCH9 does not exist")) << r.Out;
}

TEST(DiagE2ETest, DoctorOfAPortHeldByAnotherProcess)
{
    QTemporaryDir dir;
    SimProcess sim(dir.path(), std::nullopt, {});
    ASSERT_TRUE(sim.Started());
    // This test program holds the port as any serial program would: the doctor,
    // a process of its own, finds it by its lock file and its open files.
    QSerialPort holder(QString::fromStdString(sim.Path()));
    ASSERT_TRUE(holder.open(QIODevice::ReadWrite)) << holder.errorString().toStdString();
    const DoctorRun r = DoctorProgram(QString::fromStdString(sim.Path()));
    EXPECT_EQ(r.Code, 1) << r.Out;
    const std::string self = "process " + std::to_string(::getpid());
    EXPECT_TRUE(Contains(r.Out, "[warning] other programs: the port is held by")) << r.Out;
    EXPECT_TRUE(Contains(r.Out, self)) << r.Out;
    EXPECT_TRUE(Contains(r.Out, "[FAILED]  open at 9600 8N1")) << r.Out;
}

TEST(DiagE2ETest, DoctorOfADeviceTheUserMayNotOpen)
{
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (::geteuid() != 0 || setpriv.isEmpty()) GTEST_SKIP() << "needs root and setpriv to become another user";
    if (!QFileInfo(QStringLiteral(MV_BIN_DIR "/mv8273-cli")).isExecutable()) GTEST_SKIP();
    QTemporaryDir dir;
    SimProcess sim(dir.path(), std::nullopt, {});
    ASSERT_TRUE(sim.Started());
    // The pseudo-terminal itself: the test's folder is closed to other users.
    const QString device = QFileInfo(QString::fromStdString(sim.Path())).canonicalFilePath();
    // Like a USB serial device: read and write for its group (dialout), which the user is not in.
    struct group* dialout = ::getgrnam("dialout");
    if (dialout == nullptr) GTEST_SKIP() << "no group dialout";
    ASSERT_EQ(::chown(device.toLocal8Bit().constData(), 0, dialout->gr_gid), 0);
    ASSERT_EQ(::chmod(device.toLocal8Bit().constData(), 0660), 0);
    const DoctorRun r = DoctorProgram(device, {setpriv, "--reuid=65534", "--regid=65534", "--clear-groups"});
    if (Contains(r.Err, "error while loading shared libraries") || r.Code == 127 || r.Code == 126)
        GTEST_SKIP() << "the unprivileged user cannot run the build tree's program";
    EXPECT_EQ(r.Code, 1) << r.Out << r.Err;
    EXPECT_TRUE(Contains(r.Out, "[FAILED]  permission: user nobody may not open " + device.toStdString())) << r.Out;
    EXPECT_TRUE(Contains(r.Out, "belongs to the group dialout, and the user is not in it")) << r.Out;
    EXPECT_TRUE(Contains(r.Out, "what to do: join the group with 'sudo usermod -aG dialout nobody'")) << r.Out;
}
