#pragma once
// The body of the channel-list import harnesses (the own CSV and the CHIRP
// CSV): any text imported into an edited document through the one import of
// the command line and the desktop program.
//
// The first byte chooses the options: bit 0 the band of the document, bit 1
// Append instead of Replace, bit 5 Merge (over bit 1), bits 2..4 the target
// group (6 and 7: none, so a row of the own CSV goes to its own group and a
// CHIRP row to the selected group). The rest is the text.
//
// Holds for every input:
// - a refused text leaves the document as it was and says why;
// - an accepted text leaves a sound document (channel table and emergency
//   channels), every channel inside the grid's rules, that saves and opens
//   again without a word;
// - exported again in the same layout and imported over itself, the document
//   exports the same text (export and import agree on every value).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "FuzzDocuments.h"
#include "core/channels/ChannelRows.h"
#include "core/exchange/Importer.h"

namespace mv::fuzz {

struct ListImportRun {
    bool Ok = false;
    std::string Problem;
};

inline ListImportRun ImportList(Document& doc, ExchangeFormat format, ImportMode mode, std::optional<int> group,
                                std::string text)
{
    Importer import({format, mode, group, nullptr});
    ListImportRun run;
    run.Ok = import.LoadText(std::move(text)) && import.Read(doc) && import.Apply(doc);
    const ImportReport& r = import.Report();
    if (!run.Ok) run.Problem = r.Errors.empty() ? r.Reason : FormatProblem(r.Errors.front());
    return run;
}

// writeList(doc, group): the layout's export of what an import with that
// target group reads (the own CSV: that group, or every group).
inline int ChannelListImportOneInput(const std::uint8_t* data, std::size_t size, ExchangeFormat format,
                                     const std::function<std::string(const Document&, std::optional<int>)>& writeList)
{
    static const std::string saved = ScratchFile("list-import.dat");
    if (size == 0) return 0;
    const int band = data[0] & 1;
    const ImportMode mode = (data[0] & 32) != 0  ? ImportMode::Merge
                            : (data[0] & 2) != 0 ? ImportMode::Append
                                                 : ImportMode::Replace;
    const int groupChoice = (data[0] >> 2) & 7;
    const std::optional<int> group = groupChoice < GroupCount ? std::optional<int>(groupChoice) : std::nullopt;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    Document doc = EditedStart(band);
    const ListImportRun run = ImportList(doc, format, mode, group, text);
    if (!run.Ok) {
        MV_FUZZ_CHECK(Digest(doc.Record) == Digest(EditedStart(band).Record), "a refused import changed the document");
        MV_FUZZ_CHECK(!run.Problem.empty(), "refused without a reason");
        return 0;
    }
    CheckSound(doc, "import");
    for (int g = 0; g < GroupCount; ++g)
        for (int p = 1; p <= doc.Record.ChannelCount[static_cast<std::size_t>(g)]; ++p)
            MV_FUZZ_CHECK(FirstBadField(doc, doc.Record.Record(g, p)) == 0,
                          "group " + std::to_string(g) + " record " + std::to_string(p) + " breaks a grid rule");

    Document copy = doc;
    SaveTo(copy, saved);
    Document opened = StartDocument();
    QuietPrompt prompt;
    MV_FUZZ_CHECK(Open(opened, saved, prompt), "the import does not open: " + LastShown(prompt));
    MV_FUZZ_CHECK(Shown(prompt) == 0, LastShown(prompt));

    const std::string exported = writeList(doc, group);
    Document again = doc;
    const ListImportRun back = ImportList(again, format, ImportMode::Replace, group, exported);
    MV_FUZZ_CHECK(back.Ok, "its export is refused: " + back.Problem);
    MV_FUZZ_CHECK(writeList(again, group) == exported, "export then import changed the channels");
    return 0;
}

}  // namespace mv::fuzz
