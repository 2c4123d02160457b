// The runner: the words before the command, the command's own words through the
// one parser, help from the declarations, the log, and the checks every command
// shares (an output that is an input, standard output).

#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>
#include <system_error>
#include <utility>

#include "cli/Command.h"
#include "cli/HelpText.h"
#include "cli/StandardOutput.h"
#include "platform/LogCategories.h"
#include "platform/Logging.h"

namespace mv::cli {

namespace {

// Logging for the length of one command.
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
    ~LogSession() { (void)Stop(nullptr); }
    // Puts the log file in place; false with a message when it could not be written.
    bool Stop(std::string* error)
    {
        if (!started_) return true;
        started_ = false;
        return StopLogging(error);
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

// Standard output after the work: everything must have gone out. who is
// "mv8273-cli" or "mv8273-cli COMMAND".
int FinishOutput(std::ostream& out, std::ostream& err, const std::string& who, int code, int trouble)
{
    const std::string failure = OutputFailure(out);
    if (failure.empty()) return code;
    err << who << ": standard output: " << failure << "\n";
    return std::max(code, trouble);
}

bool SameFile(const std::string& a, const std::string& b)
{
    // Follows links and compares the device and inode: another name, a hard link
    // and a symbolic link are all the same file.
    std::error_code ec;
    const bool same = std::filesystem::equivalent(a, b, ec);
    return !ec && same;
}

// The first output named on the command line that is one of its inputs, with
// that input. "-" (standard input) is no file.
std::optional<std::pair<std::string, std::string>> OutputThatIsAnInput(const CommandDeclaration& declaration,
                                                                      const ParsedArgs& parsed)
{
    std::vector<const OptionDeclaration*> options;
    for (const OptionDeclaration& o : declaration.Options) options.push_back(&o);
    for (const OptionDeclaration& o : GlobalOptions()) options.push_back(&o);
    std::vector<std::string> inputs, outputs;
    for (std::size_t i = 0; i < declaration.Arguments.size() && i < parsed.Positionals.size(); ++i)
        if (declaration.Arguments[i].Role == FileRole::Input && parsed.Positionals[i] != "-")
            inputs.push_back(parsed.Positionals[i]);
    for (const OptionDeclaration* o : options) {
        const auto value = parsed.Get(o->Name);
        if (!value || value->empty()) continue;
        if (o->Role == FileRole::Input && *value != "-") inputs.push_back(*value);
        if (o->Role == FileRole::Output) outputs.push_back(*value);
    }
    for (const std::string& output : outputs)
        for (const std::string& input : inputs)
            if (SameFile(output, input)) return std::make_pair(output, input);
    return std::nullopt;
}

std::vector<const CommandDeclaration*> CommandDeclarations()
{
    std::vector<const CommandDeclaration*> declarations;
    for (const CommandEntry& c : CommandTable()) declarations.push_back(&c.Declaration);
    return declarations;
}

int RunHelpCommand(const Args& rest, std::ostream& out, std::ostream& err)
{
    const std::string who = std::string(ProgramName) + " help";
    if (rest.empty()) {
        out << OverviewHelp(CommandDeclarations(), OutputWidth(out));
        return FinishOutput(out, err, who, ExitStatus::Ok, ExitStatus::Failed);
    }
    const CommandEntry* command = rest.size() == 1 ? FindCommand(rest.front()) : nullptr;
    if (command == nullptr) {
        err << who << ": " << (rest.size() == 1 ? "unknown command '" + rest.front() + "'" : "give one command")
            << "\nUsage: " << ProgramName << " help [COMMAND]\n";
        return ExitStatus::Usage;
    }
    out << CommandHelp(command->Declaration, OutputWidth(out));
    return FinishOutput(out, err, who, ExitStatus::Ok, ExitStatus::Failed);
}

}  // namespace

int CommandCall::Fail(const std::string& message) const
{
    Message() << message << "\n";
    return Declaration.TroubleStatus;
}

int CommandCall::UsageError(const std::string& problem) const
{
    Message() << problem << "\n" << Usage();
    return ExitStatus::Usage;
}

std::ostream& CommandCall::Message() const { return Err << ProgramName << ' ' << Declaration.Name << ": "; }

std::string CommandCall::Usage() const { return UsageText(Declaration, ErrorWidth(Err)); }

const CommandEntry* FindCommand(const std::string& name)
{
    for (const CommandEntry& c : CommandTable())
        if (c.Declaration.Name == name) return &c;
    return nullptr;
}

int RunCommand(const CommandEntry& command, const Args& args, const Environment& env, std::istream& in,
               std::ostream& out, std::ostream& err)
{
    const CommandDeclaration& declaration = command.Declaration;
    const std::string who = std::string(ProgramName) + " " + declaration.Name;
    const ParsedArgs parsed = ParseCommandLine(declaration, args);
    const CommandCall call{declaration, parsed, env, in, out, err};
    if (parsed.Help) {
        out << CommandHelp(declaration, OutputWidth(out));
        return FinishOutput(out, err, who, ExitStatus::Ok, declaration.TroubleStatus);
    }
    if (!parsed.Error.empty()) return call.UsageError(parsed.Error);
    if (parsed.Has("--log") && parsed.Values.at("--log").empty()) return call.UsageError("--log needs a file name");
    // Before anything is written: "export a.dat -o a.dat" would replace the data file with its own table.
    if (const auto same = OutputThatIsAnInput(declaration, parsed))
        return call.Fail("refused: the output " + same->first + " is the same file as the input " + same->second);

    // Always through the handler: without --log and --verbose the program's info
    // messages go nowhere.
    LogSession log;
    std::string error;
    if (!log.Start({parsed.Get("--log").value_or(std::string()), parsed.Has("--verbose")}, error))
        return call.Fail(error);
    LogEnvironment(env);
    int code = command.Run(call);
    qCInfo(lcStartUp).noquote() << QString::fromStdString(declaration.Name) << "ended with" << code;
    if (!log.Stop(&error)) {
        call.Fail(error);
        if (code == ExitStatus::Ok) code = declaration.TroubleStatus;
    }
    return FinishOutput(out, err, who, code, declaration.TroubleStatus);
}

int RunCommand(const std::string& name, const Args& args, const Environment& env, std::istream& in,
               std::ostream& out, std::ostream& err)
{
    return RunCommand(*FindCommand(name), args, env, in, out, err);
}

int RunCli(const Args& args, const Environment& env, std::istream& in, std::ostream& out, std::ostream& err)
{
    std::size_t at = 0;
    const ParsedArgs leading = ParseLeadingOptions(args, at);
    if (leading.Help) {
        out << OverviewHelp(CommandDeclarations(), OutputWidth(out));
        return FinishOutput(out, err, ProgramName, ExitStatus::Ok, ExitStatus::Failed);
    }
    if (!leading.Error.empty()) {
        err << ProgramName << ": " << leading.Error << " (see " << ProgramName << " --help)\n";
        return ExitStatus::Usage;
    }
    if (leading.Has(VersionOption().Name)) {
        out << ProgramName << ' ' << MV_VERSION_STRING << '\n';
        return FinishOutput(out, err, ProgramName, ExitStatus::Ok, ExitStatus::Failed);
    }
    if (at == args.size()) {
        err << OverviewHelp(CommandDeclarations(), ErrorWidth(err));
        return ExitStatus::Usage;
    }
    const std::string& name = args[at];
    const Args after(args.begin() + static_cast<std::ptrdiff_t>(at) + 1, args.end());
    if (name == "help") return RunHelpCommand(after, out, err);
    // The options of every command may come before its name: they go with its own words.
    Args rest;
    for (std::size_t i = 0; i < at; ++i)
        if (args[i] != "--") rest.push_back(args[i]);
    rest.insert(rest.end(), after.begin(), after.end());
    const CommandEntry* command = FindCommand(name);
    if (command == nullptr) {
        err << ProgramName << ": unknown command '" << name << "' (see " << ProgramName << " --help)\n";
        return ExitStatus::Usage;
    }
    return RunCommand(*command, rest, env, in, out, err);
}

}  // namespace mv::cli
