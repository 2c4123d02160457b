#pragma once
// The one help generator: the usage line, a command's help and the overview,
// all made from the commands' declarations and wrapped to a width.

#include <cstddef>
#include <string>
#include <vector>

#include "cli/CommandDeclaration.h"

namespace mv::cli {

inline constexpr const char* ProgramName = "mv8273-cli";
// The width of the help when it does not go to a terminal.
inline constexpr int PlainWidth = 80;

// text broken into lines of at most width columns, at "\n" and between words; a
// word longer than the width stands on a line of its own.
std::vector<std::string> WrapLines(const std::string& text, std::size_t width);

// "new -o FILE.dat [--band 0|1]": the arguments, the required options, the others.
std::string UsageLine(const CommandDeclaration& declaration);
// "Usage: mv8273-cli new -o FILE.dat [--band 0|1]\n", wrapped.
std::string UsageText(const CommandDeclaration& declaration, int width);
// What "mv8273-cli COMMAND --help" and "mv8273-cli help COMMAND" print.
std::string CommandHelp(const CommandDeclaration& declaration, int width);
// What "mv8273-cli --help" prints.
std::string OverviewHelp(const std::vector<const CommandDeclaration*>& commands, int width);

}  // namespace mv::cli
