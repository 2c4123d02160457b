#pragma once
// ports
// Lists the serial ports, one device path a line: the system's, then the extra
// ports of MV8273_EXTRA_PORTS and of the settings key "ExtraPorts" that exist.

#include <ostream>

#include "cli/Command.h"

namespace mv::cli {

CommandEntry PortsCommandEntry();

}  // namespace mv::cli
