#pragma once
// radio-info --port PORT [--json] [--retry N] [--codepage NAME] [--trace FILE]
// Reads the radio's information area and prints it as the embedded-information
// window shows it.

#include <ostream>

#include "cli/Command.h"

namespace mv::cli {

CommandEntry RadioInfoCommandEntry();

}  // namespace mv::cli
