// The clipboard form of channel rows: written as the grid shows the rows,
// read back with the grid's rules, refused whole at the first bad cell.

#include <gtest/gtest.h>

#include <string>

#include "core/channels/ChannelOps.h"
#include "core/channels/ToneList.h"
#include "core/exchange/ChannelClipboard.h"
#include "core/exchange/FieldText.h"

namespace mv {
namespace {

class ChannelClipboardTest : public ::testing::Test {
protected:
    Document doc;
    // Group A is emptied and then gets channels 1 and 3. Record(0, 2) is the second record added,
    // channel 3, and it gets its own TX frequency, Scan off, HiCut on and both tones.
    void SetUp() override
    {
        doc.Record.ChannelCount[0] = 0;
        ASSERT_TRUE(AddChannelRec(doc, 1, 0, "28.015000"));
        ASSERT_TRUE(AddChannelRec(doc, 3, 0, "29.500000"));
        ChannelRecord& r = doc.Record.Record(0, 2);
        r.TxFreq.Assign("29600000");
        r.Scan = 0;
        r.HiCut = 1;
        SetChannelField(doc, r, field::DecTone, ParseToneText("88.5").Position);
        SetChannelField(doc, r, field::EncTone, FirstDcsPosition);    // D023N
    }
};

TEST_F(ChannelClipboardTest, RowsAreWrittenAsTheGridShowsThem)
{
    // Rows asked for as {3, 1, 2} come out in channel order. Channel 2 has no record, so its row
    // is all tabs. Language 1 gives the English titles and words.
    EXPECT_EQ(ChannelRowsText(doc, 0, {3, 1, 2}, 1),
              "CH No.\tRX Frequency\tTX FreQuency\tBUSY\tECHO\tHI-CUT\t+10KHz\tNB/ANL\tRB\tScan\tCTCSS/DCS Decode\tCTCSS/DCS Encode\n"
              "1\t28.015000\t28.015000\tDisable\tEnable\tDisable\tDisable\tDisable\tDisable\tAdd\tOff\tOff\n"
              "2\t\t\t\t\t\t\t\t\t\t\t\n"
              "3\t29.500000\t29.600000\tDisable\tEnable\tEnable\tDisable\tDisable\tDisable\tDel\t88.5\tD023N\n");
    // Language 2 changes the titles and the Add/Del words, but the tone texts stay the same.
    const std::string zh = ChannelRowsText(doc, 0, {3}, 2);
    EXPECT_EQ(zh.substr(0, zh.find('\t')), "信道");
    EXPECT_NE(zh.find("\t删除\t88.5\tD023N\n"), std::string::npos);
}

TEST_F(ChannelClipboardTest, WrittenRowsReadBackEqualInEitherLanguage)
{
    for (int lang : {1, 2}) {
        // The parser gets language 1 even for Chinese text, so it must accept the titles of either
        // language.
        const ClipboardRows back = ParseChannelRowsText(doc, ChannelRowsText(doc, 0, {1, 2, 3}, lang), 1);
        ASSERT_TRUE(back.Ok) << back.Message;
        ASSERT_EQ(back.Rows.size(), 3u);
        // The empty row for channel 2 comes back as an empty optional, which keeps its position.
        EXPECT_FALSE(back.Rows[1].has_value());
        for (int i : {0, 2}) {
            ChannelRecord want = doc.Record.Record(0, i == 0 ? 1 : 2);
            ChannelRecord got = *back.Rows[static_cast<std::size_t>(i)];
            // ChNo is left out of the comparison: it is copied across before the fields are
            // checked.
            got.ChNo = want.ChNo;
            EXPECT_EQ(got.RxFreq, want.RxFreq);
            EXPECT_EQ(got.TxFreq, want.TxFreq);
            // This compares every switch from Busy through Scan, plus the two tones as list
            // positions.
            for (int f = field::Busy; f <= field::Scan; ++f) EXPECT_EQ(*SwitchMember(got, f), *SwitchMember(want, f)) << f;
            EXPECT_EQ(TonePositionFromTriple(got.DecType, got.DecCtcss, got.DecDcs),
                      TonePositionFromTriple(want.DecType, want.DecCtcss, want.DecDcs));
            EXPECT_EQ(TonePositionFromTriple(got.EncType, got.EncCtcss, got.EncDcs),
                      TonePositionFromTriple(want.EncType, want.EncCtcss, want.EncDcs));
        }
    }
}

TEST_F(ChannelClipboardTest, SpreadsheetTextIsReadLeniently)
{
    // Other column order, names of the exchange files, missing columns, CRLF,
    // a trailing tab on the title line and a trailing line end.
    const ClipboardRows r = ParseChannelRowsText(
        doc, "Scan\tRX Frequency\tdecode\t\r\nDel\t28.1\t100\r\nadd\t28.2\tOff\r\n\t\t\r\n\t28.3\t\r\n", 1);
    ASSERT_TRUE(r.Ok) << r.Message;
    ASSERT_EQ(r.Rows.size(), 4u);
    // "28.1" MHz is stored as the text 28100000 in the record. With no TX column, TX copies RX.
    EXPECT_EQ(r.Rows[0]->RxFreq.Str(), "28100000");
    EXPECT_EQ(r.Rows[0]->TxFreq.Str(), "28100000");
    EXPECT_EQ(r.Rows[0]->Scan, 0);
    EXPECT_EQ(r.Rows[0]->Echo, 1);  // a new channel's setting
    // A bare "100" in the decode column reads as the CTCSS tone 100.0.
    EXPECT_EQ(ToneText(TonePositionFromTriple(r.Rows[0]->DecType, r.Rows[0]->DecCtcss, r.Rows[0]->DecDcs)), "100.0");
    EXPECT_EQ(r.Rows[1]->Scan, 1);
    // A line of nothing but tabs becomes an empty row.
    EXPECT_FALSE(r.Rows[2].has_value());
    EXPECT_EQ(r.Rows[3]->Scan, 1);  // an empty cell: a new channel's setting
}

TEST_F(ChannelClipboardTest, BadTextIsRefusedNamingTheFirstBadLineAndColumn)
{
    const std::string title = "CH No.\tRX Frequency\tTX FreQuency\tScan\tCTCSS/DCS Encode\n";
    struct Case {
        std::string text;
        const char* message;  // the start of the message
    };
    const Case cases[] = {
        {title + "1\t28.1\t28.1\tAdd\tOff\n2\t28.1\t30.000000\tAdd\tOff\n3\t27\t28.1\tAdd\tOff\n",
         "Line 3, column \"TX FreQuency\": Frequency is out of range. (28.000000 - 29.700000 MHz) \"30.000000\"\nNothing was pasted."},
        {title + "1\t27.5\t\tAdd\tOff\n", "Line 2, column \"RX Frequency\": Frequency is out of range."},
        {title + "1\t28.1\t\tmaybe\tOff\n", "Line 2, column \"Scan\": \"maybe\" is not Add or Del"},
        {title + "1\t28.1\t\tAdd\tD023I\n", "Line 2, column \"CTCSS/DCS Encode\": DCS code \"D023I\" is inverted"},
        {title + "1\t\t28.1\tAdd\tOff\n", "Line 2, column \"RX Frequency\": the receive frequency is empty"},
        {title + "1\t28.1\t\tAdd\tOff\tx\n", "Line 2, column \"\": \"x\" stands in a column without a title."},
        {"CH No.\tRX Frequency\tColour\n", "Line 1, column \"Colour\": \"Colour\" is not a column title."},
        {"RX Frequency\trx frequency\n", "Line 1, column \"rx frequency\": \"rx frequency\" is a column title"},
        {"28.1\t28.1\n", "Line 1 is not the title line of channel rows (\"CH No.\tRX Frequency"},
        {title, "The clipboard holds no channel rows."},
        {"", "The clipboard holds no channel rows."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ClipboardRows r = ParseChannelRowsText(doc, c.text, 1);
        // A single bad cell refuses the whole paste: Ok is false and no row is kept.
        EXPECT_FALSE(r.Ok);
        EXPECT_TRUE(r.Rows.empty());
        // rfind with position 0 only matches at the start, so this checks that the message begins
        // with the expected text.
        EXPECT_EQ(r.Message.rfind(c.message, 0), 0u) << r.Message;
    }
    const ClipboardRows zh = ParseChannelRowsText(doc, title + "1\t28.1\t\tmaybe\tOff\n", 2);
    // With language 2, both the line/column prefix and the column name are in Chinese.
    EXPECT_EQ(zh.Message.rfind("第 2 行，“扫描”列：", 0), 0u) << zh.Message;
    // The reason too is in the interface's language.
    EXPECT_EQ(ParseChannelRowsText(doc, title + "1\t28.1\t\tAdd\tD023I\n", 2).Message,
              "第 2 行，“CTCSS/DCS 编码”列：DCS 码“D023I”为反相；本机只有正相\n未粘贴任何内容。");
}

TEST_F(ChannelClipboardTest, OnlyTextWithATitleLineCountsAsRows)
{
    // Text counts as rows only when its first line is made of column titles, in either language. A
    // bare frequency or empty text does not count.
    EXPECT_TRUE(LooksLikeChannelRows("CH No.\tRX Frequency\n1\t28.1\n"));
    EXPECT_TRUE(LooksLikeChannelRows("接收频率\n28.1\n"));
    EXPECT_FALSE(LooksLikeChannelRows("28.015"));
    EXPECT_FALSE(LooksLikeChannelRows(""));
}

}  // namespace
}  // namespace mv
