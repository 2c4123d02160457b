#pragma once
// read --port PORT -o FILE.dat [--image RAW.bin] [--retry N] [--codepage NAME]
// Reads the radio into a new document and saves it as a data file.

#include <ostream>
#include <string>
#include <vector>

namespace mv::cli {

int RunRead(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace mv::cli
