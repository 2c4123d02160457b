/*
 * Implements the ports command. It takes the extra ports from the user's settings file, or from
 * the shipped settings file when the user's gives none. ListSerialPorts then lists them, the count
 * is logged, and each port is printed on its own line.
 */
#include "cli/PortsCommand.h"

#include <iostream>

#include "platform/LogCategories.h"
#include "platform/PortList.h"

namespace mv::cli {

namespace {

int Run(const CommandCall& call)
{
    const Environment& env = call.Env;
    std::string extras = ConfiguredExtraPorts(env.Paths.SettingsFile);
    // The shipped settings are read only when the user's settings give an empty text; a non-empty
    // text from the user replaces them rather than adding to them.
    if (extras.empty()) extras = ConfiguredExtraPorts(env.Paths.ShippedSettingsFile);
    const std::vector<std::string> ports = ListSerialPorts(extras);
    qCInfo(lcPorts) << "ports listed:" << ports.size();
    for (const std::string& port : ports) call.Out << port << "\n";
    return ExitStatus::Ok;
}

}  // namespace

CommandEntry PortsCommandEntry()
{
    // The two empty braces declare that the command has no arguments and no options of its own.
    return {{"ports",
             "list the serial ports",
             {},
             {},
             {"Lists the serial ports, one device path a line: the system's, then the extra ports that exist of "
              "MV8273_EXTRA_PORTS and of the settings key ExtraPorts (both colon-separated)."}},
            &Run};
}

}  // namespace mv::cli
