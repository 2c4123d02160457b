#pragma once
// Options that several commands take, declared once.

#include <functional>
#include <string>

#include "cli/Command.h"
#include "cli/CommandDeclaration.h"

namespace mv {
class SerialTrace;
}

namespace mv::cli {

// --codepage NAME; whose: "the radio's texts", "the file's texts".
OptionDeclaration CodePageOption(const std::string& whose);
// --json with what it prints.
OptionDeclaration JsonOption(const std::string& help);
// The options of the commands that talk to a radio.
OptionDeclaration PortOption();   // --port PORT (required)
OptionDeclaration RetryOption();  // --retry N, 0..1000
OptionDeclaration TraceOption();  // --trace FILE
OptionDeclaration QuietOption();  // --quiet

// Runs a radio command with the trace its --trace asks for (null without one):
// the file is opened before run and put in place after it. A trace that could
// not be written fails the command, even when the job went well.
int RunTraced(const CommandCall& call, const std::function<int(SerialTrace* trace)>& run);

}  // namespace mv::cli
