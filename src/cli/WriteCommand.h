#pragma once
// write --port PORT FILE.dat [--retry N] [--codepage NAME]
// Opens the data file as File > Open does and writes it into the radio.

#include <ostream>
#include <string>
#include <vector>

namespace mv::cli {

int RunWrite(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace mv::cli
