/*
 * Converts between the settings file's text and AppSettings. ApplySettings reads the keys into
 * memory with range checks and defaults taken from the locale. ReadSettings applies them at
 * start-up and writes back the normalised port and language. The two Write functions later change
 * single keys. Each writer reads the whole file first and rewrites it, so keys it does not set
 * survive, and it refuses when that read failed. Port names pass through PortNameFromSetting and
 * PortSettingFromName, so "COM<n>" is stored as the bare number n.
 */
#include "core/app/Settings.h"

#include "core/app/IniText.h"
#include "core/base/NumberText.h"
#include "core/text/ReasonLine.h"
#include "core/text/SharedTexts.h"
#include "core/base/Trim.h"

namespace mv {

namespace {

constexpr const char* DefaultPort = "COM1";
constexpr const char* NoPortSetting = "0";
constexpr int MaxPortNumber = 32767;  // the key is read as a 16-bit Integer

// Empty when the key is missing, is not an integer, or lies outside lo..hi, so callers supply
// their defaults with value_or.
std::optional<int> IntegerIn(const IniText& ini, const char* key, int lo, int hi)
{
    const auto text = ini.Value(SettingsSection, key);
    if (!text) return std::nullopt;
    const auto value = ParseInteger(*text);
    if (!value || *value < lo || *value > hi) return std::nullopt;
    return *value;
}

std::string AsciiLower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// "True"/"False" in any case, or a number (non-zero is true).
std::optional<bool> ParseBoolean(std::string_view text)
{
    const std::string lower = AsciiLower(Trim(text));
    if (lower == "true") return true;
    if (lower == "false") return false;
    if (const auto n = ParseInteger(lower)) return *n != 0;
    if (const auto x = ParseNumericText(lower)) return *x != 0.0;
    return std::nullopt;
}

bool IsAllDigits(std::string_view s)
{
    if (s.empty()) return false;
    for (const char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// A device path never holds one, and the settings file could not keep it:
// a line break ends the value there.
bool HasControlCharacter(std::string_view s)
{
    for (const char c : s)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
    return false;
}

}  // namespace

int LanguageFromLocaleName(std::string_view localeName)
{
    // A name shorter than "zh_CN" cannot match; after "zh_CN" the name must end or go on with "."
    // or "@", so "zh_CNX" gives 1.
    if (localeName.size() < 5) return 1;
    const bool zh = (localeName[0] == 'z' || localeName[0] == 'Z') && (localeName[1] == 'h' || localeName[1] == 'H');
    const bool sep = localeName[2] == '_' || localeName[2] == '-';
    const bool cn = (localeName[3] == 'C' || localeName[3] == 'c') && (localeName[4] == 'N' || localeName[4] == 'n');
    const bool end = localeName.size() == 5 || localeName[5] == '.' || localeName[5] == '@';
    return zh && sep && cn && end ? 2 : 1;
}

bool OffersChinese(const AppSettings& settings)
{
    if (settings.SystemLanguage == 2) return true;
    // Dropping '-' and '_' and upper-casing the rest makes "utf-8", "UTF8" and "utf_8" all compare
    // equal to "UTF8".
    std::string name;
    for (char c : settings.SystemEncoding)
        if (c != '-' && c != '_') name += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return name == "UTF8";
}

std::string PortNameFromSetting(std::string_view value)
{
    value = Trim(value);
    // Bare digits: "0" means no port and "7" gives "COM7"; "40000" (above MaxPortNumber), or
    // digits ParseInteger rejects, fall back to COM1.
    if (IsAllDigits(value)) {
        const auto n = ParseInteger(value);
        if (n && *n == 0) return std::string();
        if (n && *n >= 1 && *n <= MaxPortNumber) return "COM" + FormatInteger(*n);
        return DefaultPort;
    }
    if (!value.empty() && value.front() == '/' && !HasControlCharacter(value)) return std::string(value);
    // Only an upper-case "COM" prefix counts; "COM07" comes back as "COM7" because the parsed
    // number is formatted again.
    if (value.size() > 3 && value.substr(0, 3) == "COM" && IsAllDigits(value.substr(3))) {
        const auto n = ParseInteger(value.substr(3));
        if (n && *n >= 1 && *n <= MaxPortNumber) return "COM" + FormatInteger(*n);
    }
    return DefaultPort;
}

std::string PortSettingFromName(std::string_view portName)
{
    // The inverse of PortNameFromSetting: "COM5" gives "5", an empty name gives "0", and
    // "/dev/ttyUSB0" stays as it is.
    if (portName.empty()) return NoPortSetting;
    if (portName.size() > 3 && portName.substr(0, 3) == "COM" && IsAllDigits(portName.substr(3))) {
        if (const auto n = ParseInteger(portName.substr(3))) return FormatInteger(*n);
    }
    return std::string(portName);
}

void ApplySettings(AppSettings& settings, const IniText& ini, std::string_view localeName)
{
    // The locale's language seeds all three language fields first, so it remains the default when
    // the file has no valid CurrentLanguage.
    const int localeLanguage = LanguageFromLocaleName(localeName);
    settings.SystemLanguage = localeLanguage;
    settings.PreviousLanguageIndex = localeLanguage;
    settings.LanguageIndex = localeLanguage;

    const auto firstRun = ini.Value(SettingsSection, KeyIsFirstRun);
    settings.IsFirstRun = firstRun ? ParseBoolean(*firstRun).value_or(false) : false;

    const auto port = ini.Value(SettingsSection, KeyComPort);
    settings.PortName = PortNameFromSetting(port ? *port : std::string_view{});
    settings.HandshakeMode = IntegerIn(ini, KeyHandshaking, 0, 3).value_or(0);
    settings.StopBits = IntegerIn(ini, KeyStopBit, 1, 2).value_or(1);

    // On a first run the file's CurrentLanguage is ignored, and the locale's language stays.
    if (!settings.IsFirstRun) settings.LanguageIndex = IntegerIn(ini, KeyCurrentLanguage, 1, 2).value_or(localeLanguage);
}

std::string ReadSettings(AppSettings& settings, const std::string& settingsPath, std::string_view localeName)
{
    IniText ini;
    const IniReadResult read = ReadIniFile(settingsPath, ini);
    // The values are applied before the failure check, so the caller has usable settings even when
    // a message is returned.
    ApplySettings(settings, ini, localeName);
    // What could not be read whole is never written back: that would cut it.
    if (read.Status == ReadStatus::Failed)
        return texts::WithReasonLine(texts::MsgFileError.In(settings.LanguageIndex), settingsPath, read.Reason);
    if (settings.IsFirstRun) {
        // The flag is cleared both in memory and in the file, so the next start is not a first
        // run.
        settings.IsFirstRun = false;
        ini.SetValue(SettingsSection, KeyIsFirstRun, "0");
    }
    // Writing these keys back stores their normalised forms; for example, a comPort of "COM3"
    // becomes "3".
    ini.SetValue(SettingsSection, KeyComPort, PortSettingFromName(settings.PortName));
    ini.SetValue(SettingsSection, KeyCurrentLanguage, FormatInteger(settings.LanguageIndex));
    WriteIniFile(settingsPath, ini);  // a settings file that cannot be written is ignored
    return {};
}

bool WriteCurrentLanguage(const std::string& settingsPath, int languageIndex)
{
    IniText ini;
    // A file that failed to read is not overwritten; writing back only the part that was read
    // would lose the rest.
    if (ReadIniFile(settingsPath, ini).Status == ReadStatus::Failed) return false;
    ini.SetValue(SettingsSection, KeyCurrentLanguage, FormatInteger(languageIndex));
    return WriteIniFile(settingsPath, ini);
}

bool WritePortSettings(const std::string& settingsPath, const AppSettings& settings)
{
    IniText ini;
    if (ReadIniFile(settingsPath, ini).Status == ReadStatus::Failed) return false;
    ini.SetValue(SettingsSection, KeyComPort, PortSettingFromName(settings.PortName));
    ini.SetValue(SettingsSection, KeyHandshaking, FormatInteger(settings.HandshakeMode));
    ini.SetValue(SettingsSection, KeyStopBit, FormatInteger(settings.StopBits));
    return WriteIniFile(settingsPath, ini);
}

}  // namespace mv
