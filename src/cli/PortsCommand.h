#pragma once
// ports
// Lists the serial ports, one device path a line: the system's, then the extra
// ports of MV8273_EXTRA_PORTS and of the settings key "ExtraPorts" that exist.

#include <ostream>

#include "cli/Command.h"

namespace mv::cli {

CommandEntry PortsCommandEntry();
// The command run on its own (args: the words after its name), as RunCli runs it.
int RunPorts(const Args& args, const Environment& env, std::ostream& out, std::ostream& err);

}  // namespace mv::cli
