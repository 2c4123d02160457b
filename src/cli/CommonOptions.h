#pragma once
// Options that several commands take, declared once.

#include <string>

#include "cli/CommandSpec.h"

namespace mv::cli {

// --codepage NAME; whose: "the radio's texts", "the file's texts".
OptionSpec CodePageOption(const std::string& whose);
// --json with what it prints.
OptionSpec JsonOption(const std::string& help);
// The options of the commands that talk to a radio.
OptionSpec PortOption();   // --port PORT (required)
OptionSpec RetryOption();  // --retry N, 0..1000
OptionSpec TraceOption();  // --trace FILE
OptionSpec QuietOption();  // --quiet

}  // namespace mv::cli
