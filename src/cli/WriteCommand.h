#pragma once
// write --port PORT FILE [--compare [--yes]] [--verify] [--retry N] [--codepage NAME] [--quiet]
// Opens the data file as File > Open does (or decodes a radio image) and writes
// it into the radio, compared first and checked afterwards when asked.

#include <istream>
#include <ostream>

#include "cli/Command.h"

namespace mv::cli {

CommandEntry WriteCommandEntry();

}  // namespace mv::cli
