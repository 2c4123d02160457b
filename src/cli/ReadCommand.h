#pragma once
// read --port PORT -o FILE.dat [--image RAW.bin] [--retry N] [--codepage NAME]
// Reads the radio into a new document and saves it as a data file.

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "cli/Command.h"

namespace mv::cli {

// args are the words after the command name; returns the exit code. The first
// form finds the installation around the running program.
int RunRead(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunRead(const std::vector<std::string>& args, const Environment& env, std::ostream& out, std::ostream& err);
std::unique_ptr<Command> MakeReadCommand(const Environment& env);

}  // namespace mv::cli
