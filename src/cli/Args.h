#pragma once
// A small argument parser for the commands: "--name value", "--name=value",
// "-o value", flags, positionals, and "--" to end the options.

#include <map>
#include <set>
#include <string>
#include <vector>

namespace mv::cli {

struct ParsedArgs {
    std::map<std::string, std::string> Values;  // option name as given in OptionNames -> value
    std::set<std::string> Flags;
    std::vector<std::string> Positionals;
    std::string Error;  // empty when the words were understood

    bool Has(const std::string& name) const { return Values.count(name) != 0 || Flags.count(name) != 0; }
};

struct OptionNames {
    std::vector<std::string> ValueOptions;  // e.g. {"--band", "-o"}
    std::vector<std::string> FlagOptions;   // e.g. {"--json"}
};

ParsedArgs ParseArgs(const std::vector<std::string>& args, const OptionNames& names);

}  // namespace mv::cli
