#include "cli/DoctorCommand.h"

#include <QCoreApplication>

#include "cli/Args.h"
#include "cli/CodecCommandSupport.h"
#include "platform/JobRunnerConsole.h"
#include "platform/PortDoctor.h"
#include "platform/PortList.h"
#include "platform/SerialTrace.h"
#include "core/app/IniText.h"
#include "core/app/Settings.h"

namespace mv::cli {

namespace {

constexpr const char* Usage =
    "usage: doctor [--port PORT] [--trace FILE]\n"
    "  Lists the serial ports (description, USB vendor:product ids, maker, serial\n"
    "  number) and checks PORT (default: the port of the settings file): that it\n"
    "  exists, that this user may open it, whether another program holds it,\n"
    "  whether a modem manager is running; then opens it at 9600 8N1 and asks the\n"
    "  radio for its identification once. Each check prints its result and, when\n"
    "  it fails, what to do.\n"
    "  --trace FILE  write the serial trace of the radio check to FILE\n"
    "  Exits with 0 only when the radio answered.\n";


std::string ExtraPorts(const Environment& env)
{
    std::string extras = ConfiguredExtraPorts(env.Paths.SettingsFile);
    if (extras.empty()) extras = ConfiguredExtraPorts(env.Paths.ShippedSettingsFile);
    return extras;
}

}  // namespace

std::string SettingsPortName(const Environment& env)
{
    IniText ini;
    if (!ReadIniFile(env.Paths.SettingsFile, ini)) ReadIniFile(env.Paths.ShippedSettingsFile, ini);
    AppSettings settings;
    ApplySettings(settings, ini, "C");
    return settings.PortName;
}

std::unique_ptr<Command> MakeDoctorCommand(const Environment& env)
{
    struct DoctorCommand : Command {
        explicit DoctorCommand(const Environment& e) : env(e) {}
        int Execute(const Args& args, std::istream&, std::ostream& out, std::ostream& err) override
        {
            return RunDoctor(args, env, out, err);
        }
        Environment env;
    };
    return std::make_unique<DoctorCommand>(env);
}

int RunDoctor(const std::vector<std::string>& args, const Environment& env, std::ostream& out, std::ostream& err)
{
    const ParsedArgs parsed = ParseArgs(args, {{"--port", "--trace"}, {"--help", "-h"}});
    if (parsed.Has("--help") || parsed.Has("-h")) {
        out << Usage;
        return ExitOk;
    }
    if (!parsed.Error.empty() || !parsed.Positionals.empty()) {
        err << "doctor: " << (parsed.Error.empty() ? "unexpected argument " + parsed.Positionals.front() : parsed.Error)
            << "\n" << Usage;
        return ExitUsage;
    }
    EnsureApplication();
    SerialTrace trace;
    if (const auto it = parsed.Values.find("--trace"); it != parsed.Values.end()) {
        std::string error;
        if (!trace.WriteTo(it->second, error)) {
            err << "doctor: " << error << "\n";
            return ExitFailure;
        }
    }
    const auto port = parsed.Values.find("--port");
    const std::string chosen = port != parsed.Values.end() ? port->second : SettingsPortName(env);
    PortDoctor doctor;
    doctor.SetTrace(&trace);
    doctor.Run(chosen, ExtraPorts(env));
    out << doctor.Text();
    return doctor.ExitCode();
}

}  // namespace mv::cli
