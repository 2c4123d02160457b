#pragma once
// The one parser of the command line: "--name value", "--name=value", "-o value",
// flags, arguments, and "--" to end the options; -h and --help anywhere before
// "--" ask for the command's help. The words are read against the command's
// declaration (CommandDeclaration.h) and the options of every command.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cli/CommandDeclaration.h"

namespace mv::cli {

using Args = std::vector<std::string>;

struct ParsedArgs {
    std::map<std::string, std::string> Values;  // option name as declared -> its value
    std::set<std::string> Flags;
    std::vector<std::string> Positionals;
    bool Help = false;  // -h or --help: the rest does not matter
    std::string Error;  // empty when the words were understood

    bool Has(const std::string& name) const { return Values.count(name) != 0 || Flags.count(name) != 0; }
    // The value of an option, when it was given.
    std::optional<std::string> Get(const std::string& name) const;
    // An option declared with Number(): its value, fallback when it was not given.
    int Number(const std::string& name, int fallback) const;
};

// Reads args (the words after the command's name) against declaration and the options
// of every command. Arguments and required options are checked; a value's own
// meaning (a band, a format) is the command's to check.
ParsedArgs ParseCommandLine(const CommandDeclaration& declaration, const Args& args);

// The words before the command's name: the options of every command, --help and
// --version. Stops at the first argument; commandAt is its index (args.size()
// when there is none).
ParsedArgs ParseLeadingOptions(const Args& args, std::size_t& commandAt);

}  // namespace mv::cli
