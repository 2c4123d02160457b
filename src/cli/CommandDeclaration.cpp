/*
 * Builds declarations as values: each modifier returns a changed copy, so calls chain, as in
 * Value("--log", "FILE", ...).Writes(), and the original is left as it was.
 */
#include "cli/CommandDeclaration.h"

#include <utility>

namespace mv::cli {

OptionDeclaration OptionDeclaration::Require() const
{
    OptionDeclaration o = *this;
    o.IsRequired = true;
    return o;
}

OptionDeclaration OptionDeclaration::Reads() const
{
    OptionDeclaration o = *this;
    o.Role = FileRole::Input;
    return o;
}

OptionDeclaration OptionDeclaration::Writes() const
{
    OptionDeclaration o = *this;
    o.Role = FileRole::Output;
    return o;
}

// Passing min greater than max leaves IsNumber false, so the option is then not checked as a
// number.
OptionDeclaration OptionDeclaration::Number(int min, int max) const
{
    OptionDeclaration o = *this;
    o.NumberMin = min;
    o.NumberMax = max;
    return o;
}

ArgumentDeclaration ArgumentDeclaration::Reads() const
{
    ArgumentDeclaration a = *this;
    a.Role = FileRole::Input;
    return a;
}

OptionDeclaration Flag(std::string name, std::string help)
{
    OptionDeclaration o;
    o.Name = std::move(name);
    o.Help = std::move(help);
    return o;
}

// A value option differs from a flag only by a non-empty ValueName, which is what TakesValue
// tests; an empty valueName makes a flag.
OptionDeclaration Value(std::string name, std::string valueName, std::string help)
{
    OptionDeclaration o = Flag(std::move(name), std::move(help));
    o.ValueName = std::move(valueName);
    return o;
}

ArgumentDeclaration Argument(std::string name, std::string what)
{
    ArgumentDeclaration a;
    a.Name = std::move(name);
    a.What = std::move(what);
    return a;
}

const std::vector<OptionDeclaration>& GlobalOptions()
{
    // Built once on the first call. --log is marked as an output, so the output-is-an-input
    // refusal covers the log file too.
    static const std::vector<OptionDeclaration> options = {
        Value("--log", "FILE", "append the log (paths found, settings, ports, job steps, errors) to FILE").Writes(),
        Flag("--verbose", "also write the log, with its debug messages, to standard error"),
    };
    return options;
}

const OptionDeclaration& VersionOption()
{
    static const OptionDeclaration option = Flag("--version", "print the program's name and version");
    return option;
}

// Only these two spellings; "-help" is not one.
bool IsHelpWord(const std::string& word) { return word == "-h" || word == "--help"; }

}  // namespace mv::cli
