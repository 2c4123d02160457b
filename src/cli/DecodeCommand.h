#pragma once
// decode IMAGE.bin -o FILE.dat [--codepage NAME]
// The data file a read job would leave for the radio image.

#include <ostream>
#include <string>
#include <vector>

namespace mv::cli {

// args are the words after the command name; returns the exit code.
int RunDecode(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace mv::cli
