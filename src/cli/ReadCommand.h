#pragma once
// read --port PORT -o FILE.dat [--image RAW.bin] [--retry N] [--codepage NAME] ...
// Reads the radio into a new document and saves it as a data file.

#include <ostream>

#include "cli/Command.h"

namespace mv::cli {

CommandEntry ReadCommandEntry();
// The command run on its own (args: the words after its name), as RunCli runs it.
int RunRead(const Args& args, const Environment& env, std::ostream& out, std::ostream& err);

}  // namespace mv::cli
