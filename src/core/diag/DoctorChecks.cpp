#include "core/diag/DoctorChecks.h"

#include <charconv>

#include "core/base/NumberText.h"
#include "core/base/Trim.h"

namespace mv {

namespace {

std::string Hex4(unsigned value)
{
    static constexpr char Digits[] = "0123456789abcdef";
    std::string out(4, '0');
    for (int i = 3; i >= 0; --i) {
        out[static_cast<std::size_t>(i)] = Digits[value & 0x0f];
        value >>= 4;
    }
    return out;
}

std::string Decimal(long long value)
{
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

CheckResult Result(std::string name, CheckStatus status, std::string detail, std::string advice = {})
{
    return CheckResult{std::move(name), status, std::move(detail), std::move(advice)};
}

std::string BaseName(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string FormatPortLine(const PortDescription& port)
{
    std::string line = port.Path;
    if (!port.Description.empty()) line += "  " + port.Description;
    if (port.VendorId || port.ProductId)
        line += "  [" + (port.VendorId ? Hex4(*port.VendorId) : std::string("????")) + ":" +
                (port.ProductId ? Hex4(*port.ProductId) : std::string("????")) + "]";
    if (!port.Manufacturer.empty()) line += "  maker " + port.Manufacturer;
    if (!port.SerialNumber.empty()) line += "  serial " + port.SerialNumber;
    return line;
}

CheckResult CheckPortExists(const PortAccessFacts& f)
{
    if (!f.Exists)
        return Result("exists", CheckStatus::Failed, f.Path + " does not exist",
                      "plug in the cable, then run 'mv8273-cli ports' and choose a port it lists");
    if (!f.IsCharacterDevice)
        return Result("exists", CheckStatus::Failed, f.Path + " is not a serial device",
                      "choose the serial device of the cable (for example /dev/ttyUSB0)");
    return Result("exists", CheckStatus::Ok, f.Path + " is a serial device");
}

CheckResult CheckPortPermission(const PortAccessFacts& f)
{
    if (!f.Exists || !f.IsCharacterDevice) return Result("permission", CheckStatus::Skipped, "no device to check");
    if (f.MayOpen) return Result("permission", CheckStatus::Ok, "user " + f.UserName + " may open " + f.Path);
    std::string detail = "user " + f.UserName + " may not open " + f.Path;
    if (f.GroupName.empty() || !f.GroupMayOpen)
        return Result("permission", CheckStatus::Failed, detail + " (its group may not open it either)",
                      "ask the administrator to give the device to the group dialout: a udev rule with "
                      "GROUP=\"dialout\", MODE=\"0660\"");
    detail += "; it belongs to the group " + f.GroupName;
    if (f.UserInGroup)
        return Result("permission", CheckStatus::Failed, detail + ", and the user is in it",
                      "check the device's permissions with 'ls -l " + f.Path + "'");
    if (f.UserListedInGroup)
        return Result("permission", CheckStatus::Failed,
                      detail + "; the user was added to it, but this login does not have it yet",
                      "log out and in again (or restart) so the group " + f.GroupName + " takes effect");
    return Result("permission", CheckStatus::Failed, detail + ", and the user is not in it",
                  "join the group with 'sudo usermod -aG " + f.GroupName + " " + f.UserName +
                      "', then log out and in again");
}

CheckResult CheckPortHolders(const std::vector<PortHolder>& holders, bool processesReadable)
{
    if (holders.empty()) {
        if (processesReadable) return Result("other programs", CheckStatus::Ok, "no other program holds the port");
        return Result("other programs", CheckStatus::Ok,
                      "no lock file and none of this user's programs holds the port (other users' programs "
                      "cannot be looked at)");
    }
    std::string detail;
    for (const auto& h : holders) {
        if (!detail.empty()) detail += "; ";
        detail += (h.Program.empty() ? std::string("a program") : h.Program) + " (process " + Decimal(h.Pid) +
                  ", found by " + h.Source + ")";
    }
    return Result("other programs", CheckStatus::Warning, "the port is held by " + detail,
                  "close that program (or end it with 'kill " + Decimal(holders.front().Pid) +
                      "') and try again");
}

bool IsModemManagerProcess(std::string_view name) { return name == "ModemManager"; }

CheckResult CheckModemManager(const std::vector<std::string>& running)
{
    if (running.empty()) return Result("modem manager", CheckStatus::Ok, "no modem manager is running");
    return Result("modem manager", CheckStatus::Warning,
                  running.front() + " is running and may probe the port with modem commands",
                  "stop it while programming ('sudo systemctl stop ModemManager') or tell it to leave the "
                  "cable alone with a udev rule ENV{ID_MM_DEVICE_IGNORE}=\"1\"");
}

std::string LatencyTimerPath(const std::string& sysRoot, const std::string& deviceName)
{
    return sysRoot + "/bus/usb-serial/devices/" + deviceName + "/latency_timer";
}

std::optional<int> ParseLatencyTimer(std::string_view text)
{
    const auto ms = ParseInteger(Trim(text, " \t\r\n"));
    if (!ms || *ms < 0) return std::nullopt;
    return ms;
}

CheckResult CheckLatencyTimer(const std::string& deviceName, std::optional<int> ms)
{
    constexpr const char* Name = "latency timer";
    if (!ms) return Result(Name, CheckStatus::Skipped, "the system shows none for this port (not a USB serial adapter)");
    const std::string detail = "the adapter holds received bytes up to " + FormatInteger(*ms) + " ms";
    if (*ms <= 1) return Result(Name, CheckStatus::Ok, detail);
    return Result(Name, CheckStatus::Warning, detail + "; every reply of a transfer waits that long",
                  "lower it to 1 ms: 'echo 1 | sudo tee " + LatencyTimerPath("/sys", deviceName) +
                      "' (until the adapter is plugged in again), or for good with a udev rule "
                      "SUBSYSTEM==\"usb-serial\", ATTR{latency_timer}=\"1\"");
}

CheckResult CheckPortOpens(bool opened, const std::string& reason)
{
    if (opened) return Result("open at 9600 8N1", CheckStatus::Ok, "the port opened");
    return Result("open at 9600 8N1", CheckStatus::Failed,
                  "the port did not open" + (reason.empty() ? std::string() : ": " + reason),
                  "see the checks above: a missing permission or another program holding the port");
}

CheckResult CheckRadioAnswer(bool opened, const std::optional<std::string>& modelCode, int bandIndex)
{
    if (!opened) return Result("radio", CheckStatus::Skipped, "not asked: the port did not open");
    if (!modelCode)
        return Result("radio", CheckStatus::Failed, "the radio did not answer the identification request",
                      "switch the radio on in its programming state, check that the cable is firmly "
                      "plugged into the radio and the computer, and that this port is the cable's");
    return Result("radio", CheckStatus::Ok,
                  "the radio answered: model " + *modelCode + ", band " + Decimal(bandIndex));
}

std::optional<int> PidFromLockFile(std::string_view content)
{
    const auto first = content.find_first_not_of(" \t");
    if (first != std::string_view::npos && content[first] >= '0' && content[first] <= '9') {
        int pid = 0;
        const char* begin = content.data() + first;
        const char* end = content.data() + content.size();
        const auto r = std::from_chars(begin, end, pid);
        if (r.ec == std::errc() && pid > 0 && (r.ptr == end || *r.ptr == '\n' || *r.ptr == ' ' || *r.ptr == '\r'))
            return pid;
        return std::nullopt;
    }
    if (content.size() == 4) {
        const auto b = [&content](std::size_t i) {
            return static_cast<unsigned>(static_cast<unsigned char>(content[i]));
        };
        const unsigned value = b(0) | (b(1) << 8) | (b(2) << 16) | (b(3) << 24);
        if (value > 0 && value < 0x400000u) return static_cast<int>(value);
    }
    return std::nullopt;
}

std::vector<std::string> LockFileNames(const std::string& devicePath)
{
    std::vector<std::string> names{"LCK.." + BaseName(devicePath)};
    // Qt names the lock after the port name: the path without "/dev/", '/' made '_'.
    const std::string dev = "/dev/";
    std::string rest = devicePath.rfind(dev, 0) == 0 ? devicePath.substr(dev.size()) : devicePath;
    if (rest.find('/') != std::string::npos) {
        for (char& c : rest)
            if (c == '/') c = '_';
        names.push_back("LCK.." + rest);
    }
    return names;
}

std::string_view StatusWord(CheckStatus status)
{
    switch (status) {
    case CheckStatus::Ok: return "ok";
    case CheckStatus::Warning: return "warning";
    case CheckStatus::Failed: return "FAILED";
    case CheckStatus::Skipped: return "skipped";
    }
    return "";
}

std::string FormatCheck(const CheckResult& check)
{
    std::string word = "[" + std::string(StatusWord(check.Status)) + "]";
    word.resize(10, ' ');
    std::string text = "  " + word + check.Name + ": " + check.Detail + "\n";
    if (!check.Advice.empty()) text += "            what to do: " + check.Advice + "\n";
    return text;
}

int DoctorExitCode(const std::vector<CheckResult>& checks)
{
    for (const auto& c : checks)
        if (c.Name == "radio") return c.Status == CheckStatus::Ok ? 0 : 1;
    return 1;
}

}  // namespace mv
