#pragma once
// write --port PORT FILE [--compare [--yes]] [--verify] [--retry N] [--codepage NAME] [--quiet]
// Opens the data file as File > Open does (or decodes a radio image) and writes
// it into the radio, compared first and checked afterwards when asked.

#include <memory>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "cli/Command.h"

namespace mv::cli {

// args are the words after the command name; returns the exit code. The first
// form finds the installation around the running program.
int RunWrite(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunWrite(const std::vector<std::string>& args, const Environment& env, std::ostream& out, std::ostream& err);
// in: where the question of --compare is answered.
int RunWrite(const std::vector<std::string>& args, const Environment& env, std::istream& in, std::ostream& out,
             std::ostream& err);
std::unique_ptr<Command> MakeWriteCommand(const Environment& env);

}  // namespace mv::cli
