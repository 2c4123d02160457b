#pragma once
// radio-info --port PORT [--json] [--retry N] [--codepage NAME]
// Reads the radio's information area and prints it as the embedded-information
// window shows it.

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "cli/Command.h"

namespace mv::cli {

// args are the words after the command name; returns the exit code. The first
// form finds the installation around the running program.
int RunRadioInfo(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunRadioInfo(const std::vector<std::string>& args, const Environment& env, std::ostream& out, std::ostream& err);
std::unique_ptr<Command> MakeRadioInfoCommand(const Environment& env);

}  // namespace mv::cli
