#pragma once
// The port doctor's rules: what counts as a failure for each check of a serial
// port and what the user is told to do about it. The platform gathers the facts
// (file status, groups, lock files, processes, the radio's answer); these
// functions only judge them, so every case can be tested with made-up facts.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mv {

enum class CheckStatus { Ok, Warning, Failed, Skipped };

struct CheckResult {
    std::string Name;    // "exists", "permission", ...
    CheckStatus Status = CheckStatus::Ok;
    std::string Detail;  // what was found
    std::string Advice;  // what to do; set for warnings and failures
};

// One serial port as the system describes it.
struct PortDescription {
    std::string Path;  // "/dev/ttyUSB0"
    std::string Description;
    std::string Manufacturer;
    std::string SerialNumber;
    std::optional<unsigned> VendorId;
    std::optional<unsigned> ProductId;
};

// "/dev/ttyUSB0  USB-Serial Controller  [067b:2303]  maker Prolific  serial 1234";
// missing parts are left out.
std::string FormatPortLine(const PortDescription& port);

struct PortAccessFacts {
    std::string Path;
    bool Exists = false;
    bool IsCharacterDevice = false;
    bool MayOpen = false;          // read and write access for this user
    std::string GroupName;         // the device's group ("dialout")
    bool GroupMayOpen = false;     // the group has read and write permission
    std::string UserName;
    bool UserInGroup = false;      // among the user's groups now (this login)
    bool UserListedInGroup = false;  // named in the group's member list (after a new login)
};

CheckResult CheckPortExists(const PortAccessFacts& facts);
CheckResult CheckPortPermission(const PortAccessFacts& facts);

// Another program using the port: found by its lock file or its open files.
struct PortHolder {
    int Pid = 0;
    std::string Program;  // its name; empty when it could not be read
    std::string Source;   // the lock file's path, or "/proc"
};

// processesReadable: false when some processes' open files could not be looked at
// (other users' processes, for a user other than root).
CheckResult CheckPortHolders(const std::vector<PortHolder>& holders, bool processesReadable);

// A modem manager probes new serial ports with modem commands.
CheckResult CheckModemManager(const std::vector<std::string>& runningManagers);
// The process names that are modem managers.
bool IsModemManagerProcess(std::string_view processName);

// The latency timer of a USB serial adapter: how long it holds received bytes
// before passing them on (ms). The system shows it in sysRoot (normally /sys)
// for each device name ("ttyUSB0"); other ports have none.
std::string LatencyTimerPath(const std::string& sysRoot, const std::string& deviceName);
// The file's text as ms ("16\n"); nothing for anything else.
std::optional<int> ParseLatencyTimer(std::string_view text);
// Ok at 1 ms or less; a warning above it, with the way to lower it; skipped
// when the system shows no latency timer for the port.
CheckResult CheckLatencyTimer(const std::string& deviceName, std::optional<int> ms);
// The port opened at 9600 8N1; reason is the system's message when it did not.
CheckResult CheckPortOpens(bool opened, const std::string& reason);
// The radio's identification: model code and band index when it answered.
CheckResult CheckRadioAnswer(bool opened, const std::optional<std::string>& modelCode, int bandIndex);

// The process id written in a lock file: decimal text (blanks around it; the
// usual form, and the first line of Qt's lock files) or a 4-byte binary number
// (the old form). Nothing when the content is neither.
std::optional<int> PidFromLockFile(std::string_view content);
// The lock file names of a device: "LCK..ttyUSB0" and, for a device in a
// sub-folder of /dev or elsewhere, the form with '_' for '/' ("LCK..pts_3",
// "LCK.._tmp_radio").
std::vector<std::string> LockFileNames(const std::string& devicePath);

// "ok", "warning", "FAILED", "skipped".
std::string_view StatusWord(CheckStatus status);
// "  [ok]      exists: ..." with the advice on a line of its own ("what to do: ...").
std::string FormatCheck(const CheckResult& check);
// 0 when the radio answered (the last check passed), 1 otherwise.
int DoctorExitCode(const std::vector<CheckResult>& checks);

}  // namespace mv
