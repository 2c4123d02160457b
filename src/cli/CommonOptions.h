#pragma once
// Options that several commands take, declared once.

#include <functional>
#include <string>

#include "cli/Command.h"
#include "cli/CommandSpec.h"

namespace mv {
class SerialTrace;
}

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

// Runs a radio command with the trace its --trace asks for (null without one):
// the file is opened before run and put in place after it. A trace that could
// not be written fails the command, even when the job went well.
int RunTraced(const CommandCall& call, const std::function<int(SerialTrace* trace)>& run);

}  // namespace mv::cli
