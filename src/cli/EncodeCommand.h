#pragma once
// encode FILE.dat -o IMAGE.bin [--ident HEX] [--codepage NAME]
// The radio image a write job would send for the data file.

#include <string>

#include "cli/Command.h"

namespace mv::cli {

CommandEntry EncodeCommandEntry();

// The identification reply of an MV-8273 of the given band: "P", "8273", 0x00,
// model type 248, band, "V700", 0x00 0x00.
std::string DefaultIdentReply(int bandIndex);

}  // namespace mv::cli
