#pragma once
// ports
// Lists the serial ports, one device path a line: the system's, then the extra
// ports of MV8273_EXTRA_PORTS that exist.

#include <ostream>
#include <string>
#include <vector>

namespace mv::cli {

int RunPorts(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace mv::cli
