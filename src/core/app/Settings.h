#pragma once
// Program-wide settings held in memory (read at start-up from the settings
// file and the system locale).

#include <string>
#include <string_view>

namespace mv {

class IniText;

struct AppSettings {
    int LanguageIndex = 1;          // 1 English, 2 Chinese, 0 empty texts
    int PreviousLanguageIndex = 1;  // language the open windows were built in
    int SystemLanguage = 1;         // derived from the system locale
    std::string SystemEncoding;     // the locale's character encoding ("UTF-8"); empty when unknown
    bool IsFirstRun = false;
    // The serial port: a device name ("/dev/ttyUSB0") or "COM<n>"; empty = none chosen.
    std::string PortName = "COM1";
    int HandshakeMode = 0;  // 0 none, 1 XON/XOFF, 2 RTS/CTS, 3 both
    int StopBits = 1;       // 1 or 2
};

// The settings file's section and keys.
inline constexpr const char* SettingsSection = "language";
inline constexpr const char* KeyIsFirstRun = "IsFirstRun";
inline constexpr const char* KeyCurrentLanguage = "CurrentLanguage";
inline constexpr const char* KeyComPort = "comPort";
inline constexpr const char* KeyHandshaking = "Handshaking";
inline constexpr const char* KeyStopBit = "StopBit";

// 2 when the locale is Chinese as used in mainland China ("zh_CN", "zh_CN.UTF-8",
// "zh-CN"; the 0x0804 locale), otherwise 1.
int LanguageFromLocaleName(std::string_view localeName);

// Whether the language dialog offers Chinese beside English: on a Chinese
// system, and on any system whose encoding is UTF-8 (C.UTF-8 included), since
// such a system shows Chinese text whatever its language.
bool OffersChinese(const AppSettings& settings);

// "comPort" as read: a decimal n means "COM<n>" and 0 means no port (an empty
// name); an absolute device path (without control characters) or a "COM<n>"
// text is taken as it stands; anything else (missing, empty, n < 0, another
// text) gives "COM1".
std::string PortNameFromSetting(std::string_view value);
// What "comPort" gets for a port name: "COM<n>" is written back as n, so old files
// keep their numeric form; no port as 0; a device path is written as it stands.
std::string PortSettingFromName(std::string_view portName);

// Takes the values of the settings text without writing anything. Defaults for
// what is missing or not a number: port COM1, handshake 0, stop bits 1, the
// locale's language; values out of range (handshake 0..3, stop bits 1..2,
// language 1..2) take the same defaults. "IsFirstRun" missing counts as false.
void ApplySettings(AppSettings& settings, const IniText& ini, std::string_view localeName);

// The start-up reading: ApplySettings on the file, then "IsFirstRun" = "0" when it
// was a first run, "comPort" and "CurrentLanguage" written back. A missing file is
// created; a file that cannot be written is ignored. A file that is there but
// cannot be read whole (too large, not a regular file, no permission) is left
// untouched: the defaults apply and the returned text ("file error." and a line
// naming the file and the reason) is for the user; otherwise it is empty.
std::string ReadSettings(AppSettings& settings, const std::string& settingsPath, std::string_view localeName);

// Writes by the language dialog and the port settings; false when the file
// cannot be written or could not be read whole (callers may ignore it).
bool WriteCurrentLanguage(const std::string& settingsPath, int languageIndex);
bool WritePortSettings(const std::string& settingsPath, const AppSettings& settings);

}  // namespace mv
