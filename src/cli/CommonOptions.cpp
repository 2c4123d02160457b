#include "cli/CommonOptions.h"

namespace mv::cli {

namespace {

// More connection prompts than anyone waits through.
constexpr int MaxRetries = 1000;

}  // namespace

OptionSpec CodePageOption(const std::string& whose)
{
    return Value("--codepage", "NAME", "code page of " + whose + " (default: this machine's)");
}

OptionSpec JsonOption(const std::string& help) { return Flag("--json", help); }

OptionSpec PortOption() { return Value("--port", "PORT", "the radio's serial port (a device path)").Require(); }

OptionSpec RetryOption()
{
    return Value("--retry", "N", "answer OK (Retry) to up to N connection prompts (default: Cancel)")
        .Number(0, MaxRetries);
}

OptionSpec TraceOption()
{
    return Value("--trace", "FILE", "write every frame sent and reply received (or missed) to FILE").Writes();
}

OptionSpec QuietOption() { return Flag("--quiet", "print nothing but errors"); }

}  // namespace mv::cli
