#pragma once
// What a command takes, as data: its arguments, its options with their value
// names and help, its summary and further help. The one parser (CommandLine.h)
// reads the words against it, the one help generator (HelpText.h) prints it,
// and the runner (RunCli.cpp) refuses an output that is one of the inputs.

#include <string>
#include <vector>

#include "cli/ExitStatus.h"

namespace mv::cli {

// What a file named on the command line is to the command.
enum class FileRole { None, Input, Output };

struct OptionDeclaration {
    std::string Name;       // "--band", "-o"
    std::string ValueName;  // "0|1", "FILE.dat"; empty for a flag
    std::string Help;       // may hold "\n" where a line must break
    bool IsRequired = false;
    FileRole Role = FileRole::None;
    // A whole number in NumberMin..NumberMax when NumberMax >= NumberMin.
    int NumberMin = 0;
    int NumberMax = -1;

    bool TakesValue() const { return !ValueName.empty(); }
    bool IsNumber() const { return NumberMax >= NumberMin; }
    OptionDeclaration Require() const;
    OptionDeclaration Reads() const;
    OptionDeclaration Writes() const;
    OptionDeclaration Number(int min, int max) const;
};

struct ArgumentDeclaration {
    std::string Name;  // "FILE.dat"
    std::string What;  // "the data file": its help, and "the data file is missing"
    FileRole Role = FileRole::None;

    ArgumentDeclaration Reads() const;
};

OptionDeclaration Flag(std::string name, std::string help);
OptionDeclaration Value(std::string name, std::string valueName, std::string help);
ArgumentDeclaration Argument(std::string name, std::string what);

struct CommandDeclaration {
    std::string Name;
    std::string Summary;  // one line, lower case, no full stop
    std::vector<ArgumentDeclaration> Arguments;  // each one is required
    std::vector<OptionDeclaration> Options;
    std::vector<std::string> Paragraphs;  // further help, each wrapped on its own
    // The exit status of a failure the runner finds (standard output, an output
    // that is an input): 1, but 2 for diff, whose 1 means "they differ".
    int TroubleStatus = ExitStatus::Failed;
};

// The options every command takes (--log FILE, --verbose), declared once.
const std::vector<OptionDeclaration>& GlobalOptions();
// --version, before any command.
const OptionDeclaration& VersionOption();
// -h and --help, answered by the runner for every command.
bool IsHelpWord(const std::string& word);

}  // namespace mv::cli
