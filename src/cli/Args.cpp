/*
 * Sorts command words into positionals, flags and option values against two lists of names, and
 * returns at the first error. A word shorter than two characters or not starting with "-" is a
 * positional, so "-" alone is one, and after "--" every word is. Only words starting with "--"
 * split at "=", so "-o=x" is looked up whole as an option name.
 */
#include "cli/Args.h"

#include <algorithm>

namespace mv::cli {

namespace {
bool Contains(const std::vector<std::string>& list, const std::string& s)
{
    return std::find(list.begin(), list.end(), s) != list.end();
}
}  // namespace

ParsedArgs ParseArgs(const std::vector<std::string>& args, const OptionNames& names)
{
    ParsedArgs parsed;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        if (optionsEnded || word.size() < 2 || word[0] != '-') {
            parsed.Positionals.push_back(word);
            continue;
        }
        if (word == "--") {
            optionsEnded = true;
            continue;
        }
        std::string name = word;
        std::string inlineValue;
        bool hasInline = false;
        const std::size_t eq = word.find('=');
        if (word.rfind("--", 0) == 0 && eq != std::string::npos) {
            name = word.substr(0, eq);
            inlineValue = word.substr(eq + 1);
            hasInline = true;
        }
        // A flag written with "=value" does not match here; unless the same name is also a value
        // option, it ends as "unknown option" with the whole word.
        if (Contains(names.FlagOptions, name) && !hasInline) {
            parsed.Flags.insert(name);
        } else if (Contains(names.ValueOptions, name)) {
            // A repeated value option is an error, while a repeated flag just lands in the set
            // again.
            if (parsed.Values.count(name) != 0) {
                parsed.Error = "option " + name + " given twice";
                return parsed;
            }
            if (hasInline) {
                parsed.Values[name] = inlineValue;
            } else if (i + 1 < args.size()) {
                // The next word is taken as the value even when it starts with "-": "--band
                // --json" sets band to "--json".
                parsed.Values[name] = args[++i];
            } else {
                parsed.Error = "option " + name + " needs a value";
                return parsed;
            }
        } else {
            parsed.Error = "unknown option " + word;
            return parsed;
        }
    }
    return parsed;
}

}  // namespace mv::cli
