#include "PortsCommand.h"

#include "CodecCommandSupport.h"
#include "PortList.h"

namespace mv::cli {

namespace {

constexpr const char* Usage =
    "usage: ports\n"
    "  Lists the serial ports, one device path a line: the system's, then the extra\n"
    "  ports named in MV8273_EXTRA_PORTS (colon-separated) that exist.\n";

}  // namespace

int RunPorts(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (args.size() == 1 && (args[0] == "-h" || args[0] == "--help")) {
        out << Usage;
        return ExitOk;
    }
    if (!args.empty()) {
        err << "ports: takes no arguments\n" << Usage;
        return ExitUsage;
    }
    for (const std::string& port : ListSerialPorts()) out << port << "\n";
    return ExitOk;
}

}  // namespace mv::cli
