// The serial link on a pseudo-terminal: the test plays the radio on the master side.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <functional>
#include <string>

#include "platform/SerialLink.h"

using namespace mv;

namespace {

// On first call, creates one QCoreApplication for the test program unless one already exists, so
// event loops and serial ports have an application. Every call returns the current instance.
QCoreApplication& App()
{
    static int argc = 1;
    static char name[] = "mv_test_platform_serial";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    (void)app;
    return *QCoreApplication::instance();
}

// Runs the event loop until done() holds or limitMs pass.
bool WaitFor(const std::function<bool()>& done, int limitMs = 5000)
{
    App();
    QEventLoop loop;
    QTimer poll;
    QTimer limit;
    limit.setSingleShot(true);
    // The 1 ms poll rechecks done() while the loop runs, so serial reads are processed between
    // checks. The single-shot limit ends the loop if done() never holds.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done()) loop.quit();
    });
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    poll.start(1);
    limit.start(limitMs);
    // done() is checked before and after the loop, so a condition already true returns at once,
    // and the result shows the final state rather than which timer fired.
    if (!done()) loop.exec();
    return done();
}

// A pseudo-terminal pair: the test reads and writes the master side as the radio, while the link
// opens the slave path.
class TestPty {
public:
    TestPty()
    {
        master = ::posix_openpt(O_RDWR | O_NOCTTY);
        ::grantpt(master);
        ::unlockpt(master);
        path = ::ptsname(master);
        // Keep one slave open so the master survives the link closing its port.
        slave = ::open(path.c_str(), O_RDWR | O_NOCTTY);
        // The slave goes into raw mode so bytes pass without line editing or translation.
        termios tio{};
        ::tcgetattr(slave, &tio);
        ::cfmakeraw(&tio);
        ::tcsetattr(slave, TCSANOW, &tio);
    }
    ~TestPty() { Close(); }
    void Close()
    {
        if (slave >= 0) ::close(slave);
        if (master >= 0) ::close(master);
        // Resetting both to -1 makes the destructor's later Close close nothing twice.
        slave = master = -1;
    }
    void Write(const Frame& bytes) const
    {
        ASSERT_EQ(::write(master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    // What the link wrote, waiting up to limitMs for the first byte.
    Frame Read(int limitMs = 2000) const
    {
        Frame out;
        pollfd p{master, POLLIN, 0};
        // Gives an empty frame if nothing arrives within limitMs. Otherwise it returns what one
        // read yields, at most 512 bytes.
        if (::poll(&p, 1, limitMs) <= 0) return out;
        std::uint8_t buf[512];
        const ssize_t n = ::read(master, buf, sizeof buf);
        if (n > 0) out.assign(buf, buf + n);
        return out;
    }
    int master = -1;
    int slave = -1;
    std::string path;
};

// Each test gets a new link and pseudo-terminal, with the handlers set before any port is opened.
struct LinkFixture : ::testing::Test {
    LinkFixture()
    {
        App();
        link.SetReplyHandler([this](const Frame& r) { replies.push_back(r); });
        link.SetTimeoutHandler([this] { ++timeouts; });
    }
    SerialLink link;
    TestPty pty;
    std::vector<Frame> replies;
    int timeouts = 0;
};

}  // namespace

// Modes 0 to 3 map to none, software, hardware and hardware, and an unknown mode falls back to no
// flow control.
TEST(SerialSettings, HandshakingModesMapToTheNearestFlowControl)
{
    EXPECT_EQ(FlowControlForHandshake(0), QSerialPort::NoFlowControl);
    EXPECT_EQ(FlowControlForHandshake(1), QSerialPort::SoftwareControl);
    EXPECT_EQ(FlowControlForHandshake(2), QSerialPort::HardwareControl);
    EXPECT_EQ(FlowControlForHandshake(3), QSerialPort::HardwareControl);
    EXPECT_EQ(FlowControlForHandshake(7), QSerialPort::NoFlowControl);
    EXPECT_EQ(StopBitsFor(1), QSerialPort::OneStop);
    EXPECT_EQ(StopBitsFor(2), QSerialPort::TwoStop);
}

TEST_F(LinkFixture, FrameIsWrittenWholeAndASplitReplyIsHandedOnOnceComplete)
{
    ASSERT_TRUE(link.OpenPort({pty.path, 0, 1}).Opened);
    // 21 is the length of the reply built below: four header bytes, 16 data bytes and one sum
    // byte. The link hands a reply on only once that many bytes have come.
    link.SendFrame(BlockReadRequest(64, 16), 21);
    EXPECT_EQ(pty.Read(), BlockReadRequest(64, 16));

    // The header carries the request's 64 and 16 as 0x40 and 0x10.
    Frame reply{0x57, 0x00, 0x40, 0x10};
    reply.insert(reply.end(), 16, 0xAA);
    // The final byte is ByteSum over every byte after the first.
    reply.push_back(ByteSum(reply.data() + 1, reply.data() + reply.size()));
    // Only 7 of the 21 bytes arrive first, and no reply within 100 ms shows the link holds partial
    // data back.
    pty.Write(Frame(reply.begin(), reply.begin() + 7));
    EXPECT_FALSE(WaitFor([&] { return !replies.empty(); }, 100));
    pty.Write(Frame(reply.begin() + 7, reply.end()));
    ASSERT_TRUE(WaitFor([&] { return !replies.empty(); }));
    EXPECT_EQ(replies, std::vector<Frame>{reply});
}

TEST_F(LinkFixture, ShortAcknowledgeWaitsForTheThresholdButAnyExcessIsDeliveredWithIt)
{
    ASSERT_TRUE(link.OpenPort({pty.path, 0, 1}).Opened);
    // The threshold is 1 but two bytes arrive, and both come in one reply rather than being split.
    link.SendFrame(AcknowledgeFrame(), 1);
    pty.Read();
    pty.Write({0x00, 0x06});
    ASSERT_TRUE(WaitFor([&] { return !replies.empty(); }));
    EXPECT_EQ(replies.front(), (Frame{0x00, 0x06}));
}

TEST_F(LinkFixture, SendingEmptiesWhatWasLeftInTheReceiveBuffer)
{
    ASSERT_TRUE(link.OpenPort({pty.path, 0, 1}).Opened);
    link.SendFrame(IdentificationRequest(), 14);
    pty.Read();
    pty.Write({0x01, 0x02, 0x03});  // a stray start that never completes
    // Three stray bytes never reach the 14 the identification request waits for.
    ASSERT_FALSE(WaitFor([&] { return !replies.empty(); }, 100));
    // This send discards the stray bytes, so the single byte that follows makes a one-byte reply
    // instead of being added to them.
    link.SendFrame(AcknowledgeFrame(), 1);
    pty.Read();
    pty.Write({0x06});
    ASSERT_TRUE(WaitFor([&] { return !replies.empty(); }));
    EXPECT_EQ(replies.front(), (Frame{0x06}));
}

TEST_F(LinkFixture, TimeOutIsSingleShotAndStops)
{
    // The time-out works without an open port, and 20 ms keeps the wait short.
    link.SetTimeoutInterval(20);
    link.StartTimeout();
    ASSERT_TRUE(WaitFor([&] { return timeouts == 1; }));
    // After firing once the timer is inactive, so it does not repeat.
    EXPECT_FALSE(link.TimeoutActive());
    link.StartTimeout();
    // Stopping it before it fires means no second time-out within 100 ms.
    link.StopTimeout();
    EXPECT_FALSE(WaitFor([&] { return timeouts == 2; }, 100));
}

TEST_F(LinkFixture, DefaultReplyTimeOutIsAboutThreeHundredMilliseconds)
{
    // The radio never answers: the time-out ends the wait after 300 ms, not
    // at once and not seconds later (a range that holds on a busy machine).
    ASSERT_TRUE(link.OpenPort({pty.path, 0, 1}).Opened);
    QElapsedTimer clock;
    clock.start();
    // No SetTimeoutInterval call is made, so the default applies, and the SendFrame after
    // StartTimeout does not cut the wait short.
    link.StartTimeout();
    link.SendFrame(AcknowledgeFrame(), 1);
    ASSERT_TRUE(WaitFor([&] { return timeouts == 1; }, 5000));
    const qint64 elapsed = clock.elapsed();
    EXPECT_GE(elapsed, 250);
    EXPECT_LE(elapsed, 600);
    EXPECT_TRUE(replies.empty());
}

TEST_F(LinkFixture, EveryHandshakingModeAndStopBitCountOpensAPseudoTerminal)
{
    // Eight combinations reopen the same pseudo-terminal on one link with no close in between.
    // Each one must open, write the acknowledge and deliver the reply.
    for (int stop : {1, 2}) {
        for (int handshake = 0; handshake < 4; ++handshake) {
            SCOPED_TRACE(handshake);
            ASSERT_TRUE(link.OpenPort({pty.path, handshake, stop}).Opened);
            replies.clear();
            link.SendFrame(AcknowledgeFrame(), 1);
            EXPECT_EQ(pty.Read(), AcknowledgeFrame());
            pty.Write({0x06});
            ASSERT_TRUE(WaitFor([&] { return !replies.empty(); }));
            EXPECT_TRUE(link.IsPortOpen()) << "modem-line refusals of a pseudo-terminal are no lost port";
        }
    }
}

// A name of this process alone: Qt locks a port's name before it opens it
// ("LCK..name"), so another test program trying the same missing port at the
// same moment made this open fail as "already locked", a refusal.
std::string MissingPortName()
{
    return "/dev/mv8273-no-such-port-" + std::to_string(::getpid());
}

TEST_F(LinkFixture, PortThatDoesNotExistDoesNotOpen)
{
    const PortOpenResult r = link.OpenPort({MissingPortName(), 0, 1});
    EXPECT_FALSE(r.Opened);
    EXPECT_TRUE(r.PermissionGroup.empty());
    EXPECT_FALSE(r.Refused) << r.Reason;
    EXPECT_EQ(r.Reason, "No such file or directory");
    EXPECT_FALSE(link.IsPortOpen());
    // An empty path fails to open as well.
    EXPECT_FALSE(link.OpenPort({"", 0, 1}).Opened);
    link.SendFrame(AcknowledgeFrame(), 1);  // nothing to write to; the time-out decides
}

TEST_F(LinkFixture, PortHeldByAnotherLinkIsRefusedWithoutAGroupToJoin)
{
    // The second link's open is a refusal, while the first link keeps its port.
    ASSERT_TRUE(link.OpenPort({pty.path, 0, 1}).Opened);
    SerialLink other;
    const PortOpenResult r = other.OpenPort({pty.path, 0, 1});
    EXPECT_FALSE(r.Opened);
    EXPECT_TRUE(r.Refused);
    EXPECT_TRUE(r.PermissionGroup.empty()) << "the user may use the port: joining a group would not help";
    EXPECT_FALSE(other.IsPortOpen());
    EXPECT_TRUE(link.IsPortOpen());
}

TEST_F(LinkFixture, VanishedTerminalClosesThePort)
{
    ASSERT_TRUE(link.OpenPort({pty.path, 0, 1}).Opened);
    bool lost = false;
    QObject::connect(&link, &SerialLink::portLost, [&] { lost = true; });
    // Closing master and slave makes the terminal vanish. The link then emits portLost and no
    // longer reports the port open.
    pty.Close();
    ASSERT_TRUE(WaitFor([&] { return lost; }));
    EXPECT_FALSE(link.IsPortOpen());
}

TEST(PermissionGroup, AccessiblePortNeedsNoGroup)
{
    // /dev/null is open to every user, so no group is named.
    EXPECT_EQ(PermissionGroupFor("/dev/null"), "");
}

namespace {

// The driver's flag calls as the link makes them, against flags held here.
struct FlagCalls {
    std::vector<std::string> Calls;  // "get", "set 0x..."
    // The fake driver's flags, which each SetFlags call replaces.
    int Flags = 0x0040;
    bool HasCalls = true;            // false: a driver without them (a pseudo-terminal)
    // The descriptor GetFlags received, which SetFlags must be given as well.
    int Fd = -1;
};

// Records each flag call into the shared FlagCalls, so the test can still inspect them after the
// link takes ownership of this object.
class RecordingFlags : public SerialFlagsAccess {
public:
    explicit RecordingFlags(std::shared_ptr<FlagCalls> calls) : calls_(std::move(calls)) {}
    bool GetFlags(int fd, int& flags, std::string& error) override
    {
        calls_->Calls.push_back("get");
        calls_->Fd = fd;
        if (!calls_->HasCalls) {
            error = "Inappropriate ioctl for device";
            return false;
        }
        flags = calls_->Flags;
        return true;
    }
    bool SetFlags(int fd, int flags, std::string&) override
    {
        char text[32];
        // %#x prints hex with a 0x prefix, for example 0x40 for 64, matching the expected call
        // strings.
        std::snprintf(text, sizeof text, "set %#x", static_cast<unsigned>(flags));
        calls_->Calls.push_back(text);
        EXPECT_EQ(fd, calls_->Fd);
        calls_->Flags = flags;
        return true;
    }

private:
    std::shared_ptr<FlagCalls> calls_;
};

}  // namespace

TEST_F(LinkFixture, LowLatencyIsAskedForOnOpenAndThePreviousFlagsComeBackOnClose)
{
    // The expected set call: the starting 0x0040 with LowLatencyFlag added.
    const std::string on = "set " + [] {
        char text[32];
        std::snprintf(text, sizeof text, "%#x", static_cast<unsigned>(0x0040 | LowLatencyFlag()));
        return std::string(text);
    }();
    // The three cases are these. Flags without low latency get it on open and 0x40 back on close.
    // Flags that already have it need only the read. A driver refusing the get sees no further
    // calls.
    const struct {
        const char* what;
        int flags;
        bool hasCalls;
        std::vector<std::string> afterOpen, afterClose;
    } cases[] = {
        {"a USB adapter", 0x0040, true, {"get", on}, {"get", on, "set 0x40"}},
        {"already low latency", 0x0040 | LowLatencyFlag(), true, {"get"}, {"get"}},
        {"a driver without the calls", 0x0040, false, {"get"}, {"get"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto calls = std::make_shared<FlagCalls>();
        calls->Flags = c.flags;
        calls->HasCalls = c.hasCalls;
        // A new recording object per case replaces the link's flag access before the open.
        link.SetSerialFlagsAccess(std::make_unique<RecordingFlags>(calls));
        ASSERT_TRUE(link.OpenPort({pty.path, 0, 1}).Opened);  // a refusal changes nothing for the job
        EXPECT_GE(calls->Fd, 0);
        EXPECT_EQ(calls->Calls, c.afterOpen);
        link.ClosePort();
        EXPECT_EQ(calls->Calls, c.afterClose);
        link.ClosePort();  // restored once
        EXPECT_EQ(calls->Calls, c.afterClose);
    }
}

TEST(SerialFlags, APseudoTerminalHasNoDriverFlags)
{
    TestPty pty;
    int flags = 0;
    std::string error;
    // The system's own access fails on a pseudo-terminal and gives a reason.
    EXPECT_FALSE(SystemSerialFlags()->GetFlags(pty.slave, flags, error));
    EXPECT_FALSE(error.empty());
}
