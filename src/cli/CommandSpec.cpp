/*
 * Builders for option and argument declarations. Flag, Value and Argument make a plain spec, and
 * each modifier (Require, Reads, Writes, Number) returns a changed copy, so calls chain as in
 * Value(...).Require().Writes() and never alter the spec they start from. GlobalOptions and
 * VersionOption return function-local statics that are built once, on first call.
 */
#include "cli/CommandSpec.h"

#include <utility>

namespace mv::cli {

// The modifiers copy and then set, so one declaration can be reused both with and without the
// requirement.
OptionSpec OptionSpec::Require() const
{
    OptionSpec o = *this;
    o.IsRequired = true;
    return o;
}

OptionSpec OptionSpec::Reads() const
{
    OptionSpec o = *this;
    o.Role = FileRole::Input;
    return o;
}

OptionSpec OptionSpec::Writes() const
{
    OptionSpec o = *this;
    o.Role = FileRole::Output;
    return o;
}

// This only records the bounds; nothing in this file checks a value against them.
OptionSpec OptionSpec::Number(int min, int max) const
{
    OptionSpec o = *this;
    o.NumberMin = min;
    o.NumberMax = max;
    return o;
}

ArgumentSpec ArgumentSpec::Reads() const
{
    ArgumentSpec a = *this;
    a.Role = FileRole::Input;
    return a;
}

// Flag leaves ValueName at the spec's default, and Value builds on Flag only to add one.
OptionSpec Flag(std::string name, std::string help)
{
    OptionSpec o;
    o.Name = std::move(name);
    o.Help = std::move(help);
    return o;
}

OptionSpec Value(std::string name, std::string valueName, std::string help)
{
    OptionSpec o = Flag(std::move(name), std::move(help));
    o.ValueName = std::move(valueName);
    return o;
}

ArgumentSpec Argument(std::string name, std::string what)
{
    ArgumentSpec a;
    a.Name = std::move(name);
    a.What = std::move(what);
    return a;
}

const std::vector<OptionSpec>& GlobalOptions()
{
    static const std::vector<OptionSpec> options = {
        Value("--log", "FILE", "append the log (paths found, settings, ports, job steps, errors) to FILE").Writes(),
        Flag("--verbose", "also write the log, with its debug messages, to standard error"),
    };
    return options;
}

const OptionSpec& VersionOption()
{
    static const OptionSpec option = Flag("--version", "print the program's name and version");
    return option;
}

// Only exact matches count, so "--help=x" and "-help" are not help words.
bool IsHelpWord(const std::string& word) { return word == "-h" || word == "--help"; }

}  // namespace mv::cli
