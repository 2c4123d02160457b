/*
 * Builds every help text from the command declarations: wrapped usage lines, a command's help
 * (summary, paragraphs, arguments and options) and the overview of all commands. Each section is a
 * list of rows, a left text paired with its help. One help column is chosen across all the
 * sections of a page so that they align, and help wraps word by word into the space right of it.
 * Widths are counted in columns, one per UTF-8 character, not in bytes.
 */
#include "cli/HelpText.h"

#include <algorithm>

namespace mv::cli {

namespace {

// Columns a text takes on a terminal: one per character (UTF-8).
std::size_t Columns(const std::string& text)
{
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so a two-byte "é" counts
    // as one column.
    std::size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

struct Row {
    std::string Left;  // "--band 0|1"
    std::string Help;
};

// Beyond this the name of an option stands on a line of its own, its help below.
constexpr std::size_t MaxLeftColumns = 22;
// Help narrower than this goes below the name, indented a little.
constexpr std::size_t MinHelpColumns = 24;

std::size_t HelpColumnFor(const std::vector<std::vector<Row>>& sections, int width)
{
    std::size_t left = 0;
    for (const auto& rows : sections)
        for (const Row& r : rows)
            if (Columns(r.Left) <= MaxLeftColumns) left = std::max(left, Columns(r.Left));
    // Two columns of indent, the widest left text, then a gap of two: a widest left text of 10
    // columns puts the help at column 14.
    const std::size_t column = 2 + left + 2;
    // When fewer than MinHelpColumns would remain, all help starts at column 8. At width 80 this
    // happens once the column passes 56.
    return static_cast<std::size_t>(width) >= column + MinHelpColumns ? column : 8;
}

void AppendRows(std::string& out, const std::vector<Row>& rows, std::size_t helpColumn, int width)
{
    // A help column at or past the width leaves a help width of 1, so WrapLines puts each word on
    // its own line.
    const std::size_t helpWidth = static_cast<std::size_t>(width) > helpColumn ? width - helpColumn : 1;
    for (const Row& r : rows) {
        const std::vector<std::string> lines = WrapLines(r.Help, helpWidth);
        std::string first = "  " + r.Left;
        std::size_t next = 0;
        // Help shares the name's line only if at least two spaces separate them and its first line
        // is not empty; otherwise the name stands alone and all the help goes below, indented to
        // the help column.
        if (Columns(first) + 2 <= helpColumn && !lines.empty() && !lines[0].empty()) {
            first += std::string(helpColumn - Columns(first), ' ') + lines[0];
            next = 1;
        }
        out += first + "\n";
        for (std::size_t i = next; i < lines.size(); ++i) out += std::string(helpColumn, ' ') + lines[i] + "\n";
    }
}

void AppendParagraph(std::string& out, const std::string& text, int width)
{
    for (const std::string& line : WrapLines(text, static_cast<std::size_t>(width))) out += line + "\n";
}

std::string OptionLeft(const OptionDeclaration& o) { return o.TakesValue() ? o.Name + " " + o.ValueName : o.Name; }

std::vector<Row> OptionRows(const std::vector<OptionDeclaration>& options)
{
    std::vector<Row> rows;
    for (const OptionDeclaration& o : options) rows.push_back({OptionLeft(o), o.Help});
    return rows;
}

// The options of every command, with the help option itself.
std::vector<Row> CommonRows(const char* helpText)
{
    std::vector<Row> rows = OptionRows(GlobalOptions());
    rows.push_back({"-h, --help", helpText});
    return rows;
}

std::string Sentence(const std::string& summary)
{
    std::string s = summary;
    // Only an ASCII lowercase first letter is raised: "write a new document" becomes "Write a new
    // document.".
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s + ".";
}

// Arguments come first, then required options bare, then optional ones in brackets, each group in
// declaration order.
std::vector<std::string> UsageItems(const CommandDeclaration& declaration)
{
    std::vector<std::string> items;
    for (const ArgumentDeclaration& a : declaration.Arguments) items.push_back(a.Name);
    for (const OptionDeclaration& o : declaration.Options)
        if (o.IsRequired) items.push_back(OptionLeft(o));
    for (const OptionDeclaration& o : declaration.Options)
        if (!o.IsRequired) items.push_back("[" + OptionLeft(o) + "]");
    return items;
}

// head followed by items, broken between items; the lines after the first are
// indented under the first item (or by 8 columns when that leaves little room).
std::string WrapItems(const std::string& head, const std::vector<std::string>& items, int width)
{
    const std::size_t w = static_cast<std::size_t>(width);
    // Continuation lines line up under the first item while at least 30 columns remain after it,
    // else they start at column 8. "Usage: mv8273-cli new" is 21 columns, so it indents by 22 at
    // widths of 52 or more.
    const std::size_t indent = Columns(head) + 1 + 30 <= w ? Columns(head) + 1 : 8;
    std::string out = head;
    std::size_t used = Columns(head);
    bool lineStart = false;  // at the indent of a continuation line
    for (const std::string& item : items) {
        // A break happens only when the item would overflow and the line holds more than the
        // indent. An item wider than any line therefore follows the indent instead of breaking
        // again.
        if (!lineStart && used + 1 + Columns(item) > w && used > indent) {
            out += "\n" + std::string(indent, ' ');
            used = indent;
            lineStart = true;
        }
        // Right after a break, the indent stands in for the separating space.
        if (!lineStart) {
            out += ' ';
            ++used;
        }
        out += item;
        used += Columns(item);
        lineStart = false;
    }
    return out + "\n";
}

}  // namespace

std::vector<std::string> WrapLines(const std::string& text, std::size_t width)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The <= lets a text that ends in "\n" produce a final empty line, and lets an empty text
    // produce one empty line; the break below ends the loop after the last segment.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string hard = text.substr(start, end - start);
        std::string line;
        std::size_t pos = 0;
        bool any = false;
        while (pos < hard.size()) {
            const std::size_t wordStart = hard.find_first_not_of(' ', pos);
            if (wordStart == std::string::npos) break;
            std::size_t wordEnd = hard.find(' ', wordStart);
            if (wordEnd == std::string::npos) wordEnd = hard.size();
            const std::string word = hard.substr(wordStart, wordEnd - wordStart);
            // A word joins the line only if it fits with its space; the first word of a line is
            // always taken, however long it is.
            if (!line.empty() && Columns(line) + 1 + Columns(word) > width) {
                lines.push_back(line);
                line.clear();
            }
            line += (line.empty() ? "" : " ") + word;
            any = true;
            pos = wordEnd;
        }
        // A segment of only spaces produces no line, while an empty segment (two "\n" in a row)
        // keeps its blank line.
        if (any || hard.empty()) lines.push_back(line);
        if (end == text.size()) break;
        start = end + 1;
    }
    return lines;
}

std::string UsageLine(const CommandDeclaration& declaration)
{
    std::string line = declaration.Name;
    for (const std::string& item : UsageItems(declaration)) line += " " + item;
    return line;
}

std::string UsageText(const CommandDeclaration& declaration, int width)
{
    return WrapItems(std::string("Usage: ") + ProgramName + " " + declaration.Name, UsageItems(declaration), width);
}

std::string CommandHelp(const CommandDeclaration& declaration, int width)
{
    std::string out = UsageText(declaration, width);
    AppendParagraph(out, Sentence(declaration.Summary), width);
    for (const std::string& p : declaration.Paragraphs) {
        out += "\n";
        AppendParagraph(out, p, width);
    }
    std::vector<Row> arguments;
    for (const ArgumentDeclaration& a : declaration.Arguments) arguments.push_back({a.Name, a.What});
    const std::vector<Row> options = OptionRows(declaration.Options);
    const std::vector<Row> common = CommonRows("print this help");
    // One help column serves the arguments, the options and the common options, so all three
    // sections align.
    const std::size_t column = HelpColumnFor({arguments, options, common}, width);
    if (!arguments.empty()) {
        out += "\nArguments:\n";
        AppendRows(out, arguments, column, width);
    }
    if (!options.empty()) {
        out += "\nOptions:\n";
        AppendRows(out, options, column, width);
    }
    out += "\nOptions of every command:\n";
    AppendRows(out, common, column, width);
    return out;
}

std::string OverviewHelp(const std::vector<const CommandDeclaration*>& commands, int width)
{
    const std::string usage = std::string("Usage: ") + ProgramName;
    const std::string more = std::string("       ") + ProgramName;
    // The later synopsis lines start with seven spaces, the width of "Usage: ", so the program
    // names stand aligned.
    std::string out = WrapItems(usage, {"COMMAND", "[ARGUMENTS]", "[OPTIONS]"}, width) +
                      WrapItems(more, {"COMMAND", "--help"}, width) + WrapItems(more, {"help", "COMMAND"}, width) +
                      WrapItems(more, {"--help", "|", "--version"}, width) + "\n";
    AppendParagraph(out, "The command-line tool of the MV-8273 programming software.", width);
    std::vector<Row> rows;
    for (const CommandDeclaration* c : commands) rows.push_back({c->Name, c->Summary});
    std::vector<Row> common = CommonRows("print the help of the command, or this overview");
    // Only the overview lists the version option among the options of every command.
    common.push_back({VersionOption().Name, VersionOption().Help});
    const std::size_t column = HelpColumnFor({rows, common}, width);
    out += "\nCommands:\n";
    AppendRows(out, rows, column, width);
    out += "\nOptions of every command:\n";
    AppendRows(out, common, column, width);
    out += "\n";
    AppendParagraph(out,
                    "Exit status: 0 done, 1 refused or failed (the message is on standard error), 2 wrong "
                    "arguments (the message and the command's usage line), 128 + the signal's number when a "
                    "signal stopped a job (130 Ctrl+C, 143 SIGTERM, 129 SIGHUP; the job ends cleanly and says what "
                    "the radio holds). diff exits 0 when the files hold the same data, 1 "
                    "when they differ, 2 on trouble.",
                    width);
    out += "\n";
    AppendParagraph(out,
                    "Questions the desktop program would ask are answered No (or Cancel). An output file that "
                    "is one of the command's input files (by any name or link) is refused before anything is "
                    "written, and a failed write to standard output fails the command.",
                    width);
    return out;
}

}  // namespace mv::cli
