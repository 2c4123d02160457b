#pragma once
// Program-wide settings held in memory (read at start-up from the settings
// file and the system locale).

#include <string>

namespace mv {

struct AppSettings {
    int LanguageIndex = 1;          // 1 English, 2 Chinese, 0 empty texts
    int PreviousLanguageIndex = 1;  // language the open windows were built in
    int SystemLanguage = 1;         // derived from the system locale
    bool IsFirstRun = false;
    // The serial port: a device name ("/dev/ttyUSB0") or "COM<n>"; empty = none chosen.
    std::string PortName = "COM1";
    int HandshakeMode = 0;  // 0 none, 1 XON/XOFF, 2 RTS/CTS, 3 both
    int StopBits = 1;       // 1 or 2
};

}  // namespace mv
