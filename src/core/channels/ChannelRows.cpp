/*
 * Carries out block edits of one group's channel grid on a copy of the group laid out as
 * ChannelsPerGroup row slots. Each operation normalises the requested rows and runs every check
 * that can refuse it. It then reads the slots with ReadRowSlots, rearranges or fills them, and
 * hands the whole array back to WriteRowSlots. A group whose slots cannot be read is refused with
 * the damaged-group message. Results are built by Done or Refused, so a refusal carries only its
 * message and leaves Ok false.
 */
#include "core/channels/ChannelRows.h"

#include <algorithm>
#include <limits>

#include "core/channels/ChannelOps.h"
#include "core/channels/FreqText.h"
#include "core/base/NumberText.h"
#include "core/channels/RowSlots.h"
#include "core/channels/ToneList.h"
#include "core/text/ChannelOpsTexts.h"
#include "core/text/ChannelTexts.h"
#include "core/base/FillText.h"
#include "core/text/SharedTexts.h"

namespace mv {

namespace {

bool ValidRow(int r) { return r >= 1 && r <= ChannelsPerGroup; }

// Rows are 1-based and slots 0-based: row 1 is s[0]. Every caller passes rows already held within
// 1..ChannelsPerGroup by ValidRow, NormalRows or its loop bounds.
RowSlot& At(RowSlots& s, int ch) { return s[static_cast<std::size_t>(ch - 1)]; }

// Ok false, Count 0 and no rows: only the message tells the caller what went wrong.
ChannelOpResult Refused(std::string message)
{
    ChannelOpResult r;
    r.Message = std::move(message);
    return r;
}

// Outside the letter table, the group number in digits still gives the message a readable name.
std::string GroupName(int g)
{
    if (g < 0 || g >= static_cast<int>(texts::ChGroupLetters.size())) return FormatInteger(g);
    return std::string(texts::ChGroupLetters[static_cast<std::size_t>(g)]);
}

ChannelOpResult Damaged(int g, int lang) { return Refused(FillText(texts::MsgGroupDamaged[lang], {GroupName(g)})); }

ChannelOpResult Done(int count, std::vector<int> rows)
{
    ChannelOpResult r;
    r.Ok = true;
    r.Count = count;
    r.Rows = std::move(rows);
    return r;
}

// Consecutive rows first..first+count-1; Span(58, 3) is {58, 59, 60}, and count 0 gives none.
std::vector<int> Span(int first, int count)
{
    std::vector<int> rows;
    for (int i = 0; i < count; ++i) rows.push_back(first + i);
    return rows;
}

// An absent value (an unreadable stored text) counts as outside the band, so a row without a
// readable frequency cannot be pasted.
bool InBand(const Document& doc, std::optional<double> mhz)
{
    return mhz && *mhz >= doc.BandLowerLimit && *mhz <= doc.BandUpperLimit;
}

// A text for the message naming a bad field: the value as the grid shows it.
std::string ShownValue(const ChannelRecord& c, int fieldCode)
{
    if (fieldCode == field::RxFreq || fieldCode == field::TxFreq) {
        const std::string stored = fieldCode == field::RxFreq ? c.RxFreq.Str() : c.TxFreq.Str();
        const auto mhz = StoredFreqMHz(stored);
        return mhz ? FormatFreq(*mhz) : CutText(stored);
    }
    if (const std::int16_t* m = SwitchMember(c, fieldCode)) return FormatInteger(*m);
    // Tone fields give an empty value, so their message names only the line and column.
    return {};
}

}  // namespace

// Drops rows outside 1..ChannelsPerGroup, sorts, and removes repeats, so {5, 0, 3, 5, 61} becomes
// {3, 5}. The binary_search calls in DeleteRows and MoveRowsTo, and the front/back edge test in
// MoveRows, depend on this ascending, duplicate-free order.
std::vector<int> NormalRows(std::vector<int> rows)
{
    rows.erase(std::remove_if(rows.begin(), rows.end(), [](int r) { return !ValidRow(r); }), rows.end());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

// One entry per normalised row, in row order. Each entry is a copy of the record in use that
// carries that channel number, or an empty row when the group has no such channel, so gaps in the
// selection survive the copy.
std::vector<ChannelRow> CopyRows(const DataFileRecord& rec, int g, const std::vector<int>& rows)
{
    std::vector<ChannelRow> out;
    for (int ch : NormalRows(rows)) {
        const int p = FindChannelRecord(rec, g, ch);
        out.push_back(p > 0 ? ChannelRow(rec.Record(g, p)) : std::nullopt);
    }
    return out;
}

int FirstBadField(const Document& doc, const ChannelRecord& c)
{
    // Checks run in column order and stop at the first failure, so a row with both frequencies out
    // of band reports only the receive column.
    if (!InBand(doc, StoredFreqMHz(c.RxFreq.Str()))) return field::RxFreq;
    if (!InBand(doc, StoredFreqMHz(c.TxFreq.Str()))) return field::TxFreq;
    for (int f = field::Busy; f <= field::Scan; ++f) {
        // SwitchMember is non-null for every code Busy..Scan, so the dereference holds throughout
        // this loop.
        const int v = *SwitchMember(c, f);
        if (v != 0 && v != 1) return f;
    }
    // A negative position means the type and code triple matches no entry of the tone list.
    if (TonePositionFromTriple(c.DecType, c.DecCtcss, c.DecDcs) < 0) return field::DecTone;
    if (TonePositionFromTriple(c.EncType, c.EncCtcss, c.EncDcs) < 0) return field::EncTone;
    return 0;
}

ChannelOpResult PasteRows(Document& doc, int g, int atRow, const std::vector<ChannelRow>& rows, PasteMode mode,
                          int lang)
{
    if (rows.empty()) return Refused(texts::MsgNoRowsInText.In(lang));
    if (!ValidRow(atRow)) return Refused(texts::MsgNoRowSelected.In(lang));
    // Every row is checked before the group is read or written, so one bad row refuses the whole
    // paste and the document stays unchanged.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i]) continue;
        const int bad = FirstBadField(doc, *rows[i]);
        if (bad == 0) continue;
        const std::string title = texts::ChColumnTitles[static_cast<std::size_t>(bad)].In(lang);
        const std::string value = ShownValue(*rows[i], bad);
        const std::string reason = (bad == field::RxFreq || bad == field::TxFreq)
                                       ? FillText(texts::MsgFreqOutsideBand[lang], {value, doc.BandText})
                                       : FillText(texts::MsgValueNotAllowed[lang], {value});
        const std::string line = FormatInteger(static_cast<long long>(i + 1));
        return Refused(FillText(texts::MsgBadCell[lang], {line, title, reason}));
    }
    auto slots = ReadRowSlots(doc.Record, g);
    if (!slots) return Damaged(g, lang);

    const int k = static_cast<int>(rows.size());
    // Room from atRow to the last row; atRow 58 leaves room for 3.
    int fit = ChannelsPerGroup + 1 - atRow;
    if (mode == PasteMode::Insert) {
        // Insert pushes the last used row at or after atRow down by k, and that row may land no
        // lower than row ChannelsPerGroup. With atRow 10 and row 57 the last in use, only 3 rows
        // fit. When no row from atRow on is used, the plain room applies.
        int last = 0;
        for (int ch = atRow; ch <= ChannelsPerGroup; ++ch)
            if (At(*slots, ch).Used) last = ch;
        if (last > 0) fit = std::min(fit, ChannelsPerGroup - last);
    }
    if (k > fit)
        return Refused(FillText(texts::MsgRowsDoNotFit[lang],
                                {FormatInteger(std::max(fit, 0)), FormatInteger(k), FormatInteger(atRow)}));

    if (mode == PasteMode::Insert) {
        // Shifted from the bottom up so each source slot is copied before it is overwritten; the
        // fit check ensures that the slots pushed off the end held no channel.
        for (int ch = ChannelsPerGroup; ch >= atRow + k; --ch) At(*slots, ch) = At(*slots, ch - k);
        for (int ch = atRow; ch < atRow + k; ++ch) At(*slots, ch) = RowSlot{};
    }
    for (int i = 0; i < k; ++i) {
        RowSlot& s = At(*slots, atRow + i);
        const ChannelRow& row = rows[static_cast<std::size_t>(i)];
        // An empty row clears its slot, which in Overwrite mode deletes the channel that was
        // there.
        if (!row) {
            s = RowSlot{};
            continue;
        }
        // An overwritten channel keeps its record place and, when it was the
        // emergency channel, that role: the channel number stays the same.
        s.Rec = *row;
        // Only a slot that already held a channel keeps its RecordPos; a newly filled slot starts
        // from 0.
        if (!s.Used) s.RecordPos = 0;
        s.Used = true;
    }
    WriteRowSlots(doc.Record, g, *slots);
    // Count and rows include any empty rows of the block.
    return Done(k, Span(atRow, k));
}

ChannelOpResult InsertEmptyRow(Document& doc, int g, int atRow, int lang)
{
    // A one-row insert of nothing. It is refused like a paste when row ChannelsPerGroup is in use,
    // because no row may be pushed past the end. The row holds no channel afterwards, so no rows
    // are returned for reselection.
    ChannelOpResult r = PasteRows(doc, g, atRow, {std::nullopt}, PasteMode::Insert, lang);
    if (r.Ok) r.Rows.clear();
    return r;
}

ChannelOpResult DeleteRows(Document& doc, int g, const std::vector<int>& rowsIn, DeleteMode mode, int lang)
{
    const std::vector<int> rows = NormalRows(rowsIn);
    if (rows.empty()) return Refused(texts::MsgNoRowSelected.In(lang));
    auto slots = ReadRowSlots(doc.Record, g);
    if (!slots) return Damaged(g, lang);
    if (mode == DeleteMode::LeaveGap) {
        for (int ch : rows) At(*slots, ch) = RowSlot{};
    } else {
        // Keeps the slots not deleted, in their order, from row 1 on; the rows freed at the end
        // stay default-empty. Deleting {2, 4} from a group using rows 1..5 leaves old rows 1, 3
        // and 5 in rows 1..3.
        RowSlots kept{};
        std::size_t n = 0;
        for (int ch = 1; ch <= ChannelsPerGroup; ++ch)
            if (!std::binary_search(rows.begin(), rows.end(), ch)) kept[n++] = At(*slots, ch);
        *slots = kept;
    }
    WriteRowSlots(doc.Record, g, *slots);
    // Count is the number of rows asked for, including rows that held no channel; no rows are
    // reselected.
    return Done(static_cast<int>(rows.size()), {});
}

ChannelOpResult MoveRows(Document& doc, int g, const std::vector<int>& rowsIn, int delta, int lang)
{
    const std::vector<int> rows = NormalRows(rowsIn);
    // Only single steps are accepted; any other delta gets the no-selection message.
    if (rows.empty() || (delta != -1 && delta != 1)) return Refused(texts::MsgNoRowSelected.In(lang));
    // Rows are sorted, so front and back are the block's edges. A block touching the first row
    // cannot go up, or one touching the last row down, without losing a row, so the whole move is
    // refused.
    if ((delta < 0 && rows.front() == 1) || (delta > 0 && rows.back() == ChannelsPerGroup))
        return Refused(texts::MsgMovePastEnd.In(lang));
    auto slots = ReadRowSlots(doc.Record, g);
    if (!slots) return Damaged(g, lang);
    // In the direction of the move, so a block of rows passes its neighbour as a whole.
    if (delta < 0) {
        // Moving {3, 4} up: the first swap puts old 3 in row 2 and old 2 in row 3, and the second
        // carries old 2 on to row 4, giving rows 2..4 = old 3, old 4, old 2.
        for (int ch : rows) std::swap(At(*slots, ch - 1), At(*slots, ch));
    } else {
        for (auto it = rows.rbegin(); it != rows.rend(); ++it) std::swap(At(*slots, *it), At(*slots, *it + 1));
    }
    WriteRowSlots(doc.Record, g, *slots);
    std::vector<int> moved;
    for (int ch : rows) moved.push_back(ch + delta);
    return Done(static_cast<int>(rows.size()), moved);
}

ChannelOpResult MoveRowsTo(Document& doc, int g, const std::vector<int>& rowsIn, int toRow, int lang)
{
    const std::vector<int> rows = NormalRows(rowsIn);
    if (rows.empty()) return Refused(texts::MsgNoRowSelected.In(lang));
    const int k = static_cast<int>(rows.size());
    // The block needs k consecutive rows from toRow, so toRow may be at most ChannelsPerGroup - k
    // + 1.
    if (toRow < 1 || toRow + k - 1 > ChannelsPerGroup) return Refused(texts::MsgMovePastEnd.In(lang));
    auto slots = ReadRowSlots(doc.Record, g);
    if (!slots) return Damaged(g, lang);
    std::vector<RowSlot> taken;
    std::vector<RowSlot> rest;
    for (int ch = 1; ch <= ChannelsPerGroup; ++ch)
        (std::binary_search(rows.begin(), rows.end(), ch) ? taken : rest).push_back(At(*slots, ch));
    // rest has ChannelsPerGroup - k slots, and the check above keeps toRow - 1 within that. With
    // rows {2, 5} and toRow 1, the order becomes old 2, 5, 1, 3, 4, 6 onwards.
    rest.insert(rest.begin() + (toRow - 1), taken.begin(), taken.end());
    // rest is back to ChannelsPerGroup entries, so it fills the slot array exactly.
    std::copy(rest.begin(), rest.end(), slots->begin());
    WriteRowSlots(doc.Record, g, *slots);
    return Done(k, Span(toRow, k));
}

ChannelOpResult SortGroup(Document& doc, int g, SortOrder order, int lang)
{
    auto slots = ReadRowSlots(doc.Record, g);
    if (!slots) return Damaged(g, lang);
    // Empty slots are left out, so gaps close up in the sorted group.
    std::vector<std::pair<double, RowSlot>> channels;
    for (const RowSlot& s : *slots)
        if (s.Used) {
            const auto mhz = StoredFreqMHz(s.Rec.RxFreq.Str());
            channels.emplace_back(mhz ? *mhz : std::numeric_limits<double>::quiet_NaN(), s);
        }
    // Unreadable frequencies (NaN) go last in either order.
    const bool asc = order == SortOrder::Ascending;
    std::stable_sort(channels.begin(), channels.end(), [asc](const auto& a, const auto& b) {
        // x != x holds only for NaN.
        const bool aNan = a.first != a.first;
        const bool bNan = b.first != b.first;
        // Two NaN entries are never less than each other, so stable_sort keeps their channel
        // order.
        if (aNan || bNan) return !aNan && bNan;
        return asc ? a.first < b.first : a.first > b.first;
    });
    // The sorted channels fill rows 1..n, and the rows after them come out empty.
    RowSlots sorted{};
    for (std::size_t i = 0; i < channels.size(); ++i) sorted[i] = channels[i].second;
    WriteRowSlots(doc.Record, g, sorted, true);
    const int n = static_cast<int>(channels.size());
    return Done(n, Span(1, n));
}

}  // namespace mv
