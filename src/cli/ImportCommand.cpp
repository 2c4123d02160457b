// mv8273-cli import IN [--format csv|chirp|json] [--into BASE.dat] [--from-group A..F] [--group A..F]
//                    [--append | --merge] [--strict] -o OUT.dat

#include <algorithm>
#include <istream>
#include <ostream>

#include "cli/CodecCommandSupport.h"
#include "cli/ConsolePrompt.h"
#include "cli/ExchangeSupport.h"
#include "core/base/NumberText.h"
#include "core/document/DocumentOps.h"
#include "core/exchange/Importer.h"

namespace mv::cli {

namespace {

// Standard input up to max bytes: one past the cap tells "too long" without
// holding whatever a pipe brings.
std::string ReadCapped(std::istream& in, std::size_t max)
{
    // Reads in 64 KiB chunks until max bytes are held or the stream stops.
    std::string text;
    char chunk[64 * 1024];
    while (text.size() < max && in) {
        // Each read asks for no more than what remains below max, so the text never exceeds max;
        // gcount gives what a short final read brought.
        in.read(chunk, static_cast<std::streamsize>(std::min(sizeof chunk, max - text.size())));
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
    }
    return text;
}

std::string SkippedRows(std::size_t n)
{
    // Only 1 takes the singular; 0 and every larger count take the plural, as in "3 rows skipped".
    return n == 1 ? "1 row skipped" : FormatInteger(static_cast<long long>(n)) + " rows skipped";
}

// The group options against a data file (IN.dat): --from-group belongs to one,
// and there --group needs it. Empty when they fit.
std::string DataFileGroupProblem(const ParsedArgs& parsed, const ImportReport& report)
{
    const bool dataFile = report.Format == ExchangeFormat::DataFile;
    // Runs after loading, because only the report tells whether IN was a data file when --format
    // was not given.
    if (parsed.Has("--from-group") && !dataFile) return "--from-group applies to a data file (.dat) only";
    if (dataFile && parsed.Has("--group") && !parsed.Has("--from-group"))
        return "--group needs --from-group for a data file: which of its groups goes there";
    return {};
}

// Checks the options, loads and reads the input, applies it to a base document and saves it.
// Mistakes visible in the arguments alone are reported before anything is loaded. Those that
// depend on the input's format are reported after loading, but still before anything is written.
class ImportCommand {
public:
    explicit ImportCommand(const CommandCall& call) : call_(call), env_(call.Env), Usage(call.Usage()) {}

    int Execute(const ParsedArgs& parsed, std::istream& in, std::ostream& out, std::ostream& err)
    {
        // The checks run in order and stop at the first problem, so only one message and the usage
        // line are printed.
        std::string problem;
        // An -o with an empty value is refused as missing.
        if (!parsed.Has("-o") || parsed.Values.at("-o").empty())
            problem = "the output file (-o OUT.dat) is missing";
        std::optional<ExchangeFormat> format;
        if (problem.empty() && parsed.Has("--format")) {
            format = ParseExchangeFormat(parsed.Values.at("--format"));
            if (!format) problem = "--format takes csv, chirp or json";
        }
        std::optional<int> group;
        if (problem.empty() && parsed.Has("--group")) {
            group = ParseGroupOption(parsed.Values.at("--group"));
            if (!group) problem = "--group takes a letter A..F";
        }
        if (problem.empty() && parsed.Has("--append") && parsed.Has("--merge"))
            problem = "--append and --merge exclude each other";
        std::optional<int> fromGroup;
        if (problem.empty() && parsed.Has("--from-group")) {
            fromGroup = ParseGroupOption(parsed.Values.at("--from-group"));
            if (!fromGroup) problem = "--from-group takes a letter A..F";
        }
        if (!problem.empty()) {
            err << "mv8273-cli import: " << problem << "\n" << Usage;
            return ExitStatus::Usage;
        }

        const std::string& source = parsed.Positionals.front();
        // The message lines of a JSON document are text in the system's code page.
        std::string codePageError;
        // A failed code page choice is not an error yet: only a JSON input needs it, and that is
        // known only after loading.
        const auto codePage = ChooseCodePage(std::nullopt, codePageError);
        // Replace applies when neither flag is given; the two together were already refused above.
        const ImportMode mode = parsed.Has("--append")  ? ImportMode::Append
                                : parsed.Has("--merge") ? ImportMode::Merge
                                                        : ImportMode::Replace;
        // The importer is given the chosen code page as a pointer, which is null when none was
        // chosen; codePage stays in scope for the whole import.
        Importer importer({format, mode, group, codePage.get()});
        importer.Options().FromGroup = fromGroup;
        // "-" reads standard input capped one byte past MaxImportBytes, so an input over the limit
        // can be told from one of exactly the limit; any other name is loaded as a file.
        const bool loaded = source == "-" ? importer.LoadText(ReadCapped(in, MaxImportBytes + 1)) : importer.LoadFile(source);
        const ImportReport& report = importer.Report();
        if (!loaded) {
            // NotForDocument is a usage mistake (exit 2 with the usage line). An unknown layout
            // shows its first error and asks for --format. Any other failure shows the report's
            // reason and exits 1.
            switch (report.Outcome) {
            case ImportOutcome::NotForDocument:
                err << "mv8273-cli import: --group, --append and --merge do not apply to the whole document (json)\n"
                    << Usage;
                return ExitStatus::Usage;
            case ImportOutcome::UnknownLayout:
                err << "mv8273-cli import: " << source << ": " << report.Errors.front().Message << "; give --format\n";
                return ExitStatus::Failed;
            default:
                err << "mv8273-cli import: " << source << ": " << report.Reason << "\n";
                return ExitStatus::Failed;
            }
        }
        if (const std::string p = DataFileGroupProblem(parsed, report); !p.empty()) {
            err << "mv8273-cli import: " << p << "\n" << Usage;
            return ExitStatus::Usage;
        }

        Document doc;
        // --into starts from an existing data file; otherwise the document is reset from the
        // installation's init folder with today's date.
        if (parsed.Has("--into")) {
            if (!OpenDocumentFile(call_, parsed.Values.at("--into"), doc)) return ExitStatus::Failed;
        } else {
            ResetDocument(doc, env_.Paths.InitFolder, env_.Today);
        }
        const bool wholeDocument = report.Format == ExchangeFormat::Json;
        // JSON carries the whole document, and it is the only case that needs the code page.
        if (wholeDocument && !codePage) {
            err << "mv8273-cli import: " << codePageError << "\n";
            return ExitStatus::Failed;
        }
        ProblemListForm listed;
        listed.LinePrefix = source + ": ";
        listed.LineEnd = "\n";
        // Malformed input lists every error with the source's name, and nothing is saved, so OUT
        // is left as it was.
        if (!importer.Read(doc)) {
            err << ProblemLines(report.Errors, listed) << "mv8273-cli import: nothing written\n";
            return ExitStatus::Failed;
        }
        importer.Apply(doc);
        listed.MessagePrefix = "skipped: ";
        err << ProblemLines(report.Skipped, listed);
        for (const std::string& note : report.Notes) err << source << ": " << note << "\n";
        const std::size_t skipped = report.Skipped.size();
        // --strict is checked after Apply but before the save, so a refused import changes only
        // the document in memory, never the file.
        if (parsed.Has("--strict") && skipped > 0) {
            err << "mv8273-cli import: --strict: " << SkippedRows(skipped) << "; nothing written\n";
            return ExitStatus::Failed;
        }
        // A JSON import is summarised as the whole document. Otherwise the summary names the
        // groups touched in this mode, followed by the skipped count when there is one, as in "; 2
        // rows skipped".
        std::string summary = "the whole document";
        if (!wholeDocument) {
            summary = ImportedGroupsText(report, mode);
            if (skipped > 0) summary += "; " + SkippedRows(skipped);
        }

        // SaveDataFile writes to the document's path, so -o is set there.
        doc.DocumentPath = parsed.Values.at("-o");
        // Any question asked during the save goes to the error stream.
        ConsolePrompt prompt(err);
        if (!SaveDataFile(doc, prompt, env_.LanguageIndex)) return ExitStatus::Failed;
        out << "import: " << source << " -> " << doc.DocumentPath << " (" << summary << ")\n";
        return ExitStatus::Ok;
    }

private:
    // Both references point into the call, which must outlive this object; Run creates and uses it
    // within a single call.
    const CommandCall& call_;
    const Environment& env_;
    const std::string Usage;  // the command's usage line, after a mistake
};

// A fresh ImportCommand serves each call, reading and writing the call's own streams.
int Run(const CommandCall& call) { return ImportCommand(call).Execute(call.Parsed, call.In, call.Out, call.Err); }

}  // namespace

CommandEntry ImportCommandEntry()
{
    return {{"import",
             "read channels from CSV or another data file (or a whole document from JSON) into a data file",
             {Argument("IN", "the file to import (- for standard input)").Reads()},
             {Value("--format", "csv|chirp|json", "the layout of IN (default: told from its header)"),
              Value("--into", "BASE.dat", "start from this data file (default: a new document)").Reads(),
              Value("--from-group", "A..F",
                    "IN is a data file (.dat): take this group's channels (default: every group's, each into "
                    "its own group)"),
              Value("--group", "A..F",
                    "every row goes to this group; a CHIRP file goes to the selected group otherwise"),
              Flag("--append", "add the rows after the group's highest channel instead of replacing its channels"),
              Flag("--merge",
                   "update the group's channels of the same numbers, only in the fields the file holds; every other "
                   "channel and setting stays"),
              Flag("--strict", "a row this radio cannot hold is an error: exit 1, nothing written"),
              Value("-o", "OUT.dat", "the data file to write (replaced if it exists)").Require().Writes()},
             {"The format is told from the header when --format is not given; a data file by its version tag. "
              "Without --append or --merge, each group that receives rows holds exactly those rows afterwards.",
              "Malformed input: every problem with its line and column on standard error, exit 1, nothing "
              "written. Rows this radio cannot hold are listed on standard error and skipped (with --strict, "
              "nothing is written); the rest is imported. The summary names the groups replaced, appended to or "
              "merged into.",
              "CHIRP CSV: rows with Duplex off (receive only), reverse squelch (TSQL-R, DTCS-R) or inverted DCS "
              "are skipped. Noticed but imported: frequencies rounded to the nearest 10 Hz, and values in the "
              "Name, Mode, Power, TStep and Comment columns, which this radio does not hold. --merge changes the "
              "frequencies, tones and scan switch of each channel in the file and keeps Busy, Echo, Hi-Cut, "
              "+10kHz, NB/ANL, Roger Beep and the fine offsets."}},
            &Run};
}

}  // namespace mv::cli
