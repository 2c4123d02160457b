#include <algorithm>
#include <ostream>

#include "cli/Command.h"
#include "platform/LogCategories.h"
#include "platform/Logging.h"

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
    out << "\nOptions of every command:\n"
        << "  --log FILE  append the log (paths found, settings, ports, job steps, errors) to FILE\n"
        << "  --verbose   also write the log, with its debug messages, to stderr\n"
        << "  read, write and radio-info take --trace FILE: every frame sent and reply received.\n";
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

// Logging for the length of one run of the tool.
class LogSession {
public:
    LogSession() = default;
    LogSession(const LogSession&) = delete;
    LogSession& operator=(const LogSession&) = delete;
    bool Start(const LogOptions& options, std::string& error)
    {
        started_ = true;
        return StartLogging(options, error);
    }
    ~LogSession()
    {
        if (started_) StopLogging();
    }

private:
    bool started_ = false;
};

void LogEnvironment(const Environment& env)
{
    qCInfo(lcStartUp).noquote() << "program folder" << QString::fromStdString(env.Paths.ProgramFolder);
    qCInfo(lcStartUp).noquote() << "templates" << QString::fromStdString(env.Paths.InitFolder);
    qCInfo(lcStartUp).noquote() << "version list" << QString::fromStdString(env.Paths.VersionListFile);
    qCInfo(lcSettings).noquote() << "settings file" << QString::fromStdString(env.Paths.SettingsFile)
                                 << "language" << env.LanguageIndex;
}

int RunCommandLine(const Args& args, const Environment& env, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace

int RunCli(const Args& given, const Environment& env, std::istream& in, std::ostream& out, std::ostream& err)
{
    Args args = given;
    LogOptions logOptions;
    std::string error;
    if (!TakeLogOptions(args, logOptions, error)) {
        err << ProgramName << ": " << error << "\n";
        return ExitStatus::Usage;
    }
    // Always through the handler: without --log and --verbose the program's info
    // messages go nowhere, as before.
    LogSession log;
    if (!log.Start(logOptions, error)) {
        err << ProgramName << ": " << error << "\n";
        return ExitStatus::Failed;
    }
    LogEnvironment(env);
    const int code = RunCommandLine(args, env, in, out, err);
    if (!args.empty()) qCInfo(lcStartUp).noquote() << QString::fromStdString(args.front()) << "ended with" << code;
    return code;
}

namespace {

int RunCommandLine(const Args& args, const Environment& env, std::istream& in, std::ostream& out, std::ostream& err)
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

}  // namespace
}  // namespace mv::cli
