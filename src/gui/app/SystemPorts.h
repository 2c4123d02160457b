#pragma once
// The serial ports the port dialog offers.

#include <QStringList>

namespace mv::gui {

inline constexpr const char* ExtraPortsVariable = "MV8273_EXTRA_PORTS";

// The system's serial ports by device path, then the existing extra ports named
// in MV8273_EXTRA_PORTS (colon-separated), each once.
QStringList SystemSerialPorts();

}  // namespace mv::gui
