/*
 * Tests single-channel edits made through SaveChannelEdit on a Document, with a FakePrompt
 * collecting warnings. It also tests the row texts, titles and list items used to display
 * channels. Each edit names a channel number and a field in the selected group. The result says
 * whether the channel was added, changed or deleted, or whether the edit was dropped. Dropped
 * edits must leave the record byte-identical when compared through SerializeRecord. Frequencies
 * are stored as Hz digit strings, shown as MHz with six decimals, and bounded by the document's
 * band limits.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/channels/ChannelOps.h"
#include "core/channels/ChannelView.h"
#include "core/channels/ToneList.h"
#include "support/FakePrompt.h"
#include "core/channels/EmergencyChannels.h"

namespace mv {
namespace {

class ChannelOpsTest : public ::testing::Test {
protected:
    Document doc;
    test::FakePrompt prompt;
    // Language index 1 gives the English texts; one test switches it to 2 for the Chinese ones.
    ChannelContext ctx{doc, prompt, 1};

    // Group g holds exactly these channels (in this record order).
    void SetGroup(int g, std::initializer_list<std::pair<int, const char*>> channels)
    {
        // Zeroing the count lets a test lay out a group from scratch, while old records past the
        // count stay in their slots. ASSERT_TRUE inside this void helper leaves only the helper,
        // not the test.
        doc.Record.ChannelCount[g] = 0;
        for (const auto& [ch, freq] : channels) ASSERT_TRUE(AddChannelRec(doc, ch, g, freq));
    }
    void UseBand1()
    {
        // Selects the wider band, 24.715 to 30.105 MHz, instead of the default 28.000 to 29.700
        // MHz.
        doc.BandText = Band1Text;
        doc.BandLowerLimit = 24.715;
        doc.BandUpperLimit = 30.105;
    }
    // Record positions are 1-based and run up to the group's count.
    ChannelRecord& Rec(int g, int p) { return doc.Record.Record(g, p); }
    std::vector<int> ChNos(int g)
    {
        std::vector<int> out;
        for (int p = 1; p <= doc.Record.ChannelCount[g]; ++p) out.push_back(Rec(g, p).ChNo);
        return out;
    }
};

TEST_F(ChannelOpsTest, ReceiveFrequencyOfAMissingChannelCreatesIt)
{
    SetGroup(0, {{1, "28.015000"}});
    // Channel 7 is not in group 0, so an RX edit appends it as the second record. Its TX copies
    // RX, Scan and Echo start at 1, every other switch starts at 0, and no warning is shown.
    EXPECT_EQ(SaveChannelEdit(ctx, 7, field::RxFreq, "28.0155"), ChannelEditResult::Added);

    ASSERT_EQ(doc.Record.ChannelCount[0], 2);
    const ChannelRecord& r = Rec(0, 2);
    EXPECT_EQ(r.ChNo, 7);
    EXPECT_EQ(r.Used, 1);
    EXPECT_EQ(r.RxFreq.Str(), "28015500");
    EXPECT_EQ(r.TxFreq.Str(), "28015500");
    EXPECT_EQ(r.Scan, 1);
    EXPECT_EQ(r.Echo, 1);
    for (int f = field::Busy; f <= field::RogerBeep; ++f) {
        if (f == field::Echo) continue;
        EXPECT_EQ(*SwitchMember(r, f), 0) << f;
    }
    EXPECT_TRUE(prompt.Messages.empty());

    const auto cells = ChannelRowTexts(ctx, r);
    EXPECT_EQ(cells[field::RxFreq], "28.015500");
    EXPECT_EQ(cells[field::TxFreq], "28.015500");
    EXPECT_EQ(cells[field::Scan], "Add");
    EXPECT_EQ(cells[field::Echo], "Enable");
    EXPECT_EQ(cells[field::Busy], "Disable");
    EXPECT_EQ(cells[field::DecTone], "Off");
}

TEST_F(ChannelOpsTest, NewChannelStartsWithTonesOffWhateverTheSlotHeld)
{
    SetGroup(0, {{1, "28.015000"}});
    // Slot 2 lies past the count of 1, so the new channel is written there. Every tone and
    // fine-tune value planted here must be reset.
    ChannelRecord& stale = Rec(0, 2);  // e.g. left behind by a deletion
    stale.DecType = 2;
    stale.DecDcs = 17;
    stale.EncType = 1;
    stale.EncCtcss = 5;
    stale.RxFine = 7;
    stale.TxFine = -3;
    ASSERT_EQ(SaveChannelEdit(ctx, 2, field::RxFreq, "28.1"), ChannelEditResult::Added);
    const ChannelRecord& r = Rec(0, 2);
    EXPECT_EQ(TonePositionFromTriple(r.DecType, r.DecCtcss, r.DecDcs), 0);
    EXPECT_EQ(TonePositionFromTriple(r.EncType, r.EncCtcss, r.EncDcs), 0);
    EXPECT_EQ(r.DecDcs, 0);
    EXPECT_EQ(r.EncCtcss, 0);
    EXPECT_EQ(r.RxFine, 0);
    EXPECT_EQ(r.TxFine, 0);
}

TEST_F(ChannelOpsTest, FrequencyEditsOfAnExistingChannel)
{
    struct Case {
        int band;
        int fieldCode;
        const char* typed;
        const char* rx;
        const char* tx;
        std::size_t messages;
    };
    // Channel 1 starts at RX 28.015 and TX 28.025 MHz. 28.015555 is stored as 28015550 Hz, on the
    // 10 Hz grid. A TX above the band is stored as 29.7 and a TX below it as 28.0, each with one
    // warning; band 1 takes 27.5 as typed. An unreadable TX is stored as 28.0 with a warning, and
    // an empty TX silently takes the RX value.
    const Case cases[] = {
        {0, field::RxFreq, "28.015555", "28015550", "28025000", 0},
        {0, field::RxFreq, "29.7", "29700000", "28025000", 0},
        {0, field::TxFreq, "29.7", "28015000", "29700000", 0},
        {0, field::TxFreq, "29.700001", "28015000", "29700000", 1},
        {0, field::TxFreq, "30.1", "28015000", "29700000", 1},
        {0, field::TxFreq, "27.5", "28015000", "28000000", 1},
        {1, field::TxFreq, "27.5", "28015000", "27500000", 0},
        {0, field::TxFreq, "1.2.3", "28015000", "28000000", 1},
        {0, field::TxFreq, "", "28015000", "28015000", 0},  // cleared TX takes RX
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " field " + (c.fieldCode == 1 ? "1" : "2"));
        // Each case starts from an empty document and no messages, so no case sees another's
        // changes.
        doc = Document{};
        prompt.Messages.clear();
        if (c.band == 1) UseBand1();
        SetGroup(0, {{1, "28.015000"}});
        Rec(0, 1).TxFreq.Assign("28025000");
        EXPECT_EQ(SaveChannelEdit(ctx, 1, c.fieldCode, c.typed), ChannelEditResult::Changed);
        EXPECT_EQ(Rec(0, 1).RxFreq.Str(), c.rx);
        EXPECT_EQ(Rec(0, 1).TxFreq.Str(), c.tx);
        EXPECT_EQ(prompt.Messages.size(), c.messages);
        EXPECT_EQ(doc.Record.ChannelCount[0], 1);
    }
}

TEST_F(ChannelOpsTest, RejectedReceiveFrequencyDeletesTheChannelWhenOthersRemain)
{
    // An RX that is out of band, zero, empty or unreadable removes channel 2 while channel 1
    // remains. Only the empty text deletes without a warning.
    for (const char* typed : {"30.1", "29.700001", "0", "", "abc"}) {
        SCOPED_TRACE(typed);
        prompt.Messages.clear();
        SetGroup(0, {{1, "28.015000"}, {2, "28.025000"}});
        EXPECT_EQ(SaveChannelEdit(ctx, 2, field::RxFreq, typed), ChannelEditResult::Deleted);
        EXPECT_EQ(ChNos(0), (std::vector<int>{1}));
        EXPECT_EQ(prompt.Messages.size(), std::string(typed).empty() ? 0u : 1u);
    }
}

TEST_F(ChannelOpsTest, AGroupsLastChannelIsNeverDeleted)
{
    SetGroup(0, {{4, "28.015000"}});
    // With one channel left, clearing RX is dropped silently and an out-of-band RX warns once. The
    // channel and its RX stay unchanged.
    EXPECT_EQ(SaveChannelEdit(ctx, 4, field::RxFreq, ""), ChannelEditResult::Dropped);
    EXPECT_TRUE(prompt.Messages.empty());
    EXPECT_EQ(SaveChannelEdit(ctx, 4, field::RxFreq, "30.1"), ChannelEditResult::Dropped);
    EXPECT_EQ(prompt.Messages.size(), 1u);
    EXPECT_EQ(ChNos(0), (std::vector<int>{4}));
    EXPECT_EQ(Rec(0, 1).RxFreq.Str(), "28015000");
}

TEST_F(ChannelOpsTest, ZeroAsReceiveFrequencyCreatesNothing)
{
    SetGroup(0, {{1, "28.015000"}});
    for (const char* typed : {"0", "0.0"}) {
        prompt.Messages.clear();
        // Zero creates no channel 8. The warning gives the band's range on a second line, after
        // \r\n.
        EXPECT_EQ(SaveChannelEdit(ctx, 8, field::RxFreq, typed), ChannelEditResult::Dropped);
        ASSERT_EQ(prompt.Messages.size(), 1u);
        EXPECT_EQ(prompt.Messages[0].Text, "Frequency is out of range.\r\n28.000000 - 29.700000 MHz");
        EXPECT_EQ(prompt.Messages[0].Icon, PromptIcon::Warning);
    }
    EXPECT_EQ(ChNos(0), (std::vector<int>{1}));
}

TEST_F(ChannelOpsTest, DeletingChannel5From1_5_9)
{
    SetGroup(0, {{1, "28.010000"}, {5, "28.050000"}, {9, "28.090000"}});
    // The emergency element holds the channel number minus one, so 4 means channel 5.
    doc.Record.OptFeatures[EmergencyChannelElement + 0] = 4;  // channel 5
    // An empty RX deletes channel 5, and the later records move up one slot.
    EXPECT_EQ(SaveChannelEdit(ctx, 5, field::RxFreq, ""), ChannelEditResult::Deleted);
    EXPECT_EQ(ChNos(0), (std::vector<int>{1, 9}));
    // The old last record stays behind the count.
    EXPECT_EQ(Rec(0, 3).ChNo, 9);
    EXPECT_EQ(Rec(0, 3).RxFreq.Str(), "28090000");
    // Its emergency channel moved to the channel of the first record.
    EXPECT_EQ(doc.Record.OptFeatures[EmergencyChannelElement + 0], 0);
}

TEST_F(ChannelOpsTest, EditsOfAMissingChannelAreDropped)
{
    SetGroup(0, {{1, "28.015000"}});
    const DataFileRecord before = doc.Record;
    // Channel 30 does not exist. Only an RX edit can create a channel, and an empty RX has nothing
    // to create, so all four edits are dropped.
    EXPECT_EQ(SaveChannelEdit(ctx, 30, field::TxFreq, "28.1"), ChannelEditResult::Dropped);
    EXPECT_EQ(SaveChannelEdit(ctx, 30, field::Busy, 1), ChannelEditResult::Dropped);
    EXPECT_EQ(SaveChannelEdit(ctx, 30, field::EncTone, 5), ChannelEditResult::Dropped);
    EXPECT_EQ(SaveChannelEdit(ctx, 30, field::RxFreq, ""), ChannelEditResult::Dropped);
    EXPECT_EQ(SerializeRecord(doc.Record), SerializeRecord(before));
}

TEST_F(ChannelOpsTest, SwitchAndToneFields)
{
    SetGroup(0, {{1, "28.015000"}});
    ChannelRecord& r = Rec(0, 1);
    struct Case { int fieldCode; int position; ToneTriple dec; ToneTriple enc; };
    EXPECT_EQ(SaveChannelEdit(ctx, 1, field::Busy, 1), ChannelEditResult::Changed);
    EXPECT_EQ(SaveChannelEdit(ctx, 1, field::Scan, 0), ChannelEditResult::Changed);
    // A value may arrive as text; "1" is read as position 1.
    EXPECT_EQ(SaveChannelEdit(ctx, 1, field::RogerBeep, "1"), ChannelEditResult::Changed);
    EXPECT_EQ(r.Busy, 1);
    EXPECT_EQ(r.Scan, 0);
    EXPECT_EQ(r.RogerBeep, 1);

    // Tone position 0 is Off. Positions 1 to 38 are type 1 with CTCSS index 0 to 37, and positions
    // from 39 are type 2 with DCS index from 0, so 143 gives DCS 143 - 39 = 104. A DecTone edit
    // changes only the decode triple, and an EncTone edit only the encode triple.
    const Case cases[] = {
        {field::DecTone, 38, {1, 37, 0}, {0, 0, 0}},
        {field::DecTone, 39, {2, 0, 0}, {0, 0, 0}},
        {field::EncTone, 143, {2, 0, 0}, {2, 0, 104}},
        {field::EncTone, 1, {2, 0, 0}, {1, 0, 0}},
        {field::DecTone, 0, {0, 0, 0}, {1, 0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SaveChannelEdit(ctx, 1, c.fieldCode, c.position), ChannelEditResult::Changed);
        EXPECT_EQ((ToneTriple{r.DecType, r.DecCtcss, r.DecDcs}), c.dec) << c.position;
        EXPECT_EQ((ToneTriple{r.EncType, r.EncCtcss, r.EncDcs}), c.enc) << c.position;
    }

    // Positions outside their lists (an empty list editor gives -1) store nothing.
    const DataFileRecord before = doc.Record;
    // Busy and Scan accept only 0 or 1, and tones only 0 to 143. Field codes 0 and 12 are not
    // edited, and "x" is not a number.
    EXPECT_EQ(SaveChannelEdit(ctx, 1, field::Busy, 2), ChannelEditResult::Dropped);
    EXPECT_EQ(SaveChannelEdit(ctx, 1, field::Scan, -1), ChannelEditResult::Dropped);
    EXPECT_EQ(SaveChannelEdit(ctx, 1, field::DecTone, 144), ChannelEditResult::Dropped);
    EXPECT_EQ(SaveChannelEdit(ctx, 1, field::EncTone, "x"), ChannelEditResult::Dropped);
    EXPECT_EQ(SaveChannelEdit(ctx, 1, 12, 1), ChannelEditResult::Dropped);
    EXPECT_EQ(SaveChannelEdit(ctx, 1, 0, 1), ChannelEditResult::Dropped);
    EXPECT_EQ(SerializeRecord(doc.Record), SerializeRecord(before));
}

TEST_F(ChannelOpsTest, EditsGoToTheSelectedGroup)
{
    SetGroup(0, {{1, "28.015000"}});
    SetGroup(3, {{1, "28.085000"}});
    // Edits go to SelectedGroup 3, where channel 1 is changed and channel 2 added. Group 0's
    // channel 1 keeps its RX.
    doc.Record.SelectedGroup = 3;
    EXPECT_EQ(SaveChannelEdit(ctx, 1, field::RxFreq, "28.5"), ChannelEditResult::Changed);
    EXPECT_EQ(SaveChannelEdit(ctx, 2, field::RxFreq, "28.6"), ChannelEditResult::Added);
    EXPECT_EQ(Rec(3, 1).RxFreq.Str(), "28500000");
    EXPECT_EQ(ChNos(3), (std::vector<int>{1, 2}));
    EXPECT_EQ(ChNos(0), (std::vector<int>{1}));
    EXPECT_EQ(Rec(0, 1).RxFreq.Str(), "28015000");
}

TEST_F(ChannelOpsTest, DamagedCountsAndNumbersStayInsideTheTable)
{
    // A count beyond the table and repeated channel numbers: the group is full.
    doc.Record.ChannelCount[0] = 99;
    // Every slot claims channel 1 and the count of 99 is taken as all 60 slots. Adding channel 7
    // is dropped, and deleting channel 1 leaves 59.
    for (int p = 1; p <= ChannelsPerGroup; ++p) Rec(0, p).ChNo = 1;
    EXPECT_EQ(SaveChannelEdit(ctx, 7, field::RxFreq, "28.1"), ChannelEditResult::Dropped);
    EXPECT_EQ(SaveChannelEdit(ctx, 1, field::RxFreq, ""), ChannelEditResult::Deleted);
    EXPECT_EQ(doc.Record.ChannelCount[0], 59);

    // A negative count acts as an empty group, so channel 7 becomes its only record.
    doc.Record.ChannelCount[1] = -3;
    doc.Record.SelectedGroup = 1;
    EXPECT_EQ(SaveChannelEdit(ctx, 7, field::RxFreq, "28.1"), ChannelEditResult::Added);
    EXPECT_EQ(ChNos(1), (std::vector<int>{7}));

    // Selected group numbers outside the table drop the edit.
    doc.Record.SelectedGroup = 9;
    EXPECT_EQ(SaveChannelEdit(ctx, 7, field::RxFreq, "28.1"), ChannelEditResult::Dropped);
    doc.Record.SelectedGroup = -1;
    EXPECT_EQ(SaveChannelEdit(ctx, 7, field::RxFreq, "28.1"), ChannelEditResult::Dropped);

    doc.Record.SelectedGroup = 1;
    // Channel 0 and channel 61 are refused, as is an add to group 6. Deletes that find no matching
    // channel or name values outside the table are also refused, leaving group 1 as it was.
    EXPECT_EQ(SaveChannelEdit(ctx, 0, field::RxFreq, "28.1"), ChannelEditResult::Dropped);
    EXPECT_EQ(SaveChannelEdit(ctx, 61, field::RxFreq, "28.1"), ChannelEditResult::Dropped);
    EXPECT_FALSE(AddChannelRec(doc, 61, 1, "28.1"));
    EXPECT_FALSE(AddChannelRec(doc, 1, 6, "28.1"));
    EXPECT_FALSE(DelChannelRec(doc.Record, 2, 1));
    EXPECT_FALSE(DelChannelRec(doc.Record, 0, 1));
    EXPECT_FALSE(DelChannelRec(doc.Record, 1, -1));
    EXPECT_EQ(ChNos(1), (std::vector<int>{7}));
}

TEST_F(ChannelOpsTest, RowTextsOfDamagedValuesAreEmpty)
{
    SetGroup(0, {{1, "28.015000"}});
    ChannelRecord& r = Rec(0, 1);
    // Switches outside 0/1, a CTCSS index of 60, tone type 9 and a non-decimal RX string all show
    // as empty cells. Cell 0 still shows the channel number, and the valid TX still shows.
    r.Busy = 7;
    r.Scan = -1;
    r.DecType = 1;
    r.DecCtcss = 60;
    r.EncType = 9;
    r.RxFreq.Assign("FFFFFFFF");
    const auto cells = ChannelRowTexts(ctx, r);
    EXPECT_EQ(cells[0], "1");
    EXPECT_EQ(cells[field::RxFreq], "");
    EXPECT_EQ(cells[field::TxFreq], "28.015000");
    EXPECT_EQ(cells[field::Busy], "");
    EXPECT_EQ(cells[field::Scan], "");
    EXPECT_EQ(cells[field::DecTone], "");
    EXPECT_EQ(cells[field::EncTone], "");

    // Language index 2 gives the Chinese labels, with Busy, Echo and HiCut sharing one pair of
    // on/off words.
    ctx.LanguageIndex = 2;
    r.Busy = 1;
    r.Scan = 0;
    const auto zh = ChannelRowTexts(ctx, r);
    EXPECT_EQ(zh[field::Busy], "使用");
    EXPECT_EQ(zh[field::Echo], "使用");
    EXPECT_EQ(zh[field::HiCut], "不使用");
    EXPECT_EQ(zh[field::Scan], "删除");
}

TEST(ChannelView, TitleLabelsAndEmergencyItems)
{
    // Titles and emergency labels use the group letter, so index 2 is C and index 5 is F.
    EXPECT_EQ(ChannelWindowTitle(1, 12, 2), "Channel Information[Channel - 12]---C");
    EXPECT_EQ(ChannelWindowTitle(2, 1, 0), "信道信息[信道 - 1]---A");
    EXPECT_EQ(EmergencyLabel(0, 1), "A Emergency Channel");
    EXPECT_EQ(EmergencyLabel(5, 2), "F 紧急信道");

    EXPECT_EQ(ChannelListItems(field::Busy, 1), (std::vector<std::string>{"Disable", "Enable"}));
    EXPECT_EQ(ChannelListItems(field::RogerBeep, 2), (std::vector<std::string>{"不使用", "使用"}));
    EXPECT_EQ(ChannelListItems(field::Scan, 1), (std::vector<std::string>{"Del", "Add"}));
    // The tone list has all 144 positions with Off first; RX has no list.
    EXPECT_EQ(ChannelListItems(field::EncTone, 2).size(), 144u);
    EXPECT_EQ(ChannelListItems(field::EncTone, 2)[0], "Off");
    EXPECT_TRUE(ChannelListItems(field::RxFreq, 1).empty());
    EXPECT_EQ(BandListItems(), (std::vector<std::string>{"28.000000 - 29.700000 MHz", "24.715000 - 30.105000 MHz"}));

    Document doc;
    doc.Record.ChannelCount[4] = 0;
    // Channels are added as 9, 3, 12 but listed by channel number. Group 6 gives an empty list.
    for (int ch : {9, 3, 12}) ASSERT_TRUE(AddChannelRec(doc, ch, 4, "28.1"));
    EXPECT_EQ(EmergencyChannelItems(doc.Record, 4), (std::vector<int>{3, 9, 12}));
    EXPECT_TRUE(EmergencyChannelItems(doc.Record, 6).empty());
}

}  // namespace
}  // namespace mv
