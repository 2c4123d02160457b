// mv8273-cli export FILE.dat [--format csv|chirp|json] [--group A..F] [-o OUT]

#include <ostream>

#include "cli/CodecCommandSupport.h"
#include "cli/ExchangeSupport.h"
#include "core/base/FileIo.h"
#include "core/exchange/ChirpCsv.h"
#include "core/exchange/DocumentJson.h"
#include "core/exchange/OwnCsv.h"

namespace mv::cli {

namespace {

int Run(const CommandCall& call)
{
    const ParsedArgs& parsed = call.Parsed;
    // Without --format the export is the program's own CSV.
    const auto format = ParseExchangeFormat(parsed.Get("--format").value_or("csv"));
    if (!format) return call.UsageError("--format takes csv, chirp or json");
    std::optional<int> group;
    // --group is checked before the document is opened, so a mistake in it never touches the input
    // file. JSON always writes every group, so a group given with it is refused.
    if (const auto letter = parsed.Get("--group")) {
        group = ParseGroupOption(*letter);
        if (!group) return call.UsageError("--group takes a letter A..F");
        if (format == ExchangeFormat::Json)
            return call.UsageError("--group does not apply to the whole document (json)");
    }

    Document doc;
    if (!OpenDocumentFile(call, parsed.Positionals.front(), doc)) return ExitStatus::Failed;
    std::string text;
    switch (*format) {
    case ExchangeFormat::Csv:
        text = WriteOwnCsv(doc, group);
        break;
    case ExchangeFormat::Chirp:
        // CHIRP writes a single group: the one given, else the one DefaultImportGroup picks from
        // the document.
        text = WriteChirpCsv(doc, group ? *group : DefaultImportGroup(doc));
        break;
    case ExchangeFormat::DataFile:  // an input only: ParseExchangeFormat never names it
        return call.UsageError("--format takes csv, chirp or json");
    case ExchangeFormat::Json: {
        std::string error;
        // JSON text needs a code page, chosen here with no name given; when none can be chosen,
        // the command fails with its message.
        const auto codePage = ChooseCodePage(std::nullopt, error);
        if (!codePage) return call.Fail(error);
        text = WriteDocumentJson(doc, *codePage);
        break;
    }
    }
    if (const auto output = parsed.Get("-o")) {
        std::string reason;
        // A failed write names the file and the reason, and exits with Failed.
        if (!WriteFileAtomically(*output, text, &reason)) return call.Fail(*output + ": " + reason);
        return ExitStatus::Ok;
    }
    // Without -o the whole text goes to standard output.
    call.Out << text;
    return ExitStatus::Ok;
}

}  // namespace

CommandEntry ExportCommandEntry()
{
    return {{"export",
             "write the channels (or the whole document) as CSV or JSON",
             {Argument("FILE.dat", "the data file").Reads()},
             {Value("--format", "csv|chirp|json",
                    "csv: the program's own columns, one row per channel in use (default)\n"
                    "chirp: the CHIRP CSV columns, one group (--group, else the selected group)\n"
                    "json: the whole document, readable, raw members where a text loses information"),
              Value("--group", "A..F", "only this group"),
              Value("-o", "OUT", "the file to write (standard output by default; replaced if it exists)").Writes()},
             {}},
            &Run};
}

}  // namespace mv::cli
