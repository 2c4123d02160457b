/*
 * Checks the text form of channel fields and option features as the grid and the features window
 * show them. FormatChannelField gives a column's text. ParseChannelField writes a field only when
 * the text is Ok, and otherwise reports NotHeld for a well-formed value the radio cannot hold, or
 * Malformed for text that is no value. Every tone and every switch value must format and parse
 * back to its stored form in both languages. Column titles are found without regard to case. Each
 * feature has one unique name, and its list items read back through ParseFeature and
 * FormatFeature.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/channels/ChannelOps.h"
#include "core/channels/ToneList.h"
#include "core/exchange/FeatureText.h"
#include "core/exchange/FieldText.h"
#include "core/features/OptFeatureLists.h"

namespace mv {
namespace {

// A fixed channel used as the start of every case. Its texts are also what a refused parse must
// leave behind.
ChannelRecord SampleRecord()
{
    // DecType 1 with a CTCSS index and EncType 2 with a DCS index are the stored forms the grid
    // shows as 88.5 and D023N.
    ChannelRecord r;
    r.ChNo = 7;
    r.Used = 1;
    r.RxFreq.Assign("28015000");
    r.TxFreq.Assign("29615000");
    r.Scan = 1;
    r.Echo = 1;
    r.DecType = 1; r.DecCtcss = 7;   // 88.5
    r.EncType = 2; r.EncDcs = 0;     // D023N
    r.TxFine = -3;
    return r;
}

TEST(FieldText, FormatsEveryColumnAsTheGridShowsIt)
{
    const Document doc;
    const ChannelRecord r = SampleRecord();
    const std::pair<ChannelColumn, const char*> cases[] = {
        {ChannelColumn::Channel, "7"},       {ChannelColumn::RxFreq, "28.015000"},
        {ChannelColumn::TxFreq, "29.615000"}, {ChannelColumn::Decode, "88.5"},
        {ChannelColumn::Encode, "D023N"},    {ChannelColumn::Scan, "Add"},
        {ChannelColumn::Busy, "Disable"},    {ChannelColumn::Echo, "Enable"},
        {ChannelColumn::RxFine, "0"},        {ChannelColumn::TxFine, "-3"},
    };
    for (const auto& [column, text] : cases)
        EXPECT_EQ(FormatChannelField(doc, r, column), text) << ChannelColumnName(column);
    // Language index 2 shows Chinese text for the same switch.
    EXPECT_EQ(FormatChannelField(doc, r, ChannelColumn::Scan, 2), "添加");
}

TEST(FieldText, ParsesWithTheGridsRulesAndSortsProblems)
{
    const Document doc;  // band 28.0 .. 29.7
    struct Case {
        ChannelColumn column;
        const char* text;
        ParseStatus status;
        const char* back;  // the column's text afterwards
    };
    // A failing parse leaves the field as it was, so back then equals SampleRecord's text. "
    // 28.123456 " is trimmed and cut down to 28.123450. An empty TX takes RX's 28.015000, while an
    // empty RX is malformed. A tone outside the list, such as 69.3 or D024N, is NotHeld. A word
    // from another column, such as Enable for Scan, or a digit for Busy, is Malformed.
    const Case cases[] = {
        {ChannelColumn::RxFreq, "28.5", ParseStatus::Ok, "28.500000"},
        {ChannelColumn::RxFreq, " 28.123456 ", ParseStatus::Ok, "28.123450"},  // down onto the 10 Hz grid
        {ChannelColumn::RxFreq, "27.9", ParseStatus::NotHeld, "28.015000"},
        {ChannelColumn::RxFreq, "29.8", ParseStatus::NotHeld, "28.015000"},
        {ChannelColumn::RxFreq, "28,5", ParseStatus::Malformed, "28.015000"},
        {ChannelColumn::RxFreq, "", ParseStatus::Malformed, "28.015000"},
        {ChannelColumn::TxFreq, "", ParseStatus::Ok, "28.015000"},  // takes RX
        {ChannelColumn::TxFreq, "30", ParseStatus::NotHeld, "29.615000"},
        {ChannelColumn::Decode, "off", ParseStatus::Ok, "Off"},
        {ChannelColumn::Decode, "100", ParseStatus::Ok, "100.0"},
        {ChannelColumn::Decode, "d754n", ParseStatus::Ok, "D754N"},
        {ChannelColumn::Decode, "69.3", ParseStatus::NotHeld, "88.5"},
        {ChannelColumn::Decode, "D023I", ParseStatus::NotHeld, "88.5"},
        {ChannelColumn::Decode, "D024N", ParseStatus::NotHeld, "88.5"},
        {ChannelColumn::Decode, "tone", ParseStatus::Malformed, "88.5"},
        {ChannelColumn::Scan, "del", ParseStatus::Ok, "Del"},
        {ChannelColumn::Scan, "删除", ParseStatus::Ok, "Del"},
        {ChannelColumn::Scan, "Enable", ParseStatus::Malformed, "Add"},
        {ChannelColumn::Busy, "Enable", ParseStatus::Ok, "Enable"},
        {ChannelColumn::Busy, "1", ParseStatus::Malformed, "Disable"},
        {ChannelColumn::Channel, "60", ParseStatus::Ok, "60"},
        {ChannelColumn::Channel, "61", ParseStatus::NotHeld, "7"},
        {ChannelColumn::Channel, "x", ParseStatus::Malformed, "7"},
        {ChannelColumn::RxFine, "-32768", ParseStatus::Ok, "-32768"},
        {ChannelColumn::RxFine, "40000", ParseStatus::Malformed, "0"},
    };
    for (const auto& c : cases) {
        ChannelRecord r = SampleRecord();
        const FieldParse p = ParseChannelField(doc, r, c.column, c.text);
        EXPECT_EQ(p.Status, c.status) << ChannelColumnName(c.column) << " " << c.text;
        // A message is given exactly when the parse is not Ok.
        EXPECT_EQ(p.Message.empty(), c.status == ParseStatus::Ok) << c.text;
        EXPECT_EQ(FormatChannelField(doc, r, c.column), c.back) << ChannelColumnName(c.column) << " " << c.text;
    }
    ChannelRecord r = SampleRecord();
    // The message names the band limits and repeats the text as typed.
    EXPECT_EQ(ParseChannelField(doc, r, ChannelColumn::RxFreq, "27.9").Message,
              "Frequency is out of range. (28.000000 - 29.700000 MHz) \"27.9\"");
}

TEST(FieldText, EveryListValueReadsBackToItsStoredForm)
{
    const Document doc;
    // Every tone index k must parse from its own text into a triple that maps back to k.
    for (int k = 0; k < ToneCount; ++k) {
        ChannelRecord r;
        ASSERT_TRUE(ParseChannelField(doc, r, ChannelColumn::Encode, ToneText(k)));
        EXPECT_EQ(TonePositionFromTriple(r.EncType, r.EncCtcss, r.EncDcs), k);
    }
    // Relies on the switch field codes lying together from Busy to Scan. Each value 0 and 1 is
    // formatted in language 1 and 2 and parsed into a fresh record.
    for (const auto& def : ChannelColumns())
        if (def.FieldCode >= field::Busy && def.FieldCode <= field::Scan)
            for (int v = 0; v <= 1; ++v)
                for (int lang = 1; lang <= 2; ++lang) {
                    ChannelRecord r;
                    *SwitchMember(r, def.FieldCode) = static_cast<std::int16_t>(v);
                    ChannelRecord back;
                    ASSERT_TRUE(ParseChannelField(doc, back, def.Id, FormatChannelField(doc, r, def.Id, lang)));
                    EXPECT_EQ(*SwitchMember(back, def.FieldCode), v) << def.Name;
                }
}

TEST(FieldText, ColumnTitlesAreFoundWithoutCase)
{
    EXPECT_EQ(FindChannelColumn("rx frequency"), ChannelColumn::RxFreq);
    EXPECT_EQ(FindChannelColumn("+10KHZ"), ChannelColumn::Plus10kHz);
    // Group is no channel column, so the lookup gives nothing.
    EXPECT_FALSE(FindChannelColumn("Group"));
}

TEST(FeatureText, EveryElementHasOneNameAndItsItemsReadBack)
{
    std::set<std::string> names;
    // Each name must be non-empty, unique, and found again in both languages.
    for (const FeatureDef& f : FeatureDefs()) {
        const std::string name = FeatureName(f.Element);
        ASSERT_FALSE(name.empty()) << f.Element;
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_EQ(FindFeature(name), f.Element);
        EXPECT_EQ(FindFeature(FeatureName(f.Element, 2)), f.Element) << name;
        // A negative List marks a feature without a list of items, which has nothing more to read
        // back.
        if (f.List < 0) continue;
        const auto items = OptListItems(f.List, 1);
        for (std::size_t i = 0; i < items.size(); ++i) {
            OptFeatureArray values{};
            ASSERT_TRUE(ParseFeature(values, f.Element, items[i])) << name << " " << items[i];
            EXPECT_EQ(FormatFeature(values, f.Element), items[i]);
            EXPECT_TRUE(FeatureTextHolds(values, f.Element));
        }
    }
    // The names are unique, so their count equal to OptFeatureCount means FeatureDefs covers that
    // many elements.
    EXPECT_EQ(names.size(), static_cast<std::size_t>(OptFeatureCount));
}

TEST(FeatureText, ValuesAsTheWindowShowsThem)
{
    OptFeatureArray values{};
    values[opt::ScanMode] = 0;
    values[opt::LsbEnable] = 1;
    // The emergency channel's raw 11 is shown one higher, as 12. Element EmergencyChannel + 2 is
    // named with the letter C.
    values[opt::EmergencyChannel + 2] = 11;
    values[opt::CommonOption] = 300;
    EXPECT_EQ(FormatFeature(values, opt::ScanMode), "Squelch Scan");
    EXPECT_EQ(FormatFeature(values, opt::LsbEnable), "ON");
    EXPECT_EQ(FeatureName(opt::EmergencyChannel + 2), "C Emergency Channel");
    EXPECT_EQ(FormatFeature(values, opt::EmergencyChannel + 2), "12");
    // A value with no list, here 300, is shown as its number and reads back.
    EXPECT_EQ(FormatFeature(values, opt::CommonOption), "300");
    EXPECT_TRUE(FeatureTextHolds(values, opt::CommonOption));

    values[opt::ScanMode] = 9;  // outside the list: shown as its first item, which does not give 9 back
    EXPECT_EQ(FormatFeature(values, opt::ScanMode), "Squelch Scan");
    EXPECT_FALSE(FeatureTextHolds(values, opt::ScanMode));

    // "1.20" is accepted and formatted back as "1.2".
    EXPECT_TRUE(ParseFeature(values, opt::SwrProtectValue, "1.20"));
    EXPECT_EQ(FormatFeature(values, opt::SwrProtectValue), "1.2");
    // Text that is no item is Malformed, while a number the feature cannot hold, 99, is NotHeld.
    EXPECT_EQ(ParseFeature(values, opt::ScanMode, "Fast Scan").Status, ParseStatus::Malformed);
    EXPECT_EQ(ParseFeature(values, opt::SwrProtectValue, "99").Status, ParseStatus::NotHeld);
}

}  // namespace
}  // namespace mv
