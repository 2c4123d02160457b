// mv8273-cli export FILE.dat [--format csv|chirp|json] [--group A..F] [-o OUT]

#include <ostream>

#include "cli/Args.h"
#include "cli/CodecCommandSupport.h"
#include "cli/ExchangeSupport.h"
#include "core/exchange/ChirpCsv.h"
#include "core/exchange/DocumentJson.h"
#include "core/exchange/OwnCsv.h"

namespace mv::cli {

namespace {

constexpr const char* Usage = "Usage: mv8273-cli export FILE.dat [--format csv|chirp|json] [--group A..F] [-o OUT]\n";

class ExportCommand : public Command {
public:
    explicit ExportCommand(const Environment& env) : env_(env) {}

    int Execute(const Args& args, std::istream& /*in*/, std::ostream& out, std::ostream& err) override
    {
        const ParsedArgs parsed = ParseArgs(args, {{"--format", "--group", "-o"}, {}});
        std::string problem = parsed.Error;
        if (problem.empty() && parsed.Positionals.size() != 1)
            problem = parsed.Positionals.empty() ? "the data file is missing" : "give one data file";
        const auto format = ParseExchangeFormat(parsed.Has("--format") ? parsed.Values.at("--format") : "csv");
        if (problem.empty() && !format) problem = "--format takes csv, chirp or json";
        std::optional<int> group;
        if (problem.empty() && parsed.Has("--group")) {
            group = ParseGroupOption(parsed.Values.at("--group"));
            if (!group) problem = "--group takes a letter A..F";
            else if (format == ExchangeFormat::Json) problem = "--group does not apply to the whole document (json)";
        }
        if (!problem.empty()) {
            err << "mv8273-cli export: " << problem << "\n" << Usage;
            return ExitStatus::Usage;
        }

        Document doc;
        if (!OpenDocumentFile(env_, parsed.Positionals.front(), doc, err)) return ExitStatus::Failed;
        std::string text;
        switch (*format) {
        case ExchangeFormat::Csv:
            text = WriteOwnCsv(doc, group);
            break;
        case ExchangeFormat::Chirp:
            text = WriteChirpCsv(doc, group ? *group : DefaultImportGroup(doc));
            break;
        case ExchangeFormat::Json: {
            std::string error;
            const auto codePage = ChooseCodePage(std::nullopt, error);
            if (!codePage) {
                err << "mv8273-cli export: " << error << "\n";
                return ExitStatus::Failed;
            }
            text = WriteDocumentJson(doc, *codePage);
            break;
        }
        }
        if (parsed.Has("-o")) {
            std::string error;
            if (!WriteWholeFile(parsed.Values.at("-o"), text, error)) {
                err << "mv8273-cli export: " << error << "\n";
                return ExitStatus::Failed;
            }
            return ExitStatus::Ok;
        }
        out << text;
        return out ? ExitStatus::Ok : ExitStatus::Failed;
    }

private:
    Environment env_;
};

}  // namespace

std::unique_ptr<Command> MakeExportCommand(const Environment& env) { return std::make_unique<ExportCommand>(env); }

}  // namespace mv::cli
