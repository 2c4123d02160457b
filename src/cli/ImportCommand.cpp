// mv8273-cli import IN [--format csv|chirp|json] [--into BASE.dat] [--group A..F] [--append] -o OUT.dat

#include <istream>
#include <iterator>
#include <ostream>

#include "cli/Args.h"
#include "cli/CodecCommandSupport.h"
#include "cli/ExchangeSupport.h"
#include "cli/StderrPrompt.h"
#include "core/base/NumberText.h"
#include "core/document/DocumentOps.h"
#include "core/exchange/Importer.h"

namespace mv::cli {

namespace {

constexpr const char* Usage =
    "Usage: mv8273-cli import IN [--format csv|chirp|json] [--into BASE.dat] [--group A..F] [--append] -o OUT.dat\n";

class ImportCommand : public Command {
public:
    explicit ImportCommand(const Environment& env) : env_(env) {}

    int Execute(const Args& args, std::istream& in, std::ostream& out, std::ostream& err) override
    {
        const ParsedArgs parsed = ParseArgs(args, {{"--format", "--into", "--group", "-o"}, {"--append"}});
        std::string problem = parsed.Error;
        if (problem.empty() && parsed.Positionals.size() != 1)
            problem = parsed.Positionals.empty() ? "the file to import is missing" : "give one file to import";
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
        // The message lines of a JSON document are text in the system's code page.
        std::string codePageError;
        const auto codePage = ChooseCodePage(std::nullopt, codePageError);
        Importer importer({format, parsed.Has("--append") ? ImportMode::Append : ImportMode::Replace, group, codePage.get()});
        const bool loaded = source == "-" ? importer.LoadText(std::string(std::istreambuf_iterator<char>(in), {}))
                                          : importer.LoadFile(source);
        const ImportReport& report = importer.Report();
        if (!loaded) {
            switch (report.Outcome) {
            case ImportOutcome::NotForDocument:
                err << "mv8273-cli import: --group and --append do not apply to the whole document (json)\n" << Usage;
                return ExitStatus::Usage;
            case ImportOutcome::UnknownLayout:
                err << "mv8273-cli import: " << source << ": " << report.Errors.front().Message << "; give --format\n";
                return ExitStatus::Failed;
            default:
                err << "mv8273-cli import: " << source << ": " << report.Reason << "\n";
                return ExitStatus::Failed;
            }
        }

        Document doc;
        if (parsed.Has("--into")) {
            if (!OpenDocumentFile(env_, parsed.Values.at("--into"), doc, err)) return ExitStatus::Failed;
        } else {
            ResetDocument(doc, env_.Paths.InitFolder, env_.Today);
        }
        const bool wholeDocument = report.Format == ExchangeFormat::Json;
        if (wholeDocument && !codePage) {
            err << "mv8273-cli import: " << codePageError << "\n";
            return ExitStatus::Failed;
        }
        ProblemListForm listed;
        listed.LinePrefix = source + ": ";
        listed.LineEnd = "\n";
        if (!importer.Read(doc)) {
            err << ProblemLines(report.Errors, listed) << "mv8273-cli import: nothing written\n";
            return ExitStatus::Failed;
        }
        importer.Apply(doc);
        listed.MessagePrefix = "skipped: ";
        err << ProblemLines(report.Skipped, listed);
        for (const std::string& note : report.Notes) err << source << ": " << note << "\n";
        const std::string summary =
            wholeDocument ? "the whole document"
                          : FormatInteger(report.Taken) + " channels, " +
                                FormatInteger(static_cast<long long>(report.Skipped.size())) + " rows skipped";

        doc.DocumentPath = parsed.Values.at("-o");
        StderrPrompt prompt(err);
        if (!SaveDataFile(doc, prompt, env_.LanguageIndex)) return ExitStatus::Failed;
        out << "import: " << source << " -> " << doc.DocumentPath << " (" << summary << ")\n";
        return ExitStatus::Ok;
    }

private:
    Environment env_;
};

}  // namespace

std::unique_ptr<Command> MakeImportCommand(const Environment& env) { return std::make_unique<ImportCommand>(env); }

}  // namespace mv::cli
