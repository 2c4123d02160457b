// The port doctor's judgements, fed with made-up facts, and the trace's lines.

#include <gtest/gtest.h>

#include "core/diag/DiagnosticReport.h"
#include "core/diag/DoctorChecks.h"
#include "core/diag/TraceFormat.h"

using namespace mv;

namespace {

// Facts for a port that passes every check. Each permission case changes only the facts it names.
PortAccessFacts Device()
{
    PortAccessFacts f;
    f.Path = "/dev/ttyUSB0";
    f.Exists = true;
    f.IsCharacterDevice = true;
    f.MayOpen = true;
    f.GroupName = "dialout";
    f.GroupMayOpen = true;
    f.UserName = "ann";
    return f;
}

// Change edits the baseline facts. InDetail and InAdvice are substrings that must appear, and an
// empty one matches any text.
struct PermissionCase {
    const char* Name;
    void (*Change)(PortAccessFacts&);
    CheckStatus Status;
    const char* InDetail;
    const char* InAdvice;
};

// The cases are told apart as follows. If only MayOpen is false, the user is not in the group.
// UserListedInGroup means the user is listed but this login lacks the group. UserInGroup means the
// user is in the group and still refused. GroupMayOpen false means the group itself has no access.
// A missing device skips the check.
const PermissionCase PermissionCases[] = {
    {"may open", [](PortAccessFacts&) {}, CheckStatus::Ok, "ann may open /dev/ttyUSB0", ""},
    {"not in the group", [](PortAccessFacts& f) { f.MayOpen = false; }, CheckStatus::Failed,
     "belongs to the group dialout, and the user is not in it", "sudo usermod -aG dialout ann"},
    {"added, not logged in again",
     [](PortAccessFacts& f) {
         f.MayOpen = false;
         f.UserListedInGroup = true;
     },
     CheckStatus::Failed, "this login does not have it yet", "log out and in again"},
    {"in the group, still refused",
     [](PortAccessFacts& f) {
         f.MayOpen = false;
         f.UserInGroup = true;
     },
     CheckStatus::Failed, "and the user is in it", "ls -l /dev/ttyUSB0"},
    {"group may not open it",
     [](PortAccessFacts& f) {
         f.MayOpen = false;
         f.GroupMayOpen = false;
     },
     CheckStatus::Failed, "its group may not open it either", "udev rule"},
    {"no device", [](PortAccessFacts& f) { f.Exists = false; }, CheckStatus::Skipped, "no device", ""},
};

}  // namespace

TEST(DoctorChecksTest, PermissionNamesTheGroupTheUserAndTheCommandToJoin)
{
    for (const auto& c : PermissionCases) {
        SCOPED_TRACE(c.Name);
        PortAccessFacts f = Device();
        c.Change(f);
        const CheckResult r = CheckPortPermission(f);
        EXPECT_EQ(r.Status, c.Status);
        EXPECT_NE(r.Detail.find(c.InDetail), std::string::npos) << r.Detail;
        EXPECT_NE(r.Advice.find(c.InAdvice), std::string::npos) << r.Advice;
        // Advice is empty exactly when the check passed or was skipped.
        EXPECT_EQ(r.Advice.empty(), r.Status == CheckStatus::Ok || r.Status == CheckStatus::Skipped);
    }
}

TEST(DoctorChecksTest, ExistenceFailsForAMissingPathAndForAFileThatIsNoDevice)
{
    PortAccessFacts f = Device();
    EXPECT_EQ(CheckPortExists(f).Status, CheckStatus::Ok);
    // A path that exists but is no character device fails as well.
    f.IsCharacterDevice = false;
    EXPECT_EQ(CheckPortExists(f).Status, CheckStatus::Failed);
    f.Exists = false;
    const CheckResult missing = CheckPortExists(f);
    EXPECT_EQ(missing.Status, CheckStatus::Failed);
    EXPECT_NE(missing.Detail.find("/dev/ttyUSB0 does not exist"), std::string::npos);
    EXPECT_NE(missing.Advice.find("mv8273-cli ports"), std::string::npos);
}

TEST(DoctorChecksTest, AHolderIsAWarningNamingTheProcess)
{
    EXPECT_EQ(CheckPortHolders({}, true).Status, CheckStatus::Ok);
    // Each holder is named with its process id and where it was found. A blank name reads "a
    // program", and the advice offers to kill the first process.
    const CheckResult held = CheckPortHolders({{4711, "minicom", "/var/lock/LCK..ttyUSB0"}, {42, "", "/proc"}}, true);
    EXPECT_EQ(held.Status, CheckStatus::Warning);
    EXPECT_NE(held.Detail.find("minicom (process 4711, found by /var/lock/LCK..ttyUSB0)"), std::string::npos);
    EXPECT_NE(held.Detail.find("a program (process 42, found by /proc)"), std::string::npos);
    EXPECT_NE(held.Advice.find("kill 4711"), std::string::npos);
    // With the second argument false, the detail mentions other users' programs.
    EXPECT_NE(CheckPortHolders({}, false).Detail.find("other users' programs"), std::string::npos);
}

TEST(DoctorChecksTest, ModemManagerRadioAndExitCode)
{
    EXPECT_TRUE(IsModemManagerProcess("ModemManager"));
    EXPECT_FALSE(IsModemManagerProcess("modem"));
    EXPECT_EQ(CheckModemManager({}).Status, CheckStatus::Ok);
    EXPECT_EQ(CheckModemManager({"ModemManager"}).Status, CheckStatus::Warning);

    const CheckResult answered = CheckRadioAnswer(true, std::string("8273"), 1);
    EXPECT_EQ(answered.Detail, "the radio answered: model 8273, band 1");
    // A warning alone still gives exit code 0. An answer without a model, or no answer at all,
    // gives 1, and so does an empty list of checks.
    EXPECT_EQ(DoctorExitCode({CheckModemManager({"ModemManager"}), answered}), 0);
    EXPECT_EQ(DoctorExitCode({CheckRadioAnswer(true, std::nullopt, 0)}), 1);
    EXPECT_EQ(DoctorExitCode({CheckRadioAnswer(false, std::string("8273"), 0)}), 1);
    EXPECT_EQ(DoctorExitCode({}), 1);
    EXPECT_EQ(CheckPortOpens(false, "busy").Detail, "the port did not open: busy");
}

TEST(DoctorChecksTest, LatencyTimerAboveOneMillisecondIsAWarningWithTheWayToLowerIt)
{
    EXPECT_EQ(LatencyTimerPath("/sys", "ttyUSB0"), "/sys/bus/usb-serial/devices/ttyUSB0/latency_timer");
    const struct {
        const char* text;
        std::optional<int> ms;
    } texts[] = {{"16\n", 16}, {"1\n", 1}, {" 2 ", 2}, {"", std::nullopt}, {"-1\n", std::nullopt}, {"x\n", std::nullopt}};
    for (const auto& t : texts) EXPECT_EQ(ParseLatencyTimer(t.text), t.ms) << t.text;

    const CheckResult slow = CheckLatencyTimer("ttyUSB0", 16);
    EXPECT_EQ(slow.Status, CheckStatus::Warning);
    EXPECT_EQ(slow.Detail, "the adapter holds received bytes up to 16 ms; every reply of a transfer waits that long");
    EXPECT_NE(slow.Advice.find("echo 1 | sudo tee /sys/bus/usb-serial/devices/ttyUSB0/latency_timer"), std::string::npos)
        << slow.Advice;
    // 1 ms and 0 ms pass, and an unreadable timer, such as on a pseudo terminal, is skipped.
    EXPECT_EQ(CheckLatencyTimer("ttyUSB0", 1).Status, CheckStatus::Ok);
    EXPECT_EQ(CheckLatencyTimer("ttyUSB0", 0).Status, CheckStatus::Ok);
    EXPECT_EQ(CheckLatencyTimer("pts/3", std::nullopt).Status, CheckStatus::Skipped);
}

TEST(DoctorChecksTest, LockFilesGiveTheirProcessAndAreNamedAfterTheDevice)
{
    // Lock files may hold the process id as padded text, as the first of several lines, or as four
    // raw bytes read as a little-endian integer.
    EXPECT_EQ(PidFromLockFile("      4711\n"), 4711);
    EXPECT_EQ(PidFromLockFile("4711\nmv8273\nhost\n"), 4711);  // Qt's form
    EXPECT_EQ(PidFromLockFile(std::string("\x67\x12\x00\x00", 4)), 0x1267);
    EXPECT_EQ(PidFromLockFile("abc"), std::nullopt);
    EXPECT_EQ(PidFromLockFile("12x"), std::nullopt);
    EXPECT_EQ(PidFromLockFile(""), std::nullopt);
    // A device directly under /dev gets one name. Deeper or other paths also get a second name,
    // the path (after /dev/ when it has that prefix) with each '/' replaced by '_'.
    EXPECT_EQ(LockFileNames("/dev/ttyUSB0"), (std::vector<std::string>{"LCK..ttyUSB0"}));
    EXPECT_EQ(LockFileNames("/dev/pts/3"), (std::vector<std::string>{"LCK..3", "LCK..pts_3"}));
    EXPECT_EQ(LockFileNames("/tmp/radio"), (std::vector<std::string>{"LCK..radio", "LCK.._tmp_radio"}));
}

TEST(DoctorChecksTest, PortLinesAndCheckLines)
{
    PortDescription p{"/dev/ttyUSB0", "USB-Serial Controller", "Prolific", "A1", 0x67b, 0x2303};
    // Vendor and product ids show as four-digit lowercase hex in brackets, and empty fields are
    // left out.
    EXPECT_EQ(FormatPortLine(p), "/dev/ttyUSB0  USB-Serial Controller  [067b:2303]  maker Prolific  serial A1");
    EXPECT_EQ(FormatPortLine({"/dev/ttyS0", "", "", "", std::nullopt, std::nullopt}), "/dev/ttyS0");
    // The status is shown upper-case in brackets, and the advice goes on its own indented line.
    EXPECT_EQ(FormatCheck({"radio", CheckStatus::Failed, "no answer", "switch it on"}),
              "  [FAILED]  radio: no answer\n            what to do: switch it on\n");
}

TEST(TraceFormatTest, LinesCarryTimeDirectionLengthAndBytes)
{
    // The time is right-aligned in 8 columns and the length in 4, then each byte follows as
    // two-digit lowercase hex.
    EXPECT_EQ(TraceFrameLine(5, TraceDirection::Sent, std::string("\x50\x52\x00\xff", 4)),
              "       5 TX    4 50 52 00 ff");
    EXPECT_EQ(TraceFrameLine(1234567, TraceDirection::Received, "\x06"), " 1234567 RX    1 06");
    EXPECT_EQ(TraceTimeoutLine(300, 14, ""), "     300 TIMEOUT no reply: expected 14 bytes, got 0");
    EXPECT_EQ(TraceTimeoutLine(300, 14, "P8"), "     300 TIMEOUT no reply: expected 14 bytes, got 2: 50 38");
    // The speed is always 9600 in these lines. The stop-bit count sits after 8N, handshaking 2
    // reads RTS/CTS and 0 reads none, and the line ends with opened or refused.
    EXPECT_EQ(TraceOpenLine(0, "/dev/ttyUSB0", 2, 2, true),
              "       0 OPEN /dev/ttyUSB0 9600 8N2 handshaking RTS/CTS -> opened");
    EXPECT_EQ(TraceOpenLine(0, "/dev/ttyUSB0", 0, 1, false),
              "       0 OPEN /dev/ttyUSB0 9600 8N1 handshaking none -> refused");
}

TEST(DiagnosticReportTest, SectionsInOrderWithTheirFallbacks)
{
    DiagnosticReportInputs in;
    in.ProgramVersion = "7.0.1";
    in.PortName = "/dev/ttyUSB0";
    in.HandshakeMode = 2;
    in.StopBits = 2;
    in.PortLines = {"/dev/ttyUSB0  USB-Serial Controller"};
    in.Model = "8273";
    in.Band = "28.000000 - 29.700000 MHz";
    const std::string report = FormatDiagnosticReport(in);
    std::size_t at = 0;
    for (const char* part : {"version: 7.0.1", "document: model 8273, band 28.000000 - 29.700000 MHz",
                             "distribution: (unknown)", "port: /dev/ttyUSB0", "handshaking: 2 (RTS/CTS)",
                             "stop bits: 2", "== Serial ports ==\n/dev/ttyUSB0  USB-Serial Controller\n",
                             "== Port doctor ==\n(not run)\n",
                             "== Last serial trace ==\n(no job has run since the program started)\n"}) {
        // Each search starts where the previous part was found, so the parts must appear in this
        // order. Inputs left unset show their fallback text.
        const std::size_t found = report.find(part, at);
        ASSERT_NE(found, std::string::npos) << part << "\n" << report;
        at = found;
    }
}

TEST(DiagnosticReportTest, DistributionFromOsRelease)
{
    // PRETTY_NAME wins over NAME and its quotes are stripped. If only NAME is present, it is used.
    EXPECT_EQ(DistributionFromOsRelease("NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"),
              "Debian GNU/Linux 12 (bookworm)");
    EXPECT_EQ(DistributionFromOsRelease("NAME=Alpine\n"), "Alpine");
    EXPECT_EQ(DistributionFromOsRelease(""), "");
}
