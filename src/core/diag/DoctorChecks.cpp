/*
 * Turns facts gathered about a serial port into CheckResult verdicts with details and localized
 * advice, and formats ports, checks and the whole doctor text. Each Check function depends only on
 * its arguments. FormatDoctorText lists the ports, then the checks in the order given, then a
 * closing line chosen by whether the last check is named "radio" and by DoctorExitCode. Helpers
 * parse lock file and latency timer text and build lock file names.
 */
#include "core/diag/DoctorChecks.h"

#include <charconv>

#include "core/base/NumberText.h"
#include "core/base/Trim.h"
#include "core/base/FillText.h"
#include "core/document/DocumentOps.h"
#include "core/text/DoctorTexts.h"

namespace mv {

namespace {

// Writes the low 16 bits as four lowercase hex digits, filled from the right; 0x67b gives "067b"
// and higher bits are dropped.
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

CheckResult Result(std::string name, CheckStatus status, std::string detail, std::string advice = {})
{
    return CheckResult{std::move(name), status, std::move(detail), std::move(advice)};
}

// Returns the text after the last '/', or the whole path when it has none.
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

CheckResult CheckPortExists(const PortAccessFacts& f, const DoctorReader& r)
{
    const int lang = r.LanguageIndex;
    // Existence is tested before device type, so a missing path never reports "not a serial
    // device". The Desktop flag chooses the advice wording.
    if (!f.Exists)
        return Result("exists", CheckStatus::Failed, f.Path + " does not exist",
                      (r.Desktop ? texts::DoctorPlugInDesktop : texts::DoctorPlugInCli).In(lang));
    if (!f.IsCharacterDevice)
        return Result("exists", CheckStatus::Failed, f.Path + " is not a serial device",
                      (r.Desktop ? texts::DoctorNotADeviceDesktop : texts::DoctorNotADevice).In(lang));
    return Result("exists", CheckStatus::Ok, f.Path + " is a serial device");
}

CheckResult CheckPortPermission(const PortAccessFacts& f, const DoctorReader& r)
{
    const int lang = r.LanguageIndex;
    // Skipped rather than failed, so only the exists check reports a missing device.
    if (!f.Exists || !f.IsCharacterDevice) return Result("permission", CheckStatus::Skipped, "no device to check");
    if (f.MayOpen) return Result("permission", CheckStatus::Ok, "user " + f.UserName + " may open " + f.Path);
    std::string detail = "user " + f.UserName + " may not open " + f.Path;
    // Failures are narrowed in a fixed order, each with its own advice: the group cannot open it,
    // the user is already in the group, the user is listed but this login predates it, the user is
    // not in it.
    if (f.GroupName.empty() || !f.GroupMayOpen)
        return Result("permission", CheckStatus::Failed, detail + " (its group may not open it either)",
                      texts::DoctorAskAdministrator.In(lang));
    detail += "; it belongs to the group " + f.GroupName;
    if (f.UserInGroup)
        return Result("permission", CheckStatus::Failed, detail + ", and the user is in it",
                      FillText(texts::DoctorCheckPermissions.In(lang), {f.Path}));
    if (f.UserListedInGroup)
        return Result("permission", CheckStatus::Failed,
                      detail + "; the user was added to it, but this login does not have it yet",
                      FillText(texts::DoctorLogInAgain.In(lang), {f.GroupName}));
    return Result("permission", CheckStatus::Failed, detail + ", and the user is not in it",
                  FillText(texts::DoctorJoinGroup.In(lang), {f.GroupName, f.UserName}));
}

CheckResult CheckPortHolders(const std::vector<PortHolder>& holders, bool processesReadable, const DoctorReader& r)
{
    if (holders.empty()) {
        // An empty list is ok either way; the detail notes when other users' processes could not
        // be looked at.
        if (processesReadable) return Result("other programs", CheckStatus::Ok, "no other program holds the port");
        return Result("other programs", CheckStatus::Ok,
                      "no lock file and none of this user's programs holds the port (other users' programs "
                      "cannot be looked at)");
    }
    std::string detail;
    for (const auto& h : holders) {
        if (!detail.empty()) detail += "; ";
        // An unreadable program name shows as "a program". The advice names only the first
        // holder's pid.
        detail += (h.Program.empty() ? std::string("a program") : h.Program) + " (process " + FormatInteger(h.Pid) +
                  ", found by " + h.Source + ")";
    }
    return Result("other programs", CheckStatus::Warning, "the port is held by " + detail,
                  FillText(texts::DoctorCloseHolder.In(r.LanguageIndex), {FormatInteger(holders.front().Pid)}));
}

// Exact, case-sensitive match of a single name.
bool IsModemManagerProcess(std::string_view name) { return name == "ModemManager"; }

CheckResult CheckModemManager(const std::vector<std::string>& running, const DoctorReader& r)
{
    if (running.empty()) return Result("modem manager", CheckStatus::Ok, "no modem manager is running");
    return Result("modem manager", CheckStatus::Warning,
                  running.front() + " is running and may probe the port with modem commands",
                  texts::DoctorStopModemManager.In(r.LanguageIndex));
}

std::string LatencyTimerPath(const std::string& sysRoot, const std::string& deviceName)
{
    return sysRoot + "/bus/usb-serial/devices/" + deviceName + "/latency_timer";
}

std::optional<int> ParseLatencyTimer(std::string_view text)
{
    // Blanks and line ends are trimmed before parsing, so "16\n" gives 16; negative values give
    // nothing.
    const auto ms = ParseInteger(Trim(text, " \t\r\n"));
    if (!ms || *ms < 0) return std::nullopt;
    return ms;
}

CheckResult CheckLatencyTimer(const std::string& deviceName, std::optional<int> ms, const DoctorReader& r)
{
    constexpr const char* Name = "latency timer";
    if (!ms) return Result(Name, CheckStatus::Skipped, "the system shows none for this port (not a USB serial adapter)");
    const std::string detail = "the adapter holds received bytes up to " + FormatInteger(*ms) + " ms";
    // 1 ms or less is ok. For example, 16 gives a warning whose advice holds the path under /sys.
    if (*ms <= 1) return Result(Name, CheckStatus::Ok, detail);
    return Result(Name, CheckStatus::Warning, detail + "; every reply of a transfer waits that long",
                  FillText(texts::DoctorLowerLatencyTimer[r.LanguageIndex], {LatencyTimerPath("/sys", deviceName)}));
}

CheckResult CheckPortOpens(bool opened, const std::string& reason, const DoctorReader& r)
{
    if (opened) return Result("open at 9600 8N1", CheckStatus::Ok, "the port opened");
    return Result("open at 9600 8N1", CheckStatus::Failed,
                  "the port did not open" + (reason.empty() ? std::string() : ": " + reason),
                  texts::DoctorSeeAbove.In(r.LanguageIndex));
}

CheckResult CheckRadioAnswer(bool opened, const std::optional<std::string>& modelCode, int bandIndex,
                             const DoctorReader& r)
{
    if (!opened) return Result("radio", CheckStatus::Skipped, "not asked: the port did not open");
    if (!modelCode)
        return Result("radio", CheckStatus::Failed, "the radio did not answer the identification request",
                      texts::DoctorSwitchOn.In(r.LanguageIndex));
    // Band indexes 0 and 1 are named by BandTextFromIndex; any other index is shown as a number
    // marked unknown.
    const std::string band = bandIndex == 0 || bandIndex == 1 ? BandTextFromIndex(bandIndex)
                                                              : "index " + FormatInteger(bandIndex) + " (unknown)";
    return Result("radio", CheckStatus::Ok, "the radio answered: model " + *modelCode + ", band " + band);
}

std::optional<int> PidFromLockFile(std::string_view content)
{
    const auto first = content.find_first_not_of(" \t");
    // A digit after leading blanks selects the text form. The number must be positive and be
    // followed by the end, a newline, a space or CR, so "123abc" gives nothing and the binary form
    // is not tried.
    if (first != std::string_view::npos && content[first] >= '0' && content[first] <= '9') {
        int pid = 0;
        const char* begin = content.data() + first;
        const char* end = content.data() + content.size();
        const auto r = std::from_chars(begin, end, pid);
        if (r.ec == std::errc() && pid > 0 && (r.ptr == end || *r.ptr == '\n' || *r.ptr == ' ' || *r.ptr == '\r'))
            return pid;
        return std::nullopt;
    }
    // Otherwise exactly four bytes are read least significant first. Bytes 0x39 0x30 0 0 give
    // 12345. Only values from 1 up to below 0x400000 are accepted.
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
    // The base-name form always comes first. The second form is added only when a '/' remains
    // after removing "/dev/", so /dev/ttyUSB0 yields one name.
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
    // Reached only for a value outside the four enumerators.
    return "";
}

std::string FormatCheck(const CheckResult& check, int lang)
{
    std::string word = "[" + std::string(StatusWord(check.Status)) + "]";
    // Pads the bracketed word to 10 characters so the names line up: "[ok]" gets six spaces and
    // "[warning]" one.
    word.resize(10, ' ');
    std::string text = "  " + word + check.Name + ": " + check.Detail + "\n";
    // The advice line is indented 12 spaces, the 2 leading spaces plus the 10-wide status column,
    // so it sits under the check name.
    if (!check.Advice.empty()) text += "            " + texts::DoctorWhatToDo.In(lang) + check.Advice + "\n";
    return text;
}

std::string FormatDoctorText(const std::vector<PortDescription>& ports, const std::string& port,
                             const std::vector<CheckResult>& checks, int lang)
{
    std::string text = texts::DoctorSerialPorts.In(lang) + "\n";
    if (ports.empty()) text += "  " + texts::DoctorNoPorts.In(lang) + "\n";
    for (const auto& p : ports) text += "  " + FormatPortLine(p) + "\n";
    // Without a chosen port only the port list is produced.
    if (port.empty()) return text;
    text += FillText(texts::DoctorChecksOf.In(lang), {port}) + "\n";
    for (const auto& c : checks) text += FormatCheck(c, lang);
    // If the last check is not named radio, the checks stopped before the radio was asked, and the
    // closing line says so.
    const bool radioAsked = !checks.empty() && checks.back().Name == "radio";
    if (!radioAsked)
        text += texts::DoctorNotAsked.In(lang) + "\n";
    else
        text += (DoctorExitCode(checks) == 0 ? texts::DoctorAnswered : texts::DoctorNoAnswer).In(lang) + "\n";
    return text;
}

int DoctorExitCode(const std::vector<CheckResult>& checks)
{
    // The first check named radio decides the code; a list without one gives 1.
    for (const auto& c : checks)
        if (c.Name == "radio") return c.Status == CheckStatus::Ok ? 0 : 1;
    return 1;
}

}  // namespace mv
