#include "cli/PortsCommand.h"

#include "cli/CliEnvironment.h"
#include "cli/CodecCommandSupport.h"
#include "platform/LogCategories.h"
#include "platform/PortList.h"

namespace mv::cli {

namespace {

constexpr const char* Usage =
    "usage: ports\n"
    "  Lists the serial ports, one device path a line: the system's, then the extra\n"
    "  ports that exist of MV8273_EXTRA_PORTS and of the settings key ExtraPorts\n"
    "  (both colon-separated).\n";

}  // namespace

int RunPorts(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    return RunPorts(args, DiscoverEnvironment(), out, err);
}

std::unique_ptr<Command> MakePortsCommand(const Environment& env)
{
    struct PortsCommand : Command {
        explicit PortsCommand(const Environment& e) : env(e) {}
        int Execute(const Args& args, std::istream&, std::ostream& out, std::ostream& err) override
        {
            return RunPorts(args, env, out, err);
        }
        Environment env;
    };
    return std::make_unique<PortsCommand>(env);
}

int RunPorts(const std::vector<std::string>& args, const Environment& env, std::ostream& out, std::ostream& err)
{
    if (args.size() == 1 && (args[0] == "-h" || args[0] == "--help")) {
        out << Usage;
        return ExitOk;
    }
    if (!args.empty()) {
        err << "ports: takes no arguments\n" << Usage;
        return ExitUsage;
    }
    std::string extras = ConfiguredExtraPorts(env.Paths.SettingsFile);
    if (extras.empty()) extras = ConfiguredExtraPorts(env.Paths.ShippedSettingsFile);
    const std::vector<std::string> ports = ListSerialPorts(extras);
    qCInfo(lcPorts) << "ports listed:" << ports.size();
    for (const std::string& port : ports) out << port << "\n";
    return ExitOk;
}

}  // namespace mv::cli
