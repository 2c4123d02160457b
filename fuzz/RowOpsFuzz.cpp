// Random sequences of the grid's row operations (paste, insert, delete, move,
// sort, whole-group copy/move/swap/clear) on an edited document, with undo and
// redo in between, through the one edit history.
//
// The first byte chooses the band; then each operation reads a kind byte and
// up to four argument bytes.
//
// Holds for every input:
// - an operation that refuses leaves the document as it was and says why;
// - after every step the document is sound (channel table, emergency channels);
// - undo and redo give exactly the states the steps left, in order (a model of
//   the history is kept beside it);
// - after undoing everything the document equals the start byte for byte, and
//   after redoing everything it equals the last state.

#include <cstdint>
#include <string>
#include <vector>

#include "FuzzDocuments.h"
#include "core/channels/ChannelRows.h"
#include "core/channels/GroupOps.h"
#include "core/document/EditHistory.h"

namespace {

using namespace mv;

constexpr std::size_t MaxSteps = 32;

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Empty() const { return at_ >= size_; }
    int Byte() { return at_ < size_ ? data_[at_++] : 0; }
    int Group() { return Byte() % GroupCount; }
    int Row() { return 1 + Byte() % ChannelsPerGroup; }
    // One to eight rows from a start row, some of them skipped.
    std::vector<int> Rows()
    {
        const int first = Row();
        const int mask = Byte() | 1;
        std::vector<int> rows;
        for (int i = 0; i < 8; ++i)
            if ((mask >> i) & 1) rows.push_back(first + i);
        return rows;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// One operation on doc; Ok false with a message when refused.
ChannelOpResult Step(Document& doc, Input& in, int kind)
{
    const int lang = 1;
    switch (kind) {
    case 0: return InsertEmptyRow(doc, in.Group(), in.Row(), lang);
    case 1: {
        const int g = in.Group();
        return DeleteRows(doc, g, in.Rows(), (in.Byte() & 1) != 0 ? DeleteMode::LeaveGap : DeleteMode::ShiftUp, lang);
    }
    case 2: {
        const int g = in.Group();
        return MoveRows(doc, g, in.Rows(), (in.Byte() & 1) != 0 ? 1 : -1, lang);
    }
    case 3: {
        const int g = in.Group();
        const std::vector<int> rows = in.Rows();
        return MoveRowsTo(doc, g, rows, in.Row(), lang);
    }
    case 4: return SortGroup(doc, in.Group(), (in.Byte() & 1) != 0 ? SortOrder::Descending : SortOrder::Ascending, lang);
    case 5: {
        // Rows of one group pasted into another (or the same) one.
        const int from = in.Group();
        const std::vector<int> rows = in.Rows();
        const int to = in.Group();
        const int at = in.Row();
        const PasteMode mode = (in.Byte() & 1) != 0 ? PasteMode::Insert : PasteMode::Overwrite;
        return PasteRows(doc, to, at, CopyRows(doc.Record, from, rows), mode, lang);
    }
    case 6: {
        const int from = in.Group();
        const int to = in.Group();
        return TransferGroup(doc, from, to, static_cast<GroupTransfer>(in.Byte() % 3), lang);
    }
    default: return ClearGroup(doc, in.Group(), lang);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input in(data, size);
    Document doc = fuzz::EditedStart(in.Byte() & 1);
    EditHistory history;
    history.Reset(doc);
    std::vector<std::string> states{fuzz::Content(doc.Record)};  // the history as it should be
    std::size_t index = 0;

    // Fewer steps than the history keeps, so that none is dropped; a few dozen
    // reach every state a longer run reaches, and keep the runs fast.
    static_assert(MaxSteps < EditHistory::DefaultLimit);
    // Before every step doc is states[index]: checked after each undo and redo,
    // and true by construction after an operation.
    for (std::size_t steps = 0; !in.Empty() && steps < MaxSteps; ++steps) {
        const int kind = in.Byte() % 10;
        if (kind == 8 || kind == 9) {
            const bool undo = kind == 8;
            MV_FUZZ_CHECK(undo ? history.CanUndo() == (index > 0) : history.CanRedo() == (index + 1 < states.size()),
                          "CanUndo or CanRedo disagrees with the steps taken");
            if (!(undo ? history.Undo(doc) : history.Redo(doc))) continue;
            index = undo ? index - 1 : index + 1;
            MV_FUZZ_CHECK(fuzz::Content(doc.Record) == states[index], "undo or redo gave another state");
        } else {
            const ChannelOpResult r = Step(doc, in, kind);
            if (!r.Ok) {
                MV_FUZZ_CHECK(fuzz::Content(doc.Record) == states[index], "a refused operation changed the document");
                MV_FUZZ_CHECK(!r.Message.empty(), "refused without a message");
                continue;
            }
            std::string after = fuzz::Content(doc.Record);
            if (history.Record(doc, "step")) {
                states.resize(index + 1);
                states.push_back(std::move(after));
                ++index;
            } else {
                MV_FUZZ_CHECK(after == states[index], "a change was not recorded");
            }
        }
        fuzz::CheckSound(doc, "a step");
    }

    while (history.Undo(doc)) --index;
    MV_FUZZ_CHECK(index == 0, "undo stopped early");
    MV_FUZZ_CHECK(fuzz::Content(doc.Record) == states.front(), "undoing everything does not give the start back");
    while (history.Redo(doc)) ++index;
    MV_FUZZ_CHECK(index + 1 == states.size(), "redo stopped early");
    MV_FUZZ_CHECK(fuzz::Content(doc.Record) == states.back(), "redoing everything does not give the last state");
    return 0;
}
