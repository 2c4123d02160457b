/*
 * Tests SaveOptFeat, which writes one control's choice into a DataFileRecord's OptFeatures. It
 * reports whether the choice was accepted, which other controls it changed, and whether the
 * channel-option and vox-time controls are enabled; ShowOptFeat is used to read the result back.
 * Ids below OptCheckIdBase name option lists, whose value is an item index, and Box(n) ids name
 * check boxes, whose value is 0 or 1. Before each test the fixture resets the record to the
 * new-document features.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/features/NewDocumentFeatures.h"
#include "core/features/OptFeatureLists.h"
#include "core/features/OptFeatureRules.h"

namespace mv {
namespace {

constexpr int Box(int n) { return OptCheckIdBase + n; }

bool Has(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

class OptFeatureRulesTest : public ::testing::Test {
protected:
    DataFileRecord rec;
    // The case loops below call this again so that each case starts from the defaults.
    void SetUp() override { rec.OptFeatures = test::NewDocumentFeatures(); }
    std::int16_t& El(int e) { return rec.OptFeatures[static_cast<std::size_t>(e)]; }
};

TEST_F(OptFeatureRulesTest, ChoicesAreStoredThroughTheListConversion)
{
    struct Case { int id; int value; int element; int stored; };
    // For example, list 1 index 0 stores 30 and index 270 stores 300, and list 9 index 188 stores
    // 200, both through the list conversion. An empty ChangedControls means no other control
    // moved.
    const Case cases[] = {
        {0, 0, opt::TotTime, 0},           {1, 0, opt::RogerBeepFreq, 30},
        {1, 270, opt::RogerBeepFreq, 300}, {9, 188, opt::SwrProtectValue, 200},
        {10, 0, opt::BatteryProtectMin, 90}, {12, 59, opt::FmSqCloseDelay, 59},
        {15, 0, opt::SingleTone, 30},      {18, 63, opt::MicGain, 63},
        {27, 1, opt::MicType, 1},          {Box(16), 0, opt::SwrProtectEnable, 0},
        {Box(11), 1, opt::Echo, 1},
    };
    for (const auto& c : cases) {
        SetUp();
        const OptSaveResult r = SaveOptFeat(rec, c.id, c.value);
        EXPECT_TRUE(r.Accepted) << c.id;
        EXPECT_EQ(El(c.element), c.stored) << c.id;
        EXPECT_TRUE(r.ChangedControls.empty()) << c.id;
    }
}

TEST_F(OptFeatureRulesTest, UnknownControlsAndValuesOutsideTheListAreRefused)
{
    struct Case { int id; int value; };
    // Refused cases: ids that name no control (28, -1, 99), slots without a box, indexes past the
    // last item, and box values other than 0 or 1. Each refusal must leave the array as it was.
    const Case cases[] = {{28, 0}, {-1, 0}, {99, 0}, {Box(7), 1}, {Box(8), 1}, {Box(10), 1}, {Box(18), 1},
                          {0, 21}, {0, -1}, {1, 271}, {Box(0), 2}, {Box(16), -1}};
    const OptFeatureArray before = rec.OptFeatures;
    for (const auto& c : cases) {
        EXPECT_FALSE(SaveOptFeat(rec, c.id, c.value).Accepted) << c.id << "/" << c.value;
        EXPECT_EQ(rec.OptFeatures, before) << c.id;
    }
}

TEST_F(OptFeatureRulesTest, RxNcAndNrBypassAreNeverBothOn)
{
    // The defaults have RxNc on, so turning NR bypass on must clear it and report RxNc as changed,
    // so that control can be refreshed.
    ASSERT_EQ(El(opt::RxNc), 1);
    OptSaveResult r = SaveOptFeat(rec, optlist::NrBypass, 1);
    EXPECT_EQ(El(opt::NrBypass), 1);
    EXPECT_EQ(El(opt::RxNc), 0);
    EXPECT_EQ(r.ChangedControls, (std::vector<int>{optlist::RxNc}));
    EXPECT_EQ(ShowOptFeat(rec.OptFeatures).ListIndex[optlist::NrBypass], 1);

    r = SaveOptFeat(rec, optlist::RxNc, 1);
    EXPECT_EQ(El(opt::RxNc), 1);
    EXPECT_EQ(El(opt::NrBypass), 0);
    EXPECT_EQ(r.ChangedControls, (std::vector<int>{optlist::NrBypass}));

    // Choosing "OFF" touches nothing else.
    r = SaveOptFeat(rec, optlist::RxNc, 0);
    EXPECT_EQ(El(opt::NrBypass), 0);
    EXPECT_TRUE(r.ChangedControls.empty());
}

TEST_F(OptFeatureRulesTest, ShowingIsPureAndHidesNrBypassBehindRxNc)
{
    // ShowOptFeat leaves the conflicting pair in the array and only shows NR bypass as 0.
    El(opt::RxNc) = 1;
    El(opt::NrBypass) = 1;  // both on: only a foreign file holds this
    const OptFeatureArray before = rec.OptFeatures;
    const OptFeatView view = ShowOptFeat(rec.OptFeatures);
    EXPECT_EQ(view.ListIndex[optlist::RxNc], 1);
    EXPECT_EQ(view.ListIndex[optlist::NrBypass], 0);
    EXPECT_EQ(rec.OptFeatures, before);
}

TEST_F(OptFeatureRulesTest, TheLastOperatingModeCannotBeCleared)
{
    // Mode elements are contiguous from LsbEnable. Boxes 0..4 clear normally, but once box 5 is
    // the last mode set, clearing it stores 1 again and reports the box so its control is reset.
    for (int box = 0; box < 5; ++box) {
        const OptSaveResult r = SaveOptFeat(rec, Box(box), 0);
        EXPECT_TRUE(r.Accepted);
        EXPECT_EQ(El(opt::LsbEnable + box), 0) << box;
        EXPECT_TRUE(r.ChangedControls.empty()) << box;
    }
    const OptSaveResult r = SaveOptFeat(rec, Box(5), 0);
    EXPECT_EQ(El(opt::CwEnable), 1);
    EXPECT_EQ(r.ChangedControls, (std::vector<int>{Box(5)}));  // the box is set again
    EXPECT_EQ(ShowOptFeat(rec.OptFeatures).Check[5], 1);
}

TEST_F(OptFeatureRulesTest, AModeStoredAsAnOddValueCountsAsSet)
{
    // Because a stored 2 counts as set, box 0 is the last mode left, and clearing it rewrites the
    // element as 1.
    El(opt::LsbEnable) = 2;  // shown set
    for (int box = 1; box <= 5; ++box) SaveOptFeat(rec, Box(box), 0);
    for (int box = 1; box <= 5; ++box) EXPECT_EQ(El(opt::LsbEnable + box), 0) << box;
    SaveOptFeat(rec, Box(0), 0);
    EXPECT_EQ(El(opt::LsbEnable), 1);
}

TEST_F(OptFeatureRulesTest, SingleChangeDataClearsAndGreysTheChannelOptions)
{
    // Setting box 6 clears elements Busy..RogerBeep and reports each affected box.
    // ChannelOptionColumnsVisible is false with those options set, true while box 6 is on, and
    // false again after box 6 is cleared, even though the options stay 0.
    for (int box : {9, 11, 12, 13, 14, 15}) ASSERT_TRUE(SaveOptFeat(rec, Box(box), 1).Accepted);
    EXPECT_FALSE(ChannelOptionColumnsVisible(rec.OptFeatures));

    OptSaveResult r = SaveOptFeat(rec, Box(6), 1);
    EXPECT_TRUE(r.Accepted);
    EXPECT_FALSE(r.ChannelOptionsEnabled);
    for (int e = opt::Busy; e <= opt::RogerBeep; ++e) EXPECT_EQ(El(e), 0) << e;
    for (int box : {9, 11, 12, 13, 14, 15}) EXPECT_TRUE(Has(r.ChangedControls, Box(box))) << box;
    EXPECT_TRUE(ChannelOptionColumnsVisible(rec.OptFeatures));
    const OptFeatView view = ShowOptFeat(rec.OptFeatures);
    EXPECT_FALSE(view.ChannelOptionsEnabled);

    // Greyed-out boxes cannot be set.
    const OptFeatureArray before = rec.OptFeatures;
    EXPECT_FALSE(SaveOptFeat(rec, Box(9), 1).Accepted);
    EXPECT_EQ(rec.OptFeatures, before);

    r = SaveOptFeat(rec, Box(6), 0);
    EXPECT_TRUE(r.ChannelOptionsEnabled);
    EXPECT_TRUE(r.ChangedControls.empty());
    for (int e = opt::Busy; e <= opt::RogerBeep; ++e) EXPECT_EQ(El(e), 0) << e;
    EXPECT_FALSE(ChannelOptionColumnsVisible(rec.OptFeatures));
    EXPECT_TRUE(SaveOptFeat(rec, Box(9), 1).Accepted);
}

TEST_F(OptFeatureRulesTest, VoxLevelOffGreysOutVoxTimeAndKeepsItsValue)
{
    // Vox level index 3 enables vox time. Index 0 disables it, refuses further vox-time saves and
    // keeps the stored 4.
    ASSERT_TRUE(SaveOptFeat(rec, optlist::VoxLevel, 3).VoxTimeEnabled);
    ASSERT_TRUE(SaveOptFeat(rec, optlist::VoxTime, 4).Accepted);
    const OptSaveResult r = SaveOptFeat(rec, optlist::VoxLevel, 0);
    EXPECT_FALSE(r.VoxTimeEnabled);
    EXPECT_TRUE(r.ChangedControls.empty());
    EXPECT_EQ(El(opt::VoxTime), 4);
    EXPECT_FALSE(ShowOptFeat(rec.OptFeatures).VoxTimeEnabled);
    EXPECT_FALSE(SaveOptFeat(rec, optlist::VoxTime, 1).Accepted);
    EXPECT_EQ(El(opt::VoxTime), 4);
}

}  // namespace
}  // namespace mv
