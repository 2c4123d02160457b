/*
 * Checks DiffDocuments and the lines FormatChange makes of its changes. Documents that differ only
 * in record order, in stale records past a count or in text padding give no change. Each kind of
 * change (a channel field, a new channel, a feature, a message line, a DTMF code) gets a line
 * naming what changed, with old and new values. DiffScope::File compares more than
 * DiffScope::Radio: the File scope also shows fine-offset words that the Radio scope takes as the
 * same frequency. AsTheRadioHoldsIt gives the document as the radio would keep it, and the last
 * test compares against that.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "RandomDocument.h"
#include "core/exchange/DocumentDiff.h"
#include "core/features/OptFeatureTable.h"
#include "core/radio/CodePage.h"

namespace mv {
namespace {

// Turns each change into its text, keeping the order DiffDocuments gives, so tests can compare the
// lines with expected lists.
std::vector<std::string> Lines(const std::vector<DocumentChange>& changes)
{
    std::vector<std::string> lines;
    for (const auto& c : changes) lines.push_back(FormatChange(c));
    return lines;
}

TEST(DocumentDiff, EqualDocumentsAndRecordOrderGiveNothing)
{
    const Document a = test::RandomDocument(1);
    // A document against itself, at the File scope, which compares more than the Radio scope.
    EXPECT_TRUE(DiffDocuments(a, a, DiffScope::File).empty());

    // The same channels kept in another record order, and stale records past the count.
    Document b = a;
    auto& group = b.Record.ChannelTable[0];
    // Only the first ChannelCount[0] records are reversed, so group A keeps the same channels in
    // another order.
    std::reverse(group.begin(), group.begin() + b.Record.ChannelCount[0]);
    b.Record.ChannelTable[1][59].ChNo = 33;
    b.Record.EmbeddedMessage[0].Assign(CutText(a.Record.EmbeddedMessage[0].Str()));  // padding only
    EXPECT_TRUE(DiffDocuments(a, b, DiffScope::Radio).empty());
}

TEST(DocumentDiff, NamesEveryKindOfChange)
{
    Document a = test::NewDocument();
    a.Record.ChannelCount = {1, 0, 0, 0, 0, 0};
    AddChannelRec(a, 1, 0, "28.015000");
    a.Record.ChannelCount[0] = 1;
    Document b = a;
    ChannelRecord& r = b.Record.Record(0, 1);
    r.RxFreq.Assign("28025000");
    SetChannelField(b, r, field::DecTone, 9);  // 91.5
    AddChannelRec(b, 5, 1, "29.000000");
    b.Record.OptFeatures[opt::ScanMode] = 1;
    b.Record.OptFeatures[opt::LcdDisplay] = 7;  // outside its list
    StoreMessageLine(b.Record.EmbeddedMessage[1], "CQ");
    b.Record.DtmfSettings.IdCode.AssignWithNul("123");

    const std::vector<std::string> expected = {
        "A 1 RX Frequency: 28.015000 -> 28.025000",
        "A 1 Decode: Off -> 91.5",
        "B 5 RX Frequency: (none) -> 29.000000",
    };
    const auto radio = Lines(DiffDocuments(a, b, DiffScope::Radio));
    ASSERT_GE(radio.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(radio.begin(), radio.begin() + 3), expected);
    EXPECT_EQ(radio[3], "B 5 TX Frequency: (none) -> 29.000000");
    const std::vector<std::string> tail(radio.end() - 3, radio.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"LCD Display: ON -> OFF (7)", "Scan Mode: Squelch Scan -> Time Scan",
                                              "Message Line 2: (none) -> CQ"}));
    const auto file = Lines(DiffDocuments(a, b, DiffScope::File));
    // The file's side also compares the fine-offset columns (here of the new channel).
    ASSERT_EQ(file.size(), radio.size() + 3);
    for (const char* fine : {"B 5 RX Fine: (none) -> 0", "B 5 TX Fine: (none) -> 0"})
        EXPECT_NE(std::find(file.begin(), file.end(), fine), file.end()) << fine;
    // The DTMF ID code is shown as raw characters: the NUL that AssignWithNul writes after 123
    // appears as the text \x00, followed by the remaining positions.
    EXPECT_EQ(file.back(), "DtmfSettings.IdCode: " + a.Record.DtmfSettings.IdCode.Str() + " -> 123\\x00      ");
}

TEST(DocumentDiff, TheRadioHoldsFrequenciesToTenHertzWithWhateverOffsetWord)
{
    Document doc = test::NewDocument();
    ChannelRecord& r = doc.Record.Record(0, 1);
    r.RxFreq.Assign("28578010");
    r.TxFreq.Assign("28578990");
    // Frequencies on the 10 Hz grid keep every digit; both 28578010 and 28578990 come back
    // unchanged.
    const Document held = AsTheRadioHoldsIt(doc, Latin1CodePage());
    EXPECT_EQ(held.Record.Record(0, 1).RxFreq.Str(), "28578010");
    EXPECT_EQ(held.Record.Record(0, 1).TxFreq.Str(), "28578990");

    // The same frequency from a radio that wrote it with a larger offset word.
    Document radio = held;
    radio.Record.Record(0, 1).RxFine = 2560;
    EXPECT_TRUE(DiffDocuments(held, radio, DiffScope::Radio).empty());
    // The held record's RX Fine is 10. Radio scope takes 10 and 2560 as the same frequency, and
    // only File scope lists the change.
    EXPECT_EQ(Lines(DiffDocuments(held, radio, DiffScope::File)),
              std::vector<std::string>{"A 1 RX Fine: 10 -> 2560"});
}

}  // namespace
}  // namespace mv
