#pragma once
// The serial ports offered to the user and tried by the port search: the system's
// ports (QSerialPortInfo) in its order, then extra device paths that the system
// does not list, such as a pseudo-terminal or a network serial link, from the
// environment variable MV8273_EXTRA_PORTS and the settings key "ExtraPorts" (both
// colon-separated). A port is named by its device path ("/dev/ttyUSB0").

#include <map>
#include <string>
#include <vector>

namespace mv {

inline constexpr const char* ExtraPortsVariable = "MV8273_EXTRA_PORTS";
// Key of the settings file's section "language".
inline constexpr const char* KeyExtraPorts = "ExtraPorts";

// Colon-separated device paths, blanks trimmed, empty entries dropped.
std::vector<std::string> SplitPortList(const std::string& text);

// The value of "ExtraPorts" in the settings file; empty when the file or the key is missing.
std::string ConfiguredExtraPorts(const std::string& settingsFile);

// The system's ports, then the extra ports that exist (a dangling link is left
// out), each once.
std::vector<std::string> ListSerialPorts(const std::string& configuredExtras = {});

// What the system says about its ports, by device path: the adapter's name, its
// maker and its serial number, those it knows, joined by ", ". Ports the system
// knows nothing about are left out.
std::map<std::string, std::string> SerialPortDescriptions();

}  // namespace mv
