/*
 * Tests the option-list layer. ShowOptFeat turns a stored OptFeatureArray into a list index and
 * check value per control, OptListItems and OptListLabel give each list's texts for language 1 or
 * 2, and OptStoredFromListIndex and OptListIndexFromStored convert between item index and stored
 * value. Most cases start from NewDocumentFeatures and change one element.
 */
#include <gtest/gtest.h>

#include "core/features/NewDocumentFeatures.h"
#include "core/features/OptFeatureLists.h"
#include "core/features/OptFeatureRules.h"

namespace mv {
namespace {

// Goes from the stored array to the list index ShowOptFeat gives, then to the item text through
// ComboTextAt, which falls back to item 0 for an index out of range.
std::string ShownText(const OptFeatureArray& v, int list, int language = 1)
{
    return ComboTextAt(OptListItems(list, language), ShowOptFeat(v).ListIndex[static_cast<std::size_t>(list)]);
}

TEST(OptFeatureLists, NewDocumentShowsItsDefaults)
{
    const OptFeatureArray v = test::NewDocumentFeatures();
    struct Case { int list; const char* shown; };
    // For example, list 1 holds stored 105, which maps to index 75; items step by 10 from 300, so
    // 300 + 750 gives "1050". List 9 holds stored 60, index 48, and 1.2 + 4.8 gives "6.0".
    const Case cases[] = {
        {0, "60"},         {1, "1050"},       {2, "150"},     {3, "1050"},
        {4, "10Hz"},       {5, "ON"},         {6, "Squelch Scan"}, {7, "5"},
        {8, "Tx Frequency Display"}, {9, "6.0"}, {10, "11.0"}, {11, "16.0"},
        {12, "50"},        {13, "50"},        {14, "50"},     {15, "1000"},
        {16, "Fine"},      {17, "Coarse"},    {18, "31"},     {19, "15"},
        {20, "31"},        {21, "31"},        {22, "OFF"},    {23, "1"},
        {24, "OFF"},       {25, "ON"},        {26, "OFF"},    {27, "EL"},
    };
    for (const auto& c : cases) EXPECT_EQ(ShownText(v, c.list), c.shown) << "list " << c.list;

    const OptFeatView view = ShowOptFeat(v);
    for (int box = 0; box <= 5; ++box) EXPECT_EQ(view.Check[static_cast<std::size_t>(box)], 1) << box;
    EXPECT_EQ(view.Check[6], 0);
    EXPECT_EQ(view.Check[11], 0);  // ECHO clear (stored 0)
    EXPECT_EQ(view.Check[16], 1);
    EXPECT_EQ(view.Check[17], 1);
    // Slot 7 has no check box, so it reports NoCheckBox rather than 0 or 1.
    EXPECT_EQ(view.Check[7], NoCheckBox);
    EXPECT_FALSE(view.VoxTimeEnabled);
    EXPECT_TRUE(view.ChannelOptionsEnabled);
}

TEST(OptFeatureLists, ValuesOutsideAListShowItsFirstItem)
{
    struct Case { int element; int stored; int list; const char* shown; };
    // Stored values outside a list's set all show item 0. RogerBeepFreq is stored in tens of Hz,
    // so 300 is the top item "3000" while 301 is past it and 25 is below the first value, 30.
    const Case cases[] = {
        {opt::RogerBeepFreq, 25, 1, "300"},
        {opt::RogerBeepFreq, 301, 1, "300"},
        {opt::RogerBeepFreq, 300, 1, "3000"},
        {opt::TotTime, 40, 0, "Off"},
        {opt::TotTime, -1, 0, "Off"},
        {opt::CwSideTone, 25, 3, "300"},
        {opt::SwrProtectValue, 201, 9, "1.2"},
        {opt::MicType, 2, 27, "EL"},
    };
    for (const auto& c : cases) {
        OptFeatureArray v = test::NewDocumentFeatures();
        v[static_cast<std::size_t>(c.element)] = static_cast<std::int16_t>(c.stored);
        EXPECT_EQ(ShownText(v, c.list), c.shown) << "element " << c.element << " = " << c.stored;
    }
}

TEST(OptFeatureLists, ItemsOfEachList)
{
    struct Case { int list; std::size_t count; const char* first; const char* second; const char* last; };
    // With a two-item list, the second and last items are the same entry.
    const Case cases[] = {
        {0, 21, "Off", "30", "600"},       {1, 271, "300", "310", "3000"},
        {2, 20, "50", "100", "1000"},      {3, 271, "300", "310", "3000"},
        {4, 4, "10KHz", "1KHz", "10Hz"},   {5, 2, "OFF", "ON", "ON"},
        {7, 60, "1", "2", "60"},           {8, 4, "Tx Frequency Display", "SWR LCD Display", "TOT Remain Time Display"},
        {9, 189, "1.2", "1.3", "20.0"},    {10, 81, "9.0", "9.1", "17.0"},
        {11, 81, "9.0", "9.1", "17.0"},    {12, 60, "5", "10", "300"},
        {14, 200, "5", "10", "1000"},      {15, 271, "300", "310", "3000"},
        {16, 3, "Fine", "Rx/Tx Frequency", "Tx Frequency"},
        {17, 3, "Coarse", "Step Frequency", "Tx Frequency"},
        {18, 64, "OFF", "1", "63"},        {22, 10, "OFF", "1", "9"},
        {23, 9, "1", "2", "9"},            {27, 2, "EL", "DY", "DY"},
    };
    for (const auto& c : cases) {
        const auto items = OptListItems(c.list, 1);
        ASSERT_EQ(items.size(), c.count) << "list " << c.list;
        EXPECT_EQ(items[0], c.first) << "list " << c.list;
        EXPECT_EQ(items[1], c.second) << "list " << c.list;
        EXPECT_EQ(items.back(), c.last) << "list " << c.list;
    }
    // Both languages give the same item count per list, so index conversion does not depend on
    // language.
    for (int list = 0; list < OptListCount; ++list)
        EXPECT_EQ(OptListItems(list, 2).size(), OptListItems(list, 1).size()) << list;
    // Neither a list number past the last list nor a negative one has any items.
    EXPECT_TRUE(OptListItems(28, 1).empty());
    EXPECT_TRUE(OptListItems(-1, 1).empty());
}

TEST(OptFeatureLists, WordedItemsFollowTheLanguage)
{
    EXPECT_EQ(OptListItems(0, 2)[0], "关");
    EXPECT_EQ(OptListItems(18, 2)[0], "关");
    EXPECT_EQ(OptListItems(24, 2), (std::vector<std::string>{"关", "开"}));
    EXPECT_EQ(OptListItems(6, 2), (std::vector<std::string>{"静噪扫描", "时间扫描"}));
    EXPECT_EQ(OptListItems(16, 2)[1], "接收/发射 频率");
    // Numeric items with units stay the same in both languages; only worded items change.
    EXPECT_EQ(OptListItems(4, 2)[0], "10KHz");
    EXPECT_EQ(OptListItems(8, 2)[1], "SWR驻波LCD显示");
}

TEST(OptFeatureLists, LabelsCarryTheirUnit)
{
    EXPECT_EQ(OptListLabel(1, 1), "RB Frequecy[Hz]");
    EXPECT_EQ(OptListLabel(1, 2), "RB 频率[Hz]");
    EXPECT_EQ(OptListLabel(0, 2), "超时定时器(TOT)[秒]");
    EXPECT_EQ(OptListLabel(10, 2), "电池电压保护值1--最低[V]");
    EXPECT_EQ(OptListLabel(14, 1), "CW/USB/LSB SQ Close Delay Time[ms]");
    EXPECT_EQ(OptListLabel(16, 2), "Clarifier Mode");
    EXPECT_EQ(OptListLabel(26, 2), "降噪NR");
    // A list number with no list gives an empty label.
    EXPECT_EQ(OptListLabel(28, 1), "");
}

TEST(OptFeatureLists, IndexAndStoredValueBothWays)
{
    for (int list = 0; list < OptListCount; ++list) {
        const int count = FindOptList(list)->ItemCount;
        // Going from index to stored value and back must return the same index for every item,
        // which also rules out two items sharing a stored value.
        for (int index = 0; index < count; ++index) {
            const int stored = OptStoredFromListIndex(list, index);
            EXPECT_EQ(OptListIndexFromStored(list, stored), index) << list << "/" << index;
        }
    }
    struct Case { int list; int index; int stored; };
    // Worked values: list 10 index 20 gives 9.0 + 2.0 = 11.0 V, stored in tenths as 110. List 15
    // index 70 gives 300 + 700 = 1000 Hz, stored as 100. List 12 stores the index itself.
    const Case cases[] = {{1, 75, 105}, {9, 48, 60}, {10, 20, 110}, {11, 70, 160}, {15, 70, 100}, {12, 9, 9}};
    for (const auto& c : cases) EXPECT_EQ(OptStoredFromListIndex(c.list, c.index), c.stored) << c.list;
}

TEST(OptFeatureLists, ComboTextAtAndCheckBoxValues)
{
    const std::vector<std::string> items{"a", "b"};
    // An index out of range in either direction gives the first item; an empty list gives "".
    EXPECT_EQ(ComboTextAt(items, 1), "b");
    EXPECT_EQ(ComboTextAt(items, 2), "a");
    EXPECT_EQ(ComboTextAt(items, -1), "a");
    EXPECT_EQ(ComboTextAt({}, 0), "");

    struct Case { int box; int stored; int shown; };
    const Case cases[] = {
        {0, 0, 0}, {0, 1, 1}, {0, 2, 1}, {0, -1, 1}, {6, 5, 0}, {9, 5, 0}, {11, 5, 1},
        {12, 2, 0}, {15, 1, 1}, {16, 7, 1}, {17, 0, 0}, {7, 1, -1}, {10, 1, -1}, {18, 1, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(OptCheckShownValue(c.box, c.stored), c.shown) << c.box << "/" << c.stored;
}

}  // namespace
}  // namespace mv
