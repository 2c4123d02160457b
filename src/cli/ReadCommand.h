#pragma once
// read --port PORT -o FILE.dat [--image RAW.bin] [--retry N] [--codepage NAME] ...
// Reads the radio into a new document and saves it as a data file.

#include <ostream>

#include "cli/Command.h"

namespace mv::cli {

CommandEntry ReadCommandEntry();

}  // namespace mv::cli
