/*
 * doctor: checks the chosen port and the radio on it with PortDoctor, prints its report and exits
 * with its code. The port is --port or the settings file's port, and the extra ports come from the
 * user's settings or, when those name none, from the shipped settings. Run goes through RunTraced
 * so that --trace can capture the radio check.
 */
#include "cli/DoctorCommand.h"

#include <iostream>

#include "cli/CommonOptions.h"
#include "cli/ConsoleJob.h"
#include "core/app/IniText.h"
#include "core/app/Settings.h"
#include "platform/PortDoctor.h"
#include "platform/PortList.h"
#include "platform/SerialTrace.h"

namespace mv::cli {

namespace {

std::string ExtraPorts(const Environment& env)
{
    std::string extras = ConfiguredExtraPorts(env.Paths.SettingsFile);
    // An empty list from the user's settings falls back to the shipped settings' list.
    if (extras.empty()) extras = ConfiguredExtraPorts(env.Paths.ShippedSettingsFile);
    return extras;
}

int RunChecks(const CommandCall& call, SerialTrace* trace)
{
    const ParsedArgs& parsed = call.Parsed;
    EnsureApplication();
    // Without --trace the doctor still keeps the radio check's lines for its report.
    SerialTrace inMemory;
    const auto port = parsed.Get("--port");
    const std::string chosen = port ? *port : SettingsPortName(call.Env);
    PortDoctor doctor;
    // The trace is --trace's file when one is given and the in-memory trace otherwise, so the
    // check always has a trace to write to.
    doctor.SetTrace(trace ? trace : &inMemory);
    doctor.Run(chosen, ExtraPorts(call.Env));
    call.Out << doctor.Text();
    return doctor.ExitCode();
}

int Run(const CommandCall& call)
{
    return RunTraced(call, [&call](SerialTrace* trace) { return RunChecks(call, trace); });
}

}  // namespace

std::string SettingsPortName(const Environment& env)
{
    IniText ini;
    // The shipped settings are read only when the user's file cannot be read; ApplySettings then
    // works from whatever ini holds.
    if (!ReadIniFile(env.Paths.SettingsFile, ini)) ReadIniFile(env.Paths.ShippedSettingsFile, ini);
    AppSettings settings;
    ApplySettings(settings, ini, "C");
    return settings.PortName;
}

CommandEntry DoctorCommandEntry()
{
    return {{"doctor",
             "check a serial port and the radio on it",
             {},
             {Value("--port", "PORT", "the port to check (default: the port of the settings file)"),
              Value("--trace", "FILE", "write the serial trace of the radio check to FILE").Writes()},
             {"Lists the serial ports (description, USB vendor:product ids, maker, serial number) and checks PORT: "
              "that it exists, that this user may open it, whether another program holds it, whether a modem "
              "manager is running; then opens it at 9600 8N1 and asks the radio for its identification once. "
              "Each check prints its result and, when it fails, what to do.",
              "Exits with 0 only when the radio answered."}},
            &Run};
}

}  // namespace mv::cli
