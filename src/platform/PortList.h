#pragma once
// The serial ports offered to the user and tried by the port search: the system's
// ports (QSerialPortInfo) in its order, then extra device paths that the system
// does not list, such as a pseudo-terminal or a network serial link, from the
// environment variable MV8273_EXTRA_PORTS and the settings key "ExtraPorts" (both
// colon-separated). A port is named by its device path ("/dev/ttyUSB0").

#include <string>
#include <vector>

namespace mv {

inline constexpr const char* ExtraPortsVariable = "MV8273_EXTRA_PORTS";

// Colon-separated device paths, blanks trimmed, empty entries dropped.
std::vector<std::string> SplitPortList(const std::string& text);

// The system's ports, then the extra ports that exist (a dangling link is left
// out), each once.
std::vector<std::string> ListSerialPorts(const std::string& configuredExtras = {});

}  // namespace mv
