#pragma once
// decode-info IMAGE.bin [--json] [--codepage NAME]
// The radio's production and dealer information, as the embedded-information
// window shows it, field by field in the window's order.

#include "cli/Command.h"

namespace mv::cli {

CommandEntry DecodeInfoCommandEntry();

}  // namespace mv::cli
