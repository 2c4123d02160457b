#pragma once
// decode IMAGE.bin -o FILE.dat [--codepage NAME]
// The data file a read job would leave for the radio image.

#include "cli/Command.h"

namespace mv::cli {

CommandEntry DecodeCommandEntry();

}  // namespace mv::cli
