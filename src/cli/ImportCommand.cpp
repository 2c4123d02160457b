// mv8273-cli import IN [--format csv|chirp|json] [--into BASE.dat] [--group A..F] [--append] -o OUT.dat

#include <istream>
#include <iterator>
#include <ostream>

#include "cli/CodecCommandSupport.h"
#include "cli/ConsolePrompt.h"
#include "cli/ExchangeSupport.h"
#include "core/base/NumberText.h"
#include "core/document/DocumentOps.h"
#include "core/exchange/ChirpCsv.h"
#include "core/exchange/DocumentJson.h"
#include "core/exchange/OwnCsv.h"

namespace mv::cli {

namespace {

// Far more than any channel list; a larger file is not one.
constexpr std::size_t MaxInputBytes = 16u << 20;

std::optional<ExchangeFormat> GuessFormat(const std::string& text)
{
    if (LooksLikeJson(text)) return ExchangeFormat::Json;
    if (LooksLikeOwnCsv(text)) return ExchangeFormat::Csv;
    if (LooksLikeChirpCsv(text)) return ExchangeFormat::Chirp;
    return std::nullopt;
}

class ImportCommand {
public:
    explicit ImportCommand(const CommandCall& call) : call_(call), env_(call.Env), Usage(call.Usage()) {}

    int Execute(const ParsedArgs& parsed, std::istream& in, std::ostream& out, std::ostream& err)
    {
        std::string problem;
        if (problem.empty() && (!parsed.Has("-o") || parsed.Values.at("-o").empty()))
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
        if (!problem.empty()) {
            err << "mv8273-cli import: " << problem << "\n" << Usage;
            return ExitStatus::Usage;
        }

        const std::string& source = parsed.Positionals.front();
        std::string text;
        if (source == "-") {
            text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        } else {
            std::string error;
            const auto file = ReadInputFile(source, MaxInputBytes, error);
            if (!file) {
                err << "mv8273-cli import: " << error << "\n";
                return ExitStatus::Failed;
            }
            text = *file;
        }
        if (!format) format = GuessFormat(text);
        if (!format) {
            err << "mv8273-cli import: " << source
                << ": the header names neither layout (own CSV: Group,Channel,...; CHIRP CSV: Location,...,Frequency,...)"
                   " and the file is no JSON document; give --format\n";
            return ExitStatus::Failed;
        }
        if (*format == ExchangeFormat::Json && (group || parsed.Has("--append"))) {
            err << "mv8273-cli import: --group and --append do not apply to the whole document (json)\n" << Usage;
            return ExitStatus::Usage;
        }

        Document doc;
        if (parsed.Has("--into")) {
            if (!OpenDocumentFile(call_, parsed.Values.at("--into"), doc)) return ExitStatus::Failed;
        } else {
            ResetDocument(doc, env_.Paths.InitFolder, env_.Today);
        }

        std::string summary;
        if (*format == ExchangeFormat::Json) {
            std::string error;
            const auto codePage = ChooseCodePage(std::nullopt, error);
            if (!codePage) {
                err << "mv8273-cli import: " << error << "\n";
                return ExitStatus::Failed;
            }
            const DocumentJsonRead read = ReadDocumentJson(text, doc.Record, *codePage);
            if (!read.Errors.empty()) {
                WriteProblems(err, source, read.Errors);
                err << "mv8273-cli import: nothing written\n";
                return ExitStatus::Failed;
            }
            // The model and band a save writes come from the document's state: take them from the record.
            doc.SavedSnapshot = read.Record;
            RestoreSnapshot(doc);
            summary = "the whole document";
        } else {
            ChannelImport read = *format == ExchangeFormat::Csv ? ReadOwnCsv(doc, text) : ReadChirpCsv(doc, text);
            if (!read.Errors.empty()) {
                WriteProblems(err, source, read.Errors);
                err << "mv8273-cli import: nothing written\n";
                return ExitStatus::Failed;
            }
            const int taken = ApplyChannelImport(doc, read, {group, parsed.Has("--append")});
            WriteProblems(err, source, read.Skipped, "skipped: ");
            for (const std::string& note : read.Notes) err << source << ": " << note << "\n";
            summary = FormatInteger(taken) + " channels, " +
                      FormatInteger(static_cast<long long>(read.Skipped.size())) + " rows skipped";
        }

        doc.DocumentPath = parsed.Values.at("-o");
        ConsolePrompt prompt(err);
        if (!SaveDataFile(doc, prompt, env_.LanguageIndex)) return ExitStatus::Failed;
        out << "import: " << source << " -> " << doc.DocumentPath << " (" << summary << ")\n";
        return ExitStatus::Ok;
    }

private:
    const CommandCall& call_;
    const Environment& env_;
    const std::string Usage;  // the command's usage line, after a mistake
};

int Run(const CommandCall& call) { return ImportCommand(call).Execute(call.Parsed, call.In, call.Out, call.Err); }

}  // namespace

CommandEntry ImportCommandEntry()
{
    return {{"import",
             "read channels (or a whole document) from CSV or JSON into a data file",
             {Argument("IN", "the file to import (- for standard input)").Reads()},
             {Value("--format", "csv|chirp|json", "the layout of IN (default: told from its header)"),
              Value("--into", "BASE.dat", "start from this data file (default: a new document)").Reads(),
              Value("--group", "A..F",
                    "every row goes to this group; a CHIRP file goes to the selected group otherwise"),
              Flag("--append", "add the rows after the group's highest channel instead of replacing its channels"),
              Value("-o", "OUT.dat", "the data file to write (replaced if it exists)").Require().Writes()},
             {"The format is told from the header when --format is not given.",
              "Malformed input: every problem with its line and column on standard error, exit 1, nothing "
              "written. Rows this radio cannot hold are listed on standard error and skipped; the rest is "
              "imported."}},
            &Run};
}

}  // namespace mv::cli
