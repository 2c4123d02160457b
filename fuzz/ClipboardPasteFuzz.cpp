// Any clipboard text pasted into a group of an edited document, as the grid's
// paste does: the rows read with the grid's rules, then put at a row.
//
// The first byte chooses the band (bit 0), Insert instead of Overwrite (bit 1),
// the language (bit 2) and the group (bits 3..5, taken modulo six); the second
// the target row (1..60). The rest is the text.
//
// Holds for every input:
// - text that is refused, or a paste that is refused, leaves the document as
//   it was and says why;
// - a paste leaves a sound document whose other groups are untouched;
// - the pasted rows copied to the clipboard and pasted over themselves leave
//   the group showing the same rows.

#include <cstdint>
#include <string>
#include <vector>

#include "FuzzDocuments.h"
#include "core/channels/ChannelRows.h"
#include "core/exchange/ChannelClipboard.h"

namespace {

using namespace mv;

std::vector<int> AllRows()
{
    std::vector<int> rows;
    for (int ch = 1; ch <= ChannelsPerGroup; ++ch) rows.push_back(ch);
    return rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) return 0;
    const int band = data[0] & 1;
    const PasteMode mode = (data[0] & 2) != 0 ? PasteMode::Insert : PasteMode::Overwrite;
    const int lang = (data[0] & 4) != 0 ? 2 : 1;
    const int g = ((data[0] >> 3) & 7) % GroupCount;
    const int at = 1 + data[1] % ChannelsPerGroup;
    const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);

    const Document& start = fuzz::EditedStart(band);
    Document doc = start;
    const ClipboardRows parsed = ParseChannelRowsText(doc, text, lang);
    if (!parsed.Ok) {
        MV_FUZZ_CHECK(!parsed.Message.empty(), "refused text without a message");
        return 0;
    }
    const ChannelOpResult pasted = PasteRows(doc, g, at, parsed.Rows, mode, lang);
    if (!pasted.Ok) {
        MV_FUZZ_CHECK(fuzz::Digest(doc.Record) == fuzz::Digest(start.Record), "a refused paste changed the document");
        MV_FUZZ_CHECK(!pasted.Message.empty(), "refused paste without a message");
        return 0;
    }
    fuzz::CheckSound(doc, "paste");
    for (int other = 0; other < GroupCount; ++other)
        if (other != g)
            MV_FUZZ_CHECK(ChannelRowsText(doc, other, AllRows(), 1) == ChannelRowsText(start, other, AllRows(), 1),
                          "a paste changed group " + std::to_string(other));

    std::vector<int> rows;
    for (std::size_t i = 0; i < parsed.Rows.size(); ++i) rows.push_back(at + static_cast<int>(i));
    const ClipboardRows copied = ParseChannelRowsText(doc, ChannelRowsText(doc, g, rows, lang), lang);
    MV_FUZZ_CHECK(copied.Ok, "copied rows are refused: " + copied.Message);
    Document again = doc;
    const ChannelOpResult repasted = PasteRows(again, g, at, copied.Rows, PasteMode::Overwrite, lang);
    MV_FUZZ_CHECK(repasted.Ok, "copied rows do not paste back: " + repasted.Message);
    MV_FUZZ_CHECK(ChannelRowsText(again, g, AllRows(), 1) == ChannelRowsText(doc, g, AllRows(), 1),
                  "copy and paste over themselves changed the group");
    return 0;
}
