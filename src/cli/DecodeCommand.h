#pragma once
// decode IMAGE.bin -o FILE.dat [--codepage NAME]
// The data file a read job would leave for the radio image.

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "cli/Command.h"

namespace mv::cli {

// args are the words after the command name; returns the exit code.
int RunDecode(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// The same with the installation's templates and today's date from env.
int RunDecodeIn(const std::vector<std::string>& args, const Environment& env, std::ostream& out, std::ostream& err);
std::unique_ptr<Command> MakeDecodeCommand(const Environment& env);

}  // namespace mv::cli
