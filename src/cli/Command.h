#pragma once
// The command-line tool's commands.
//
// Each command is one small unit in its own file: its declaration (arguments,
// options, help: CommandDeclaration.h) and a function that runs it on the parsed words,
// registered in CommandTable.cpp. The runner parses, answers --help, refuses an
// output that is one of the inputs, keeps the log and checks standard output,
// the same way for every command. Commands get what they need from the
// Environment, so tests run them in process with string streams and a
// temporary installation.

#include <iosfwd>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/CommandDeclaration.h"
#include "cli/ExitStatus.h"
#include "core/app/InstallPaths.h"

namespace mv::cli {

struct Environment {
    InstallPaths Paths;     // templates, version list, settings
    int LanguageIndex = 1;  // language of the system's messages
    std::string Today;      // "YYYYMMDD" for new documents
    std::string BackupFolder;  // where reads keep backups; empty: the user's data folder
    std::string UserPlansFolder;  // the user's own channel plans; empty: none
};

// One run of a command: its parsed words, the environment and the streams.
struct CommandCall {
    const CommandDeclaration& Declaration;
    const ParsedArgs& Parsed;
    const Environment& Env;
    std::istream& In;
    std::ostream& Out;  // standard output: checked by the runner after the command
    std::ostream& Err;

    // "mv8273-cli COMMAND: message" on the error stream; returns the command's
    // failure status (1).
    int Fail(const std::string& message) const;
    // The same and the command's usage line, for wrong arguments; returns 2.
    int UsageError(const std::string& problem) const;
    // The error stream after "mv8273-cli COMMAND: ", for a message built in pieces.
    std::ostream& Message() const;
    // "Usage: mv8273-cli COMMAND ...\n" as the error stream shows it.
    std::string Usage() const;
};

using CommandRun = int (*)(const CommandCall& call);

struct CommandEntry {
    CommandDeclaration Declaration;
    CommandRun Run;
};

// Every command, in the order the overview lists them.
const std::vector<CommandEntry>& CommandTable();
// The command of this name; null when there is none.
const CommandEntry* FindCommand(const std::string& name);

// Runs one command: args are the words after its name.
int RunCommand(const CommandEntry& command, const Args& args, const Environment& env, std::istream& in,
               std::ostream& out, std::ostream& err);
// The same for the command of this name (which must exist).
int RunCommand(const std::string& name, const Args& args, const Environment& env, std::istream& in,
               std::ostream& out, std::ostream& err);

// The whole tool: args are the words after the program's name.
int RunCli(const Args& args, const Environment& env, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace mv::cli
