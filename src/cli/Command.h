#pragma once
// The command-line tool's commands.
//
// Each command is one small unit in its own file: a class with
// Execute(args, in, out, err) and a factory registered in CommandTable.cpp.
// Commands get what they need from the Environment at construction, so tests
// run them in process with string streams and a temporary installation.

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "core/app/InstallPaths.h"

namespace mv::cli {

// Exit codes of every command (the same values as CodecCommandSupport.h's).
namespace ExitStatus {
inline constexpr int Ok = 0;
inline constexpr int Failed = 1;  // refused or failed; the message is on stderr
inline constexpr int Usage = 2;   // wrong arguments
}  // namespace ExitStatus

struct Environment {
    InstallPaths Paths;     // templates, version list, settings
    int LanguageIndex = 1;  // language of the system's messages
    std::string Today;      // "YYYYMMDD" for new documents
    std::string BackupFolder;  // where reads keep backups; empty: the user's data folder
};

using Args = std::vector<std::string>;

class Command {
public:
    virtual ~Command() = default;
    // args are the words after the command's name.
    virtual int Execute(const Args& args, std::istream& in, std::ostream& out, std::ostream& err) = 0;
};

struct CommandEntry {
    const char* Name;
    const char* Usage;    // one line: "new [--band 0|1] -o FILE.dat"
    const char* Summary;  // one line for the overview
    // Further lines for "<command> --help" (may be empty); nullptr when the command
    // answers --help itself.
    const char* Help;
    std::unique_ptr<Command> (*Make)(const Environment& env);
};

// Every command, in the order the overview lists them.
const std::vector<CommandEntry>& CommandTable();

// A command written as a plain function run(args, out, err).
using CommandFunction = int (*)(const Args& args, std::ostream& out, std::ostream& err);
template <CommandFunction Run>
std::unique_ptr<Command> MakeFunctionCommand(const Environment& /*env*/)
{
    struct FunctionCommand : Command {
        int Execute(const Args& args, std::istream& /*in*/, std::ostream& out, std::ostream& err) override
        {
            return Run(args, out, err);
        }
    };
    return std::make_unique<FunctionCommand>();
}

// The whole tool: args are the words after the program's name.
int RunCli(const Args& args, const Environment& env, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace mv::cli
