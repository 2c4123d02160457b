/*
 * Parses command words against a CommandDeclaration together with the global options. ParseWords
 * does the word-by-word reading for both ParseCommandLine, which reads the words after a command's
 * name, and ParseLeadingOptions, which reads those before it and stops at the first argument.
 * Errors are collected, keeping only the first, so a later --help still takes effect.
 * ParseCommandLine counts arguments and checks required options only when there is neither help
 * nor an error.
 */
#include "cli/CommandLine.h"

#include <charconv>

#include "core/base/NumberText.h"

namespace mv::cli {

namespace {

const OptionDeclaration* FindOption(const std::vector<const OptionDeclaration*>& options, const std::string& name)
{
    for (const OptionDeclaration* o : options)
        if (o->Name == name) return o;
    return nullptr;
}

std::optional<int> WholeNumber(const std::string& text)
{
    int n = 0;
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, n);
    // from_chars accepts "-3" but not "+3", and a number outside the int range fails, so both give
    // nothing.
    if (text.empty() || r.ec != std::errc() || r.ptr != end) return std::nullopt;
    return n;
}

// Reads the options among args; the first error is kept and the rest still
// read, so that a later --help is seen. With stopAtArgument the reading ends
// at the first argument, whose index goes to stoppedAt.
ParsedArgs ParseWords(const std::vector<const OptionDeclaration*>& options, const Args& args, bool stopAtArgument,
                      std::size_t* stoppedAt)
{
    ParsedArgs parsed;
    const auto fail = [&parsed](const std::string& error) {
        if (parsed.Error.empty()) parsed.Error = error;
    };
    bool optionsEnded = false;
    std::size_t i = 0;
    for (; i < args.size(); ++i) {
        const std::string& word = args[i];
        if (optionsEnded || word.size() < 2 || word[0] != '-') {
            // After "--" the next word also stops the reading here, so stoppedAt points at that
            // word.
            if (stopAtArgument) break;
            parsed.Positionals.push_back(word);
            continue;
        }
        if (word == "--") {
            optionsEnded = true;
            continue;
        }
        if (IsHelpWord(word)) {
            parsed.Help = true;
            continue;
        }
        std::string name = word;
        std::optional<std::string> inlineValue;
        // Only words starting with "--" split at "="; "-o=x" is looked up whole and is unknown.
        if (const auto eq = word.find('='); word.rfind("--", 0) == 0 && eq != std::string::npos) {
            name = word.substr(0, eq);
            inlineValue = word.substr(eq + 1);
        }
        const OptionDeclaration* option = FindOption(options, name);
        if (option == nullptr) {
            fail("unknown option " + name);
            continue;
        }
        if (!option->TakesValue()) {
            // The flag is still recorded, but the error means the command line fails.
            if (inlineValue) fail(name + " takes no value");
            parsed.Flags.insert(name);
            continue;
        }
        std::string value;
        if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < args.size()) {
            // The next word is consumed as the value even when it starts with "-", so it is never
            // read as an option itself.
            value = args[++i];
        } else {
            fail(name + " needs a value");
            continue;
        }
        // The check comes after the value is consumed, so a repeated option's value is not taken
        // as a positional.
        if (parsed.Values.count(name) != 0) {
            fail(name + " is given twice");
            continue;
        }
        if (option->IsNumber()) {
            const auto n = WholeNumber(value);
            // A bad number only sets the error; the text is still stored below.
            if (!n || *n < option->NumberMin || *n > option->NumberMax)
                fail(name + " needs a number " + FormatInteger(option->NumberMin) + ".." +
                     FormatInteger(option->NumberMax));
        }
        parsed.Values[name] = value;
    }
    // i is the index of the first argument, or args.size() when none came.
    if (stoppedAt) *stoppedAt = i;
    return parsed;
}

}  // namespace

std::optional<std::string> ParsedArgs::Get(const std::string& name) const
{
    const auto it = Values.find(name);
    if (it == Values.end()) return std::nullopt;
    return it->second;
}

int ParsedArgs::Number(const std::string& name, int fallback) const
{
    const auto it = Values.find(name);
    if (it == Values.end()) return fallback;
    // A stored value that is not a whole number gives the fallback.
    return WholeNumber(it->second).value_or(fallback);
}

ParsedArgs ParseCommandLine(const CommandDeclaration& declaration, const Args& args)
{
    std::vector<const OptionDeclaration*> options;
    for (const OptionDeclaration& o : declaration.Options) options.push_back(&o);
    // The global options come after the command's own, and FindOption returns the first match, so
    // a command's option of the same name is the one used.
    for (const OptionDeclaration& o : GlobalOptions()) options.push_back(&o);
    ParsedArgs parsed = ParseWords(options, args, false, nullptr);
    // Help comes before any error or argument count, so "COMMAND --bogus --help" shows the help.
    if (parsed.Help || !parsed.Error.empty()) return parsed;

    const std::size_t expected = declaration.Arguments.size();
    if (parsed.Positionals.size() < expected) {
        // With two arguments declared and one given, the error names the second: "<its What> is
        // missing".
        parsed.Error = declaration.Arguments[parsed.Positionals.size()].What + " is missing";
        return parsed;
    }
    if (parsed.Positionals.size() > expected) {
        parsed.Error = "unexpected argument " + parsed.Positionals[expected];
        return parsed;
    }
    for (const OptionDeclaration& o : declaration.Options)
        if (o.IsRequired && !parsed.Has(o.Name)) {
            // A value option is named with its value name, e.g. "--band 0|1 is missing".
            parsed.Error = o.Name + (o.TakesValue() ? " " + o.ValueName : std::string()) + " is missing";
            return parsed;
        }
    return parsed;
}

ParsedArgs ParseLeadingOptions(const Args& args, std::size_t& commandAt)
{
    // --version is known only here, before the command name; after it, it is an unknown option
    // unless the command declares it.
    std::vector<const OptionDeclaration*> options{&VersionOption()};
    for (const OptionDeclaration& o : GlobalOptions()) options.push_back(&o);
    return ParseWords(options, args, true, &commandAt);
}

}  // namespace mv::cli
