#pragma once
// decode-info IMAGE.bin [--json] [--codepage NAME]
// The radio's production and dealer information, as the embedded-information
// window shows it, field by field in the window's order.

#include <ostream>
#include <string>
#include <vector>

namespace mv::cli {

// args are the words after the command name; returns the exit code.
int RunDecodeInfo(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace mv::cli
