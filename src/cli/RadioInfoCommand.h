#pragma once
// radio-info --port PORT [--json] [--retry N] [--codepage NAME] [--trace FILE]
// Reads the radio's information area and prints it as the embedded-information
// window shows it.

#include <ostream>

#include "cli/Command.h"

namespace mv::cli {

CommandEntry RadioInfoCommandEntry();
// The command run on its own (args: the words after its name), as RunCli runs it.
int RunRadioInfo(const Args& args, const Environment& env, std::ostream& out, std::ostream& err);

}  // namespace mv::cli
