// Operations on many rows: paste, insert, delete, move, sort, set a column,
// whole groups. Each case starts from a group layout and checks the layout,
// the emergency channel and the record rules afterwards.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/channels/ChannelColumns.h"
#include "core/channels/ChannelOps.h"
#include "core/channels/ChannelRows.h"
#include "core/channels/GroupOps.h"
#include "core/channels/ToneList.h"
#include "core/document/RecordLimits.h"
#include "core/channels/EmergencyChannels.h"

namespace mv {
namespace {

// (channel, kHz above 28 MHz) in channel order: {{1, 10}} is channel 1 at 28.010 MHz.
using Layout = std::vector<std::pair<int, int>>;

// Returns the Hz digits of 28 MHz plus k kHz; for example Khz(10) is "28010000".
std::string Khz(int k)
{
    const int hz = 28000000 + k * 1000;
    return std::to_string(hz);
}

// The frequency passed to AddChannelRec is replaced at once by the exact Hz string, so each layout
// entry fixes both RX and TX. CheckEmergencyChannels runs last so the group's emergency entry
// matches the new layout before a case sets its own.
void SetLayout(Document& doc, int g, const Layout& layout)
{
    doc.Record.ChannelCount[static_cast<std::size_t>(g)] = 0;
    for (const auto& [ch, k] : layout) {
        ASSERT_TRUE(AddChannelRec(doc, ch, g, "28.5"));
        ChannelRecord& r = doc.Record.Record(g, doc.Record.ChannelCount[static_cast<std::size_t>(g)]);
        r.RxFreq.Assign(Khz(k));
        r.TxFreq.Assign(Khz(k));
    }
    CheckEmergencyChannels(doc.Record);
}

// Walks channel numbers 1 to ChannelsPerGroup, not record slots, so the result is in channel order
// whatever the record order. A channel with RX 28010000 reads back as k = 10.
Layout LayoutOf(const Document& doc, int g)
{
    Layout out;
    for (int ch = 1; ch <= ChannelsPerGroup; ++ch)
        if (const int p = FindChannelRecord(doc.Record, g, ch); p > 0) {
            const std::string rx = doc.Record.Record(g, p).RxFreq.Str();
            out.emplace_back(ch, (std::stoi(rx) - 28000000) / 1000);
        }
    return out;
}

// The stored element is the channel number minus one. A group left with no channels reads 0 here.
int EmergencyOf(const Document& doc, int g) { return doc.Record.OptFeatures[EmergencyChannelElement + g] + 1; }

// A ChannelRow holds a record or nothing. A filled row gets Scan 1, like a newly added channel.
ChannelRow RowAt(int k)
{
    ChannelRecord r;
    r.RxFreq.Assign(Khz(k));
    r.TxFreq.Assign(Khz(k));
    r.Scan = 1;
    return r;
}

using Op = std::function<ChannelOpResult(Document&)>;

// One scenario: group 0's layout and emergency channel before, and the operation to run. It then
// gives either the layout and emergency channel expected after, or a text the refusal message must
// contain.
struct Case {
    const char* name;
    Layout before;
    int emergency;  // channel before
    Op op;
    Layout after;   // ignored when refused
    int emergencyAfter;
    const char* refusal;  // part of the message, or null for success
};

class ChannelRowsTest : public ::testing::Test {
protected:
    Document doc;

    // Group 1 always holds channel 5 at 28.001 MHz and must stay unchanged, which catches
    // operations leaking into another group. A refusal must leave the whole record byte-identical,
    // so no operation may stop half way. A success must keep every record index in range.
    void Run(const std::vector<Case>& cases)
    {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            doc = Document{};
            SetLayout(doc, 0, c.before);
            SetLayout(doc, 1, {{5, 1}});
            // Stores the case's emergency channel minus one, the form EmergencyOf reads back.
            doc.Record.OptFeatures[EmergencyChannelElement] = static_cast<std::int16_t>(c.emergency - 1);
            const DataFileRecord untouched = doc.Record;
            const ChannelOpResult r = c.op(doc);
            if (c.refusal) {
                EXPECT_FALSE(r.Ok);
                EXPECT_NE(r.Message.find(c.refusal), std::string::npos) << r.Message;
                EXPECT_EQ(SerializeRecord(doc.Record), SerializeRecord(untouched)) << "half-applied";
                continue;
            }
            EXPECT_TRUE(r.Ok) << r.Message;
            EXPECT_EQ(LayoutOf(doc, 0), c.after);
            EXPECT_EQ(EmergencyOf(doc, 0), c.emergencyAfter);
            EXPECT_TRUE(RecordIndexesInRange(doc.Record));
            EXPECT_EQ(LayoutOf(doc, 1), (Layout{{5, 1}})) << "another group changed";
        }
    }
};

// Returns channels 1 to ChannelsPerGroup, all in use, with channel n at 28 MHz + n kHz.
Layout Full()
{
    Layout l;
    for (int ch = 1; ch <= ChannelsPerGroup; ++ch) l.emplace_back(ch, ch);
    return l;
}

TEST_F(ChannelRowsTest, Paste)
{
    const std::vector<ChannelRow> three{RowAt(101), RowAt(102), RowAt(103)};
    // Pastes the three rows at 28.101 to 28.103 MHz into group 0 at the given channel.
    const auto paste = [&](int at, PasteMode m) { return [=](Document& d) { return PasteRows(d, 0, at, three, m, 1); }; };
    Layout full = Full();
    Layout fullButLast(full.begin(), full.end() - 3);
    // Overwrite at 10 fills channels 10 to 12 and replaces channel 11. Insert at 10 places the
    // rows on 10 to 12 and moves every later channel down by three, so 10 becomes 13 and 12
    // becomes 15. The emergency channel follows, to 13. When rows would pass channel 60, the whole
    // paste is refused with the number that would fit.
    Run({
        {"overwrite into gaps and channels", {{1, 1}, {11, 11}}, 11, paste(10, PasteMode::Overwrite),
         {{1, 1}, {10, 101}, {11, 102}, {12, 103}}, 11, nullptr},
        {"insert shifts the following rows", {{1, 1}, {10, 10}, {12, 12}}, 10, paste(10, PasteMode::Insert),
         {{1, 1}, {10, 101}, {11, 102}, {12, 103}, {13, 10}, {15, 12}}, 13, nullptr},
        {"overwrite reaching channel 60", {{1, 1}}, 1, paste(58, PasteMode::Overwrite),
         {{1, 1}, {58, 101}, {59, 102}, {60, 103}}, 1, nullptr},
        {"overwrite past channel 60", {{1, 1}}, 1, paste(59, PasteMode::Overwrite), {}, 0, "Only 2 of the 3 rows fit at channel 59"},
        {"insert pushing a channel past 60", {{1, 1}, {58, 58}}, 1, paste(10, PasteMode::Insert), {}, 0,
         "Only 2 of the 3 rows fit at channel 10"},
        {"insert into a full group", full, 1, paste(1, PasteMode::Insert), {}, 0, "Only 0 of the 3 rows fit"},
        {"insert after the last channel of an almost full group", fullButLast, 1, paste(58, PasteMode::Insert),
         [&] { Layout l = fullButLast; l.insert(l.end(), {{58, 101}, {59, 102}, {60, 103}}); return l; }(), 1, nullptr},
    });
}

TEST_F(ChannelRowsTest, PasteOfAnEmptyRowDeletesInOverwriteAndLeavesAGapInInsert)
{
    // An empty second row deletes channel 3 in overwrite mode, so its emergency role moves to
    // channel 1. In insert mode it leaves channel 3 empty and moves channel 2 to 4.
    const std::vector<ChannelRow> gap{RowAt(101), std::nullopt};
    Run({
        {"overwrite", {{1, 1}, {2, 2}, {3, 3}}, 3, [&](Document& d) { return PasteRows(d, 0, 2, gap, PasteMode::Overwrite, 1); },
         {{1, 1}, {2, 101}}, 1, nullptr},
        {"insert", {{1, 1}, {2, 2}}, 2, [&](Document& d) { return PasteRows(d, 0, 2, gap, PasteMode::Insert, 1); },
         {{1, 1}, {2, 101}, {4, 2}}, 4, nullptr},
    });
}

TEST_F(ChannelRowsTest, PasteRefusesRowsBreakingAGridRule)
{
    // Each row breaks one rule: TX 30.0 or RX 27.99 MHz outside 28.0 to 29.7, HiCut 2 where only 0
    // or 1 is allowed, CTCSS index 99, or no TX.
    ChannelRow txOutside = RowAt(101);
    txOutside->TxFreq.Assign("30000000");
    ChannelRow rxOutside = RowAt(101);
    rxOutside->RxFreq.Assign("27990000");
    ChannelRow badSwitch = RowAt(101);
    badSwitch->HiCut = 2;
    ChannelRow badTone = RowAt(101);
    badTone->EncType = 1;
    badTone->EncCtcss = 99;
    ChannelRow noTx = RowAt(101);
    noTx->TxFreq.Assign("");
    const auto second = [](ChannelRow bad) {
        return [bad](Document& d) { return PasteRows(d, 0, 1, {RowAt(100), bad}, PasteMode::Overwrite, 1); };
    };
    Run({
        {"TX outside the band", {{1, 1}}, 1, second(txOutside), {}, 0,
         "Line 2, column \"TX FreQuency\": 30.000000 is outside the band 28.000000 - 29.700000 MHz."},
        {"RX outside the band", {{1, 1}}, 1, second(rxOutside), {}, 0, "Line 2, column \"RX Frequency\": 27.990000"},
        {"switch not 0/1", {{1, 1}}, 1, second(badSwitch), {}, 0, "Line 2, column \"HI-CUT\""},
        {"tone outside the list", {{1, 1}}, 1, second(badTone), {}, 0, "Line 2, column \"CTCSS/DCS Encode\""},
        {"no TX", {{1, 1}}, 1, second(noTx), {}, 0, "column \"TX FreQuency\""},
    });
}

TEST_F(ChannelRowsTest, InsertAndDelete)
{
    const auto del = [](std::vector<int> rows, DeleteMode m) { return [=](Document& d) { return DeleteRows(d, 0, rows, m, 1); }; };
    Layout full = Full();
    Layout fullShifted(full.begin(), full.end() - 1);
    // Drops channel 60 and moves channels 5 to 59 down by one. This leaves channel 5 empty, with
    // 59 channels in use.
    for (auto& [ch, k] : fullShifted) ch = ch >= 5 ? ch + 1 : ch;
    // Inserting at 2 moves channel 2 to 3 and 5 to 6, taking the emergency channel along. ShiftUp
    // deleting 2 and 4 moves 6 up by two to 4, while LeaveGap keeps 4 in place. Deleting the
    // emergency channel moves the role to channel 1, and deleting every channel leaves none. Rows
    // 0 and 61 name no channel.
    Run({
        {"insert at a channel", {{1, 1}, {2, 2}, {5, 5}}, 5, [](Document& d) { return InsertEmptyRow(d, 0, 2, 1); },
         {{1, 1}, {3, 2}, {6, 5}}, 6, nullptr},
        {"insert with channel 60 in use", {{1, 1}, {60, 60}}, 1, [](Document& d) { return InsertEmptyRow(d, 0, 2, 1); },
         {}, 0, "Only 0 of the 1 rows fit at channel 2"},
        {"insert below the last channel of a group with 59", fullShifted, 1,
         [](Document& d) { return InsertEmptyRow(d, 0, 61, 1); }, {}, 0, "No channel row"},
        {"delete shifting up", {{1, 1}, {2, 2}, {4, 4}, {6, 6}}, 6, del({2, 4}, DeleteMode::ShiftUp),
         {{1, 1}, {4, 6}}, 4, nullptr},
        {"delete leaving a gap", {{1, 1}, {2, 2}, {4, 4}}, 4, del({2}, DeleteMode::LeaveGap), {{1, 1}, {4, 4}}, 4, nullptr},
        {"delete the emergency channel", {{1, 1}, {2, 2}, {4, 4}}, 2, del({2}, DeleteMode::LeaveGap), {{1, 1}, {4, 4}}, 1,
         nullptr},
        {"delete every channel", {{1, 1}, {2, 2}}, 2, del({1, 2}, DeleteMode::ShiftUp), {}, 0, nullptr},
        {"nothing selected", {{1, 1}}, 1, del({0, 61}, DeleteMode::ShiftUp), {}, 0, "No channel row is selected."},
    });
}

TEST_F(ChannelRowsTest, Move)
{
    const auto move = [](std::vector<int> rows, int delta) { return [=](Document& d) { return MoveRows(d, 0, rows, delta, 1); }; };
    const auto moveTo = [](std::vector<int> rows, int to) { return [=](Document& d) { return MoveRowsTo(d, 0, rows, to, 1); }; };
    // Moving 3 and 4 up by one sends the displaced channel 2 below them, to 4, and its emergency
    // role goes with it. Moving 1 and 4 down swaps each with the next channel. MoveRowsTo first
    // closes the gap left by the block, so 3 becomes 1 and 7 becomes 5, then places the block at 6
    // and 7. Target 59 fits two rows, but 60 would need channel 61.
    Run({
        {"a block up over its neighbour", {{1, 1}, {2, 2}, {3, 3}, {4, 4}}, 2, move({3, 4}, -1),
         {{1, 1}, {2, 3}, {3, 4}, {4, 2}}, 4, nullptr},
        {"a block down over its neighbour", {{1, 1}, {2, 2}, {3, 3}, {4, 4}}, 1, move({2, 3}, 1),
         {{1, 1}, {2, 4}, {3, 2}, {4, 3}}, 1, nullptr},
        {"the emergency channel down into a gap", {{1, 1}, {2, 2}}, 2, move({2}, 1), {{1, 1}, {3, 2}}, 3, nullptr},
        {"scattered rows down", {{1, 1}, {2, 2}, {4, 4}, {5, 5}}, 1, move({1, 4}, 1),
         {{1, 2}, {2, 1}, {4, 5}, {5, 4}}, 2, nullptr},
        {"up from channel 1", {{1, 1}}, 1, move({1, 2}, -1), {}, 0, "cannot move past channel 1"},
        {"down from channel 60", {{60, 60}}, 60, move({60}, 1), {}, 0, "cannot move past"},
        {"to a channel number", {{1, 1}, {2, 2}, {3, 3}, {7, 7}}, 1, moveTo({1, 2}, 6),
         {{1, 3}, {5, 7}, {6, 1}, {7, 2}}, 6, nullptr},
        {"to a channel above", {{1, 1}, {10, 10}, {11, 11}}, 11, moveTo({10, 11}, 1), {{1, 10}, {2, 11}, {3, 1}}, 2,
         nullptr},
        {"to the end", {{1, 1}, {2, 2}}, 1, moveTo({1, 2}, 59), {{59, 1}, {60, 2}}, 59, nullptr},
        {"past the end", {{1, 1}, {2, 2}}, 1, moveTo({1, 2}, 60), {}, 0, "cannot move past"},
    });
}

TEST_F(ChannelRowsTest, SortRenumbersAndKeepsTheOrderOfEqualFrequencies)
{
    // Equal frequencies told apart by their Scan setting.
    const auto sortedScans = [this](SortOrder order) {
        doc = Document{};
        SetLayout(doc, 0, {{3, 20}, {7, 10}, {9, 20}, {12, 5}, {20, 20}});
        const int scans[] = {0, 1, 1, 0, 1};  // rows 3, 7, 9, 12, 20
        for (int p = 1; p <= 5; ++p) doc.Record.Record(0, p).Scan = static_cast<std::int16_t>(scans[p - 1]);
        doc.Record.OptFeatures[EmergencyChannelElement] = 8;  // channel 9
        EXPECT_TRUE(SortGroup(doc, 0, order, 1).Ok);
        std::vector<std::pair<int, int>> out;
        for (const auto& [ch, k] : LayoutOf(doc, 0))
            out.emplace_back(k, doc.Record.Record(0, FindChannelRecord(doc.Record, 0, ch)).Scan);
        return out;
    };
    using KS = std::vector<std::pair<int, int>>;
    // Ascending puts the 20 kHz channels 3, 9, 20 on 3, 4, 5 in that order, so old channel 9
    // becomes 4. The group is renumbered 1 to 5.
    EXPECT_EQ(sortedScans(SortOrder::Ascending), (KS{{5, 0}, {10, 1}, {20, 0}, {20, 1}, {20, 1}}));
    EXPECT_EQ(LayoutOf(doc, 0), (Layout{{1, 5}, {2, 10}, {3, 20}, {4, 20}, {5, 20}}));
    EXPECT_EQ(EmergencyOf(doc, 0), 4);  // old channel 9, the second 20
    EXPECT_EQ(doc.Record.Record(0, 1).ChNo, 1);  // records in channel order
    // Descending keeps the same order among equal frequencies, now on channels 1 to 3, so old
    // channel 9 becomes 2.
    EXPECT_EQ(sortedScans(SortOrder::Descending), (KS{{20, 0}, {20, 1}, {20, 1}, {10, 1}, {5, 0}}));
    EXPECT_EQ(EmergencyOf(doc, 0), 2);
}

TEST_F(ChannelRowsTest, SetColumnChangesOnlyTheChannelsOfTheRows)
{
    doc = Document{};
    SetLayout(doc, 0, {{1, 1}, {2, 2}, {4, 4}});
    // The rows name channels, not records. Channels 1 and 2 change, channel 3 is empty and
    // skipped, and channel 4 in record 3 keeps Scan 1.
    ASSERT_TRUE(SetColumn(doc, 0, {1, 2, 3}, field::Scan, 0, 1).Ok);
    EXPECT_EQ(doc.Record.Record(0, 1).Scan, 0);
    EXPECT_EQ(doc.Record.Record(0, 2).Scan, 0);
    EXPECT_EQ(doc.Record.Record(0, 3).Scan, 1);
    EXPECT_EQ(LayoutOf(doc, 0), (Layout{{1, 1}, {2, 2}, {4, 4}}));

    // Count is the number of channels changed, here 2 and 4; channel 4 is record 3.
    const ChannelOpResult tone = SetColumn(doc, 0, {2, 4}, field::DecTone, FirstDcsPosition, 1);
    ASSERT_TRUE(tone.Ok);
    EXPECT_EQ(tone.Count, 2);
    EXPECT_EQ(TonePositionFromTriple(doc.Record.Record(0, 3).DecType, doc.Record.Record(0, 3).DecCtcss,
                                     doc.Record.Record(0, 3).DecDcs),
              FirstDcsPosition);

    const DataFileRecord before = doc.Record;
    // Busy 2 and tone position ToneCount lie outside their lists, and a selection holding only an
    // empty channel has nothing to set. Each is refused with no change.
    EXPECT_FALSE(SetColumn(doc, 0, {1}, field::Busy, 2, 1).Ok);
    EXPECT_FALSE(SetColumn(doc, 0, {1}, field::EncTone, ToneCount, 1).Ok);
    EXPECT_FALSE(SetColumn(doc, 0, {3}, field::Busy, 1, 1).Ok);  // an empty row only
    EXPECT_EQ(SerializeRecord(doc.Record), SerializeRecord(before));
}

TEST_F(ChannelRowsTest, TxOffset)
{
    struct OffsetCase {
        double offset;
        const char* tx2;  // TX of channel 2 (RX 28.002) afterwards, null when refused
        const char* refusal;
    };
    // Channel 2 has RX 28.002 MHz, and its TX becomes RX plus the offset. 0.1 gives 28.102. -0.002
    // lands exactly on the lower limit and is kept. 0.000015 gives 28002015 Hz, stored as
    // 28002010. -0.0021 gives 27.9999 and 1.7 gives 29.702, both outside the band and refused.
    const OffsetCase cases[] = {
        {0.1, "28102000", nullptr},
        {-0.002, "28000000", nullptr},
        {0.000015, "28002010", nullptr},  // onto the 10 Hz grid
        {-0.0021, nullptr, "A TX offset of -0.0021 MHz puts the TX frequency of channel 2 at 27.999900 MHz"},
        {1.7, nullptr, "channel 2 at 29.702000 MHz, outside the band 28.000000 - 29.700000 MHz"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        doc = Document{};
        SetLayout(doc, 0, {{1, 1}, {2, 2}, {3, 3}});
        const DataFileRecord before = doc.Record;
        const ChannelOpResult r = SetTxOffset(doc, 0, {2, 3}, c.offset, 1);
        if (c.refusal) {
            EXPECT_FALSE(r.Ok);
            EXPECT_NE(r.Message.find(c.refusal), std::string::npos) << r.Message;
            EXPECT_EQ(SerializeRecord(doc.Record), SerializeRecord(before));
            continue;
        }
        ASSERT_TRUE(r.Ok) << r.Message;
        EXPECT_EQ(doc.Record.Record(0, 2).TxFreq.Str(), c.tx2);
        // Channel 1 is not selected and keeps its TX; RX is never changed.
        EXPECT_EQ(doc.Record.Record(0, 1).TxFreq.Str(), Khz(1));
        EXPECT_EQ(doc.Record.Record(0, 2).RxFreq.Str(), Khz(2));
    }

    // Refused as a whole: the first channel fits, the second does not.
    doc = Document{};
    // 29.690 + 0.005 = 29.695 fits but 29.699 + 0.005 = 29.704 does not, so neither channel
    // changes.
    SetLayout(doc, 0, {{1, 1690}, {2, 1699}});
    const DataFileRecord before = doc.Record;
    EXPECT_FALSE(SetTxOffset(doc, 0, {1, 2}, 0.005, 1).Ok);
    EXPECT_EQ(SerializeRecord(doc.Record), SerializeRecord(before));
}

TEST_F(ChannelRowsTest, WholeGroups)
{
    struct GroupCase {
        const char* name;
        std::function<ChannelOpResult(Document&)> op;
        Layout a, b;
        int emergencyA, emergencyB;
    };
    // Copy gives group 1 group 0's channels and emergency channel, and move does the same while
    // emptying group 0. Swap exchanges the channels and emergency channels of both groups. Clear
    // empties group 0 only.
    const GroupCase cases[] = {
        {"copy", [](Document& d) { return TransferGroup(d, 0, 1, GroupTransfer::Copy, 1); }, {{1, 1}, {3, 3}},
         {{1, 1}, {3, 3}}, 3, 3},
        {"move", [](Document& d) { return TransferGroup(d, 0, 1, GroupTransfer::Move, 1); }, {}, {{1, 1}, {3, 3}}, 0, 3},
        {"swap", [](Document& d) { return TransferGroup(d, 0, 1, GroupTransfer::Swap, 1); }, {{5, 50}}, {{1, 1}, {3, 3}},
         5, 3},
        {"clear", [](Document& d) { return ClearGroup(d, 0, 1); }, {}, {{5, 50}}, 0, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        doc = Document{};
        SetLayout(doc, 0, {{1, 1}, {3, 3}});
        SetLayout(doc, 1, {{5, 50}});
        // Sets group 0's emergency channel to 3; group 1's reads 5, its only channel, after
        // SetLayout.
        doc.Record.OptFeatures[EmergencyChannelElement] = 2;
        ASSERT_TRUE(c.op(doc).Ok);
        EXPECT_EQ(LayoutOf(doc, 0), c.a);
        EXPECT_EQ(LayoutOf(doc, 1), c.b);
        EXPECT_EQ(EmergencyOf(doc, 0), c.emergencyA);
        EXPECT_EQ(EmergencyOf(doc, 1), c.emergencyB);
        EXPECT_TRUE(RecordIndexesInRange(doc.Record));
    }
    // A transfer whose source and target are the same group is refused, and so is one naming a
    // group outside the table.
    EXPECT_FALSE(TransferGroup(doc, 2, 2, GroupTransfer::Copy, 1).Ok);
    EXPECT_FALSE(TransferGroup(doc, 0, 6, GroupTransfer::Swap, 1).Ok);
}

TEST_F(ChannelRowsTest, ADamagedGroupIsLeftAlone)
{
    SetLayout(doc, 0, {{1, 1}, {2, 2}});
    // Two records now both claim channel 1.
    doc.Record.Record(0, 2).ChNo = 1;
    const DataFileRecord before = doc.Record;
    // Sort, insert and copy each refuse the damaged group with a message and change nothing.
    for (const ChannelOpResult& r : {SortGroup(doc, 0, SortOrder::Ascending, 1), InsertEmptyRow(doc, 0, 1, 1),
                                     TransferGroup(doc, 0, 1, GroupTransfer::Copy, 2)}) {
        EXPECT_FALSE(r.Ok);
        EXPECT_FALSE(r.Message.empty());
    }
    EXPECT_EQ(SerializeRecord(doc.Record), SerializeRecord(before));
}

TEST_F(ChannelRowsTest, CopyRowsKeepsGapsAndOrder)
{
    SetLayout(doc, 0, {{3, 3}, {1, 1}});
    // Records are added as channel 3, then 1. Channel 61 is dropped and empty channel 2 gives
    // nullopt. Rows come back in channel order, not in the requested order.
    const auto rows = CopyRows(doc.Record, 0, {3, 2, 1, 61});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->RxFreq.Str(), Khz(1));
    EXPECT_FALSE(rows[1].has_value());
    EXPECT_EQ(rows[2]->RxFreq.Str(), Khz(3));
}

}  // namespace
}  // namespace mv
