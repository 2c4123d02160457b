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

#include "app/InstallPaths.h"

namespace mv::cli {

// Exit codes of every command.
constexpr int ExitOk = 0;
constexpr int ExitFailed = 1;  // the operation was refused or failed; the message is on stderr
constexpr int ExitUsage = 2;   // wrong arguments

struct Environment {
    InstallPaths Paths;     // templates, version list, settings
    int LanguageIndex = 1;  // language of the system's messages
    std::string Today;      // "YYYYMMDD" for new documents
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
    const char* Help;     // further lines for "<command> --help" (may be empty)
    std::unique_ptr<Command> (*Make)(const Environment& env);
};

// Every command, in the order the overview lists them.
const std::vector<CommandEntry>& CommandTable();

// The whole tool: args are the words after the program's name.
int RunCli(const Args& args, const Environment& env, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace mv::cli
