/*
 * Declarations of the options that several commands share, built with the CommandSpec builders.
 * RunTraced wraps a radio command's run function in the serial trace that --trace asks for.
 */
#include "cli/CommonOptions.h"

#include "cli/ExitStatus.h"
#include "platform/SerialTrace.h"

namespace mv::cli {

namespace {

// More connection prompts than anyone waits through.
constexpr int MaxRetries = 1000;

}  // namespace

OptionDeclaration CodePageOption(const std::string& whose)
{
    return Value("--codepage", "NAME", "code page of " + whose + " (default: this machine's)");
}

OptionDeclaration JsonOption(const std::string& help) { return Flag("--json", help); }

OptionDeclaration PortOption() { return Value("--port", "PORT", "the radio's serial port (a device path)").Require(); }

OptionDeclaration RetryOption()
{
    return Value("--retry", "N", "answer OK (Retry) to up to N connection prompts (default: Cancel)")
        .Number(0, MaxRetries);
}

OptionDeclaration TraceOption()
{
    return Value("--trace", "FILE", "write every frame sent and reply received (or missed) to FILE").Writes();
}

OptionDeclaration QuietOption() { return Flag("--quiet", "print nothing but errors"); }

// The steps run in order: open the trace file, run, then Finish. A file that cannot be opened
// returns before run, so the radio is never touched. A Finish failure turns an Ok result into
// Failed but keeps any other code, so an interrupted run's status survives.
int RunTraced(const CommandCall& call, const std::function<int(SerialTrace* trace)>& run)
{
    const auto path = call.Parsed.Get("--trace");
    if (!path) return run(nullptr);
    SerialTrace trace;
    std::string error;
    if (!trace.WriteTo(*path, error)) return call.Fail(error);
    const int code = run(&trace);
    if (!trace.Finish(error)) {
        call.Fail(error);
        return code == ExitStatus::Ok ? ExitStatus::Failed : code;
    }
    return code;
}

}  // namespace mv::cli
