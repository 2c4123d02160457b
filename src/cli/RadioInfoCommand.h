#pragma once
// radio-info --port PORT [--json] [--retry N] [--codepage NAME]
// Reads the radio's information area and prints it as the embedded-information
// window shows it.

#include <ostream>
#include <string>
#include <vector>

namespace mv::cli {

int RunRadioInfo(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace mv::cli
