#pragma once
// ports
// Lists the serial ports, one device path a line: the system's, then the extra
// ports of MV8273_EXTRA_PORTS and of the settings key "ExtraPorts" that exist.

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "cli/Command.h"

namespace mv::cli {

// args are the words after the command name; returns the exit code. The first
// form finds the installation around the running program.
int RunPorts(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunPorts(const std::vector<std::string>& args, const Environment& env, std::ostream& out, std::ostream& err);
std::unique_ptr<Command> MakePortsCommand(const Environment& env);

}  // namespace mv::cli
