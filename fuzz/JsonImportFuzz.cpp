// Any text imported as a whole document in the JSON form, through the one
// import the command line and the desktop program use.
//
// Holds for every input:
// - a refused text leaves the document as it was and names at least one problem;
// - an accepted text, saved as the command line saves it, opens as a data file
//   without a word (the import checks what the data file's reader checks);
// - that document exported and imported again saves the same bytes.

#include <cstdint>
#include <string>

#include "FuzzDocuments.h"
#include "core/exchange/DocumentJson.h"
#include "core/exchange/Importer.h"
#include "core/radio/CodePage.h"

namespace {

using namespace mv;

using fuzz::Bytes;
using fuzz::SaveTo;
using fuzz::StartDocument;

// Imports text into doc; the problems when refused.
bool Import(Document& doc, std::string text, std::string& problem)
{
    Importer import({ExchangeFormat::Json, ImportMode::Replace, std::nullopt, nullptr});
    if (import.LoadText(std::move(text)) && import.Read(doc) && import.Apply(doc)) return true;
    const ImportReport& r = import.Report();
    problem = r.Errors.empty() ? r.Reason : FormatProblem(r.Errors.front());
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string saved = fuzz::ScratchFile("imported.dat");
    static const std::string again = fuzz::ScratchFile("imported-again.dat");
    const std::string text(reinterpret_cast<const char*>(data), size);

    Document doc = StartDocument();
    std::string problem;
    if (!Import(doc, text, problem)) {
        MV_FUZZ_CHECK(Bytes(doc.Record) == Bytes(StartDocument().Record), "a refused import changed the document");
        MV_FUZZ_CHECK(!problem.empty(), "refused without a problem");
        return 0;
    }

    const std::string first = SaveTo(doc, saved);
    Document opened = StartDocument();
    fuzz::QuietPrompt prompt;
    MV_FUZZ_CHECK(fuzz::Open(opened, saved, prompt), "the saved import does not open: " + fuzz::LastShown(prompt));
    MV_FUZZ_CHECK(fuzz::Shown(prompt) == 0, fuzz::LastShown(prompt));

    const Latin1CodePage latin1;
    Document back = StartDocument();
    MV_FUZZ_CHECK(Import(back, WriteDocumentJson(opened, latin1), problem), "its export is refused: " + problem);
    MV_FUZZ_CHECK(SaveTo(back, again) == first, "export then import changed the bytes");
    return 0;
}
