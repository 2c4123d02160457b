/*
 * Checks the pure text and layout helpers behind the printed report against the shared report
 * fixture. Group lists and ranges become sorted group indexes, which feed the band plot and the
 * report tables. The band plot turns those groups into marks, axis ticks and label rows. The
 * report content is then built per language and selection, with a feature section and small page,
 * date and file-name texts. Each build gets its own fixture copy, so a document edited by one test
 * does not affect the others.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/radio/CodePage.h"
#include "core/report/BandPlot.h"
#include "core/report/GroupSelection.h"
#include "core/report/ReportContent.h"
#include "core/features/OptFeatureLists.h"
#include "core/features/OptFeatureTable.h"
#include "core/channels/ChannelView.h"
#include "support/ReportDocument.h"

namespace mv {
namespace {

// GroupsFromList ignores case and spaces, merges duplicates and sorts. A digit appears to count
// groups from 1: "F,1,f" gives {0, 5}. An empty list, a trailing comma, "G", "7" or two letters
// without a comma reject the whole list.
TEST(GroupSelectionTest, NamesListsAndRanges)
{
    struct Case {
        const char* List;
        std::optional<std::vector<int>> Groups;
    };
    const Case cases[] = {
        {"A", std::vector<int>{0}},
        {"c, a ,E", std::vector<int>{0, 2, 4}},
        {"F,1,f", std::vector<int>{0, 5}},
        {"", std::nullopt},
        {"A,", std::nullopt},
        {"G", std::nullopt},
        {"7", std::nullopt},
        {"AB", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(GroupsFromList(c.List), c.Groups) << c.List;
    // Reversed bounds still give the ascending range.
    EXPECT_EQ(GroupRange(4, 1), (std::vector<int>{1, 2, 3, 4}));
    // The union is sorted and holds each group once.
    EXPECT_EQ(MergeGroups({3, 1}, {1, 5}), (std::vector<int>{1, 3, 5}));
}

// The plot keeps the groups in the order asked for, {2, 4, 1}, and its first mark is group C
// channel 3. A mark flags TxDiffers only when its TX frequency differs from its RX frequency:
// 29.415 against 29.315 here.
TEST(BandPlotTest, MarksOfTheChosenGroupsWithTxWhereItDiffers)
{
    const Document doc = test::ReportDocument();
    const BandPlot plot = BuildBandPlot(doc, {2, 4, 1});
    EXPECT_EQ(plot.Lower, 28.0);
    EXPECT_EQ(plot.Upper, 29.7);
    EXPECT_EQ(plot.Groups, (std::vector<int>{2, 4, 1}));
    ASSERT_EQ(plot.Marks.size(), 8u);  // group B has no channels
    const BandMark& c = plot.Marks.front();
    EXPECT_EQ(c.Group, 2);
    EXPECT_EQ(c.ChNo, 3);
    EXPECT_EQ(c.RxText, "29.315000");
    EXPECT_EQ(c.TxText, "29.415000");
    EXPECT_TRUE(c.TxDiffers);
    EXPECT_FALSE(plot.Marks.back().TxDiffers);
    EXPECT_EQ(BandMarkText(c, 1), "Group C, CH 3: RX 29.315000, TX 29.415000");
    EXPECT_EQ(BandMarkText(c, 2), "组 C，信道 3：接收 29.315000，发射 29.415000");
}

// Tick steps are round and no tick lies outside the band. For 28.0–29.7 with 8 ticks, the step is
// 0.25, giving seven ticks that end at 29.50 because 29.75 is past the top. For 24.715–30.105 with
// 6, the step is 1.0, starting at 25.0. The number of decimals follows the step, and a reversed
// band gives no ticks.
TEST(BandPlotTest, AxisTicksAreRoundAndInsideTheBand)
{
    auto texts = [](double lo, double hi, int n) {
        std::vector<std::string> t;
        for (const auto& tick : BandAxisTicks(lo, hi, n)) t.push_back(tick.Text);
        return t;
    };
    EXPECT_EQ(texts(28.0, 29.7, 8), (std::vector<std::string>{"28.00", "28.25", "28.50", "28.75", "29.00", "29.25", "29.50"}));
    EXPECT_EQ(texts(24.715, 30.105, 6), (std::vector<std::string>{"25.0", "26.0", "27.0", "28.0", "29.0", "30.0"}));
    EXPECT_TRUE(BandAxisTicks(29.7, 28.0, 8).empty());
}

TEST(BandPlotTest, LabelsThatWouldOverlapTakeTheNextRow)
{
    // Three labels close together, one far away; with two rows the third shares
    // the row that frees first.
    EXPECT_EQ(LabelRows({0, 5, 8, 100}, {10, 10, 10, 10}, 4), (std::vector<int>{0, 1, 2, 0}));
    EXPECT_EQ(LabelRows({0, 5, 8, 100}, {10, 10, 10, 10}, 2), (std::vector<int>{0, 1, 0, 0}));
    // Labels are placed by position, not by input order: the one at 0 takes row 0, and the one at
    // 8 overlaps it and takes row 1.
    EXPECT_EQ(LabelRows({8, 0}, {10, 10}, 3), (std::vector<int>{1, 0}));
}

TEST(ReportContentTest, TablesOfTheChosenGroupsAndTheChosenSections)
{
    const Document doc = test::ReportDocument();
    const Latin1CodePage codes;
    // The three flags pick the sections. With all three set, the sections come out in the order
    // Optional Features, Local Information, Embedded Message. The zh build sets only the third and
    // gets only Embedded Message.
    const ReportSelection selection{{0, 1, 2}, true, true, true};
    const ReportContent en = BuildReportContent(doc, selection, 1, "club.dat", "2026-12-13", codes);
    EXPECT_EQ(en.Title, "MV-8273 Radio Set-up");
    ASSERT_EQ(en.TitleBlock.size(), 4u);
    EXPECT_EQ(en.TitleBlock[1].Value, "28.000000 - 29.700000 MHz");
    EXPECT_EQ(en.TitleBlock[2].Value, "club.dat");
    EXPECT_TRUE(en.HasBandPicture);
    // One table per chosen group, even a group with no channels, such as group B, which gets
    // EmptyText instead of rows.
    ASSERT_EQ(en.Tables.size(), 3u);
    EXPECT_EQ(en.Tables[0].Heading, "Group A");
    EXPECT_EQ(en.Tables[0].Rows.size(), 60u);
    EXPECT_TRUE(en.Tables[1].Rows.empty());
    EXPECT_EQ(en.Tables[1].EmptyText, "No channels in use.");
    EXPECT_EQ(en.Tables[0].Columns,
              (std::vector<std::string>{"CH No.", "RX Frequency", "TX FreQuency", "CTCSS/DCS Decode",
                                        "CTCSS/DCS Encode", "Scan", "BUSY", "ECHO", "HI-CUT", "+10KHz", "NB/ANL", "RB"}));
    // Group C's first row is channel 3, the same channel as the band plot's first mark. A decode
    // with no tone reads "Off".
    const auto& row = en.Tables[2].Rows.front();
    EXPECT_EQ(row[0], "3");
    EXPECT_EQ(row[1], "29.315000");
    EXPECT_EQ(row[2], "29.415000");
    EXPECT_EQ(row[3], "Off");
    ASSERT_EQ(en.Sections.size(), 3u);
    EXPECT_EQ(en.Sections[0].Heading, "Optional Features");
    // The same names as the tree: Local Information is the message lines,
    // Embedded Message what the radio says of itself.
    EXPECT_EQ(en.Sections[1].Heading, "Local Information");
    EXPECT_EQ(en.Sections[1].Fields[0].Value, "CLUB NET 28.5");
    EXPECT_EQ(en.Sections[1].Fields[1].Value, "SUNDAY 19:00");
    EXPECT_EQ(en.Sections[2].Heading, "Embedded Message");
    EXPECT_EQ(en.Sections[2].Fields[0].Label, "Radio Model");
    EXPECT_EQ(en.Sections[2].Fields[1].Value, "28.000000 - 29.700000 MHz");

    const ReportContent zh = BuildReportContent(doc, {{4}, false, false, true}, 2, "club.dat", "2026-12-13", codes);
    EXPECT_EQ(zh.Tables.at(0).Heading, "组 E");
    EXPECT_EQ(zh.Tables[0].Columns[1], "接收频率");
    ASSERT_EQ(zh.Sections.size(), 1u);
    EXPECT_EQ(zh.Sections[0].Heading, "嵌入信息");
    EXPECT_EQ(zh.Sections[0].Fields[0].Label, "对讲机型号");

    // An empty selection yields no band picture, tables or sections, whatever the document holds.
    const ReportContent none = BuildReportContent(doc, {}, 1, "club.dat", "", codes);
    EXPECT_FALSE(none.HasBandPicture);
    EXPECT_TRUE(none.Tables.empty());
    EXPECT_TRUE(none.Sections.empty());
}

TEST(ReportContentTest, FeaturesByTheirWindowCaptionsAndValueTexts)
{
    constexpr int ScanModeList = 6;
    Document doc = test::ReportDocument();
    // The scan-mode element is set to the stored value of list item 1, so the section must show
    // that item's text in each language.
    doc.Record.OptFeatures[static_cast<std::size_t>(FindOptList(ScanModeList)->Element)] =
        static_cast<std::int16_t>(OptStoredFromListIndex(ScanModeList, 1));
    // Returns "(missing)" when no field has the label, so a missing field fails the comparison
    // rather than matching an empty value.
    const auto field = [](const ReportSection& s, const std::string& label) -> std::string {
        for (const auto& f : s.Fields)
            if (f.Label == label) return f.Value;
        return "(missing)";
    };
    const ReportSection en = FeatureSection(doc, 1);
    // Every list and check box of the window and the six emergency channels;
    // nothing under an element's own name.
    EXPECT_EQ(en.Fields.size(), static_cast<std::size_t>(OptListCount) + OptChecks().size() + GroupCount);
    for (const auto& f : en.Fields) {
        EXPECT_EQ(f.Label.find("CommonOption"), std::string::npos);
        EXPECT_EQ(f.Label.find("SingleChangeRxTx"), std::string::npos);
        EXPECT_FALSE(f.Label.empty());
    }
    EXPECT_EQ(field(en, "Scan Mode"), OptListItems(ScanModeList, 1).at(1));
    // The fixture decides the check box, so either state passes. Only the ON/OFF wording is
    // checked.
    EXPECT_TRUE(field(en, "LSB Enable") == "ON" || field(en, "LSB Enable") == "OFF");
    EXPECT_NE(field(en, EmergencyLabel(0, 1)), "(missing)");
    const ReportSection zh = FeatureSection(doc, 2);
    EXPECT_EQ(field(zh, "扫描模式"), OptListItems(ScanModeList, 2).at(1));
    EXPECT_TRUE(field(zh, "使用LSB") == "开" || field(zh, "使用LSB") == "关");
}

TEST(ReportContentTest, SmallTexts)
{
    EXPECT_EQ(PageNumberText(2, 15, 1), "Page 2 of 15");
    EXPECT_EQ(PageNumberText(2, 15, 2), "第 2 页，共 15 页");
    // Only an eight-digit date is reformatted. Seven digits come back unchanged.
    EXPECT_EQ(ReportDateText("20261213"), "2026-12-13");
    EXPECT_EQ(ReportDateText("2026121"), "2026121");
    EXPECT_EQ(ReportFileName("/home/op/club.dat"), "club.dat");
    EXPECT_EQ(ReportFileName("new.dat"), "new.dat");
}

}  // namespace
}  // namespace mv
