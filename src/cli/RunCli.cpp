#include <algorithm>
#include <ostream>

#include "Command.h"

namespace mv::cli {

namespace {

constexpr const char* ProgramName = "mv8273-cli";

void PrintOverview(std::ostream& out)
{
    out << "Usage: " << ProgramName << " COMMAND [ARGS...]\n"
        << "       " << ProgramName << " COMMAND --help\n"
        << "       " << ProgramName << " --help | --version\n\n"
        << "The command-line tool of the MV-8273 programming software.\n\nCommands:\n";
    std::size_t width = 0;
    for (const auto& c : CommandTable()) width = std::max(width, std::string(c.Usage).size());
    for (const auto& c : CommandTable()) {
        const std::string usage = c.Usage;
        out << "  " << usage << std::string(width - usage.size() + 2, ' ') << c.Summary << '\n';
    }
    out << "\nExit status: 0 done, 1 refused or failed (the message is on stderr), 2 wrong arguments,\n"
        << "130 stopped by Ctrl+C (a job ends cleanly and says what the radio holds).\n"
        << "Questions the desktop program would ask are answered No (or Cancel).\n";
}

void PrintCommandHelp(const CommandEntry& c, std::ostream& out)
{
    out << "Usage: " << ProgramName << ' ' << c.Usage << "\n" << c.Summary << ".\n";
    if (c.Help != nullptr && *c.Help != '\0') out << '\n' << c.Help;
}

const CommandEntry* FindCommand(const std::string& name)
{
    for (const auto& c : CommandTable())
        if (name == c.Name) return &c;
    return nullptr;
}

bool AsksForHelp(const Args& args)
{
    for (const auto& a : args) {
        if (a == "--") return false;
        if (a == "--help" || a == "-h") return true;
    }
    return false;
}

}  // namespace

int RunCli(const Args& args, const Environment& env, std::istream& in, std::ostream& out, std::ostream& err)
{
    if (args.empty()) {
        PrintOverview(err);
        return ExitStatus::Usage;
    }
    const std::string& first = args.front();
    if (first == "--help" || first == "-h") {
        PrintOverview(out);
        return ExitStatus::Ok;
    }
    if (first == "--version") {
        out << ProgramName << ' ' << MV_VERSION_STRING << '\n';
        return ExitStatus::Ok;
    }
    if (first == "help") {
        if (args.size() == 1) {
            PrintOverview(out);
            return ExitStatus::Ok;
        }
        if (const CommandEntry* c = FindCommand(args[1])) {
            PrintCommandHelp(*c, out);
            return ExitStatus::Ok;
        }
        err << ProgramName << ": unknown command '" << args[1] << "'\n";
        return ExitStatus::Usage;
    }
    const CommandEntry* command = FindCommand(first);
    if (command == nullptr) {
        err << ProgramName << ": unknown command '" << first << "' (see " << ProgramName << " --help)\n";
        return ExitStatus::Usage;
    }
    const Args rest(args.begin() + 1, args.end());
    if (command->Help != nullptr && AsksForHelp(rest)) {
        PrintCommandHelp(*command, out);
        return ExitStatus::Ok;
    }
    return command->Make(env)->Execute(rest, in, out, err);
}

}  // namespace mv::cli
