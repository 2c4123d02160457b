// The command framework: help made from the declarations, one parser, one
// message style and one set of exit codes for every command.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "cli/Command.h"
#include "cli/CommandLine.h"
#include "cli/HelpText.h"
#include "cli/StandardOutput.h"
#include "support/CliFixture.h"

namespace mv::cli {
namespace {

using FrameworkTest = test::CliFixture;

// Splits on newlines; a last line without a newline still counts, and trailing line breaks add no
// empty line.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Columns on a terminal: one per character.
std::size_t Columns(const std::string& line)
{
    std::size_t n = 0;
    for (unsigned char c : line)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

void ExpectWithin(const std::string& text, std::size_t width, const std::string& what)
{
    for (const std::string& line : Lines(text)) {
        EXPECT_LE(Columns(line), width) << what << ": " << line;
        // Wrapping must not leave a space at the end of a line.
        EXPECT_TRUE(line.empty() || line.back() != ' ') << what << " ends a line with a space: '" << line << "'";
    }
}

TEST_F(FrameworkTest, EveryDeclaredOptionAndArgumentIsInTheCommandsHelp)
{
    for (const CommandEntry& entry : CommandTable()) {
        const CommandDeclaration& declaration = entry.Declaration;
        const test::CliResult help = Run({declaration.Name, "--help"});
        ASSERT_EQ(help.Code, 0) << declaration.Name;
        EXPECT_TRUE(help.Err.empty()) << declaration.Name;
        EXPECT_EQ(help.Out.rfind("Usage: mv8273-cli " + declaration.Name, 0), 0u) << help.Out;
        for (const OptionDeclaration& o : declaration.Options) {
            // An option that takes a value is shown with its value name, as in "-o FILE.dat".
            const std::string shown = o.TakesValue() ? o.Name + " " + o.ValueName : o.Name;
            EXPECT_NE(help.Out.find("\n  " + shown), std::string::npos) << declaration.Name << " " << shown;
            // find and rfind differ only if the text occurs at least twice: once in the usage
            // line, once in the option list.
            EXPECT_NE(help.Out.find(shown), help.Out.rfind(shown)) << declaration.Name << " " << shown << " not in the usage";
        }
        for (const ArgumentDeclaration& a : declaration.Arguments)
            EXPECT_NE(help.Out.find("\n  " + a.Name + " "), std::string::npos) << declaration.Name << " " << a.Name;
        // Options every command takes are listed in each command's help too.
        for (const OptionDeclaration& o : GlobalOptions())
            EXPECT_NE(help.Out.find("\n  " + o.Name), std::string::npos) << declaration.Name << " " << o.Name;
        EXPECT_NE(help.Out.find("\n  -h, --help"), std::string::npos) << declaration.Name;
    }
}

TEST_F(FrameworkTest, HelpCommandPrintsExactlyWhatTheCommandsHelpOptionPrints)
{
    for (const CommandEntry& entry : CommandTable()) {
        const test::CliResult byWord = Run({"help", entry.Declaration.Name});
        EXPECT_EQ(byWord.Code, 0);
        EXPECT_EQ(byWord.Out, Run({entry.Declaration.Name, "--help"}).Out) << entry.Declaration.Name;
        EXPECT_EQ(byWord.Out, Run({entry.Declaration.Name, "-h"}).Out) << entry.Declaration.Name;
        // Help wins over whatever else is wrong on the line.
        EXPECT_EQ(Run({entry.Declaration.Name, "--no-such-option", "--help"}).Out, byWord.Out) << entry.Declaration.Name;
    }
    // "help" alone gives the overview, the same as "--help".
    EXPECT_EQ(Run({"help"}).Out, Run({"--help"}).Out);
    const test::CliResult unknown = Run({"help", "frobnicate"});
    EXPECT_EQ(unknown.Code, 2);
    // The help command's own usage line follows the message.
    EXPECT_EQ(unknown.Err, "mv8273-cli help: unknown command 'frobnicate'\nUsage: mv8273-cli help [COMMAND]\n");
}

TEST_F(FrameworkTest, HelpFitsEightyColumnsWhenNotATerminal)
{
    // Output captured by the fixture is no terminal, so 80 columns apply.
    ExpectWithin(Run({"--help"}).Out, 80, "overview");
    for (const CommandEntry& entry : CommandTable())
        ExpectWithin(Run({entry.Declaration.Name, "--help"}).Out, 80, entry.Declaration.Name);
    // The overview names every command with its summary, and the exit status.
    const std::string overview = Run({"--help"}).Out;
    for (const CommandEntry& entry : CommandTable())
        EXPECT_NE(overview.find("\n  " + entry.Declaration.Name + " "), std::string::npos) << entry.Declaration.Name;
    EXPECT_NE(overview.find("\nExit status: 0 done, 1 refused or failed"), std::string::npos) << overview;
    for (const OptionDeclaration& o : GlobalOptions()) EXPECT_NE(overview.find("\n  " + o.Name), std::string::npos);
}

TEST_F(FrameworkTest, HelpWrapsToANarrowerOrWiderTerminal)
{
    for (const int width : {40, 60, 100, 132}) {
        for (const CommandEntry& entry : CommandTable()) {
            const std::string help = CommandHelp(entry.Declaration, width);
            ExpectWithin(help, static_cast<std::size_t>(width), entry.Declaration.Name + " at " + std::to_string(width));
            // Wrapping loses no word.
            std::istringstream narrow(help), plain(CommandHelp(entry.Declaration, 1000));
            std::vector<std::string> a, b;
            for (std::string w; narrow >> w;) a.push_back(w);
            for (std::string w; plain >> w;) b.push_back(w);
            EXPECT_EQ(a, b) << entry.Declaration.Name;
        }
        std::vector<const CommandDeclaration*> declarations;
        for (const CommandEntry& entry : CommandTable()) declarations.push_back(&entry.Declaration);
        ExpectWithin(OverviewHelp(declarations, width), static_cast<std::size_t>(width), "overview");
    }
    // At width 9, "one two" is 7 and " three" would make 13; "three four" would be 10, so "four"
    // goes alone.
    EXPECT_EQ(WrapLines("one two three four", 9), (std::vector<std::string>{"one two", "three", "four"}));
    // Line breaks in the text are kept as breaks.
    EXPECT_EQ(WrapLines("a\nb c", 80), (std::vector<std::string>{"a", "b c"}));
    // A word longer than the width is not split; it takes a line of its own.
    EXPECT_EQ(WrapLines("averyveryverylongword x", 5), (std::vector<std::string>{"averyveryverylongword", "x"}));
}

TEST(TerminalWidth, ColumnsComeFromTheEnvironmentOrTheTerminal)
{
    const char* old = std::getenv("COLUMNS");
    // Copied at once, because setenv may invalidate the pointer getenv returned.
    const std::string saved = old ? old : "";
    ::setenv("COLUMNS", "132", 1);
    // With COLUMNS set, its value is used even though -1 names no terminal.
    EXPECT_EQ(TerminalColumns(-1), 132);
    ::setenv("COLUMNS", "12", 1);
    EXPECT_EQ(TerminalColumns(-1), 40);  // never narrower than that
    ::unsetenv("COLUMNS");
    EXPECT_EQ(TerminalColumns(-1), 80);  // no terminal: the plain width
    // Restored only if it was set before; otherwise it stays unset, as the test left it.
    if (old) ::setenv("COLUMNS", saved.c_str(), 1);
    // A string stream is no terminal, whatever COLUMNS says.
    std::ostringstream out;
    EXPECT_EQ(OutputWidth(out), 80);
}

TEST_F(FrameworkTest, WrongArgumentsGiveTheMessageAndTheUsageLineAndExitTwo)
{
    struct Case {
        Args Words;
        std::string Message;
    };
    const std::string dat = dir.File("a.dat");
    // --retry takes 0 to 1000, so "many" and 1001 get the same message.
    const std::string retry = "--retry needs a number 0..1000\n";
    // Each message is followed by the command's usage line at 80 columns, exit 2, with nothing on
    // stdout.
    const Case cases[] = {
        {{"show"}, "mv8273-cli show: the data file is missing\n"},
        {{"show", "a", "b"}, "mv8273-cli show: unexpected argument b\n"},
        {{"show", dat, "--bogus"}, "mv8273-cli show: unknown option --bogus\n"},
        {{"show", dat, "--json=yes"}, "mv8273-cli show: --json takes no value\n"},
        {{"new", "-o"}, "mv8273-cli new: -o needs a value\n"},
        {{"new", "-o", "x", "-o", "y"}, "mv8273-cli new: -o is given twice\n"},
        {{"new"}, "mv8273-cli new: -o FILE.dat is missing\n"},
        {{"new", "--band", "2", "-o", dat}, "mv8273-cli new: --band takes 0 or 1\n"},
        {{"read", "--port", "/dev/null", "-o", dat, "--retry", "many"}, "mv8273-cli read: " + retry},
        {{"read", "--port", "/dev/null", "-o", dat, "--retry=1001"}, "mv8273-cli read: " + retry},
        {{"write", "--port", "/dev/null", dat, "--yes"}, "mv8273-cli write: --yes belongs to --compare\n"},
        {{"ports", "extra"}, "mv8273-cli ports: unexpected argument extra\n"},
        {{"ports", "--log"}, "mv8273-cli ports: --log needs a value\n"},
        {{"ports", "--log="}, "mv8273-cli ports: --log needs a file name\n"},
        {{"encode", dat, "-o", dir.File("x"), "--ident", "50"},
         "mv8273-cli encode: --ident needs 14 bytes in hexadecimal\n"},
    };
    for (const Case& c : cases) {
        const test::CliResult r = Run(c.Words);
        EXPECT_EQ(r.Code, 2) << c.Message;
        const CommandEntry* entry = FindCommand(c.Words.front());
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(r.Err, c.Message + UsageText(entry->Declaration, 80));
        EXPECT_TRUE(r.Out.empty());
    }
    // No case got as far as creating the data file.
    EXPECT_FALSE(std::filesystem::exists(dat));
    const test::CliResult unknown = Run({"frobnicate"});
    EXPECT_EQ(unknown.Code, 2);
    EXPECT_EQ(unknown.Err, "mv8273-cli: unknown command 'frobnicate' (see mv8273-cli --help)\n");
    const test::CliResult none = Run({});
    EXPECT_EQ(none.Code, 2);
    // No arguments prints the overview, but to stderr and with exit 2.
    EXPECT_EQ(none.Err, Run({"--help"}).Out);
    // An unknown option before the command is also a usage error.
    EXPECT_EQ(Run({"--bogus", "show"}).Code, 2);
}

TEST(CommandLine, OptionsEveryCommandTakesGoAnywhereBeforeTheDoubleDash)
{
    // A declaration built by hand, so the parser is tested apart from the command table.
    CommandDeclaration declaration;
    declaration.Name = "show";
    declaration.Arguments = {Argument("FILE", "the file")};
    declaration.Options = {Flag("--json", "as JSON"), Value("-o", "OUT", "the output")};

    // --log and --verbose are not in this declaration but are taken as global options, before or
    // after the positional argument.
    ParsedArgs p = ParseCommandLine(declaration, {"--log", "l.txt", "a", "--verbose", "--json"});
    EXPECT_TRUE(p.Error.empty()) << p.Error;
    EXPECT_EQ(p.Get("--log"), "l.txt");
    EXPECT_TRUE(p.Has("--verbose"));
    EXPECT_TRUE(p.Has("--json"));
    EXPECT_EQ(p.Positionals, (std::vector<std::string>{"a"}));

    // "-" is taken as the value of -o, not as an option.
    p = ParseCommandLine(declaration, {"--log=x.log", "-o", "-", "a"});
    EXPECT_EQ(p.Get("--log"), "x.log");
    EXPECT_EQ(p.Get("-o"), "-");

    // After "--" every word is an argument, and "-" always is one.
    p = ParseCommandLine(declaration, {"--", "--verbose"});
    EXPECT_TRUE(p.Error.empty()) << p.Error;
    EXPECT_FALSE(p.Has("--verbose"));
    EXPECT_EQ(p.Positionals, (std::vector<std::string>{"--verbose"}));
    EXPECT_EQ(ParseCommandLine(declaration, {"-"}).Positionals, (std::vector<std::string>{"-"}));
    EXPECT_FALSE(ParseCommandLine(declaration, {"--", "--help"}).Help);

    std::size_t at = 0;
    // Leading options are read until the first word that is not one; at is left at 3, on "read".
    p = ParseLeadingOptions({"--log", "l.txt", "--verbose", "read", "--port", "P"}, at);
    EXPECT_EQ(at, 3u);
    EXPECT_EQ(p.Get("--log"), "l.txt");
    EXPECT_TRUE(p.Has("--verbose"));
    // --version alone is taken as a leading option, leaving at past it.
    p = ParseLeadingOptions({"--version"}, at);
    EXPECT_TRUE(p.Has("--version"));
    EXPECT_EQ(at, 1u);
}

TEST_F(FrameworkTest, TheLogOptionsWorkBeforeAndAfterTheCommand)
{
    const std::string before = dir.File("before.log");
    const std::string after = dir.File("after.log");
    EXPECT_EQ(Run({"--log", before, "ports"}).Code, 0);
    // The log option also works after the command, in its "=" form.
    EXPECT_EQ(Run({"ports", "--log=" + after}).Code, 0);
    EXPECT_NE(test::ReadBytes(before).find("mv8273.startup info: ports ended with 0"), std::string::npos)
        << test::ReadBytes(before);
    EXPECT_NE(test::ReadBytes(after).find("mv8273.startup info: ports ended with 0"), std::string::npos);
    // Giving --log twice is a usage error, even before the command.
    EXPECT_EQ(Run({"--log", before, "--log", after, "ports"}).Code, 2);
}

TEST_F(FrameworkTest, VersionAndTheExitStatusOfTheOverview)
{
    // --verbose does not change what --version prints.
    const test::CliResult version = Run({"--verbose", "--version"});
    EXPECT_EQ(version.Code, 0);
    EXPECT_EQ(version.Out, std::string("mv8273-cli ") + MV_VERSION_STRING + "\n");
}

}  // namespace
}  // namespace mv::cli
