#pragma once
// write --port PORT FILE [--compare [--yes]] [--verify] [--retry N] [--codepage NAME] [--quiet]
// Opens the data file as File > Open does (or decodes a radio image) and writes
// it into the radio, compared first and checked afterwards when asked.

#include <istream>
#include <ostream>

#include "cli/Command.h"

namespace mv::cli {

CommandEntry WriteCommandEntry();
// The command run on its own (args: the words after its name), as RunCli runs
// it; in: where the question of --compare is answered (standard input when not given).
int RunWrite(const Args& args, const Environment& env, std::ostream& out, std::ostream& err);
int RunWrite(const Args& args, const Environment& env, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace mv::cli
