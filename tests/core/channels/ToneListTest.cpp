/*
 * Tests the 144-position tone list and its mapping to and from a kind/second/third triple.
 * Position 0 is "Off" with kind 0. Positions 1 to 38 are kind 1 with the second field k-1, and
 * positions 39 to 143 are kind 2 with the third field k-39. Values outside the list give empty
 * text, an all-zero triple or -1.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/channels/ToneList.h"

namespace mv {
namespace {

TEST(ToneList, PositionsTextsAndTriples)
{
    struct Case { int k; const char* text; ToneTriple triple; };
    // For example, 40 maps to kind 2 with third field 40-39=1. Mapping back gives 40 again.
    const Case cases[] = {
        {0, "Off", {0, 0, 0}},
        {1, "67.0", {1, 0, 0}},
        {12, "100.0", {1, 11, 0}},
        {38, "250.3", {1, 37, 0}},
        {39, "D023N", {2, 0, 0}},
        {40, "D025N", {2, 0, 1}},
        {143, "D754N", {2, 0, 104}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToneText(c.k), c.text) << c.k;
        EXPECT_EQ(ToneTripleFromPosition(c.k), c.triple) << c.k;
        EXPECT_EQ(TonePositionFromTriple(c.triple), c.k) << c.k;
    }
}

TEST(ToneList, EveryPositionRoundTripsAndTextsAreDistinct)
{
    ASSERT_EQ(ToneList().size(), 144u);
    std::set<std::string> seen;
    for (int k = 0; k < ToneCount; ++k) {
        EXPECT_EQ(TonePositionFromTriple(ToneTripleFromPosition(k)), k);
        seen.insert(ToneList()[static_cast<std::size_t>(k)]);
    }
    EXPECT_EQ(seen.size(), 144u);
    EXPECT_EQ(seen.count("69.3"), 0u);
}

TEST(ToneList, OutOfRangeValuesNeverIndexTheList)
{
    EXPECT_EQ(ToneText(-1), "");
    EXPECT_EQ(ToneText(144), "");
    EXPECT_EQ(ToneTripleFromPosition(144), (ToneTriple{0, 0, 0}));
    EXPECT_EQ(ToneTripleFromPosition(-5), (ToneTriple{0, 0, 0}));
    struct Case { int kind, ctcss, dcs; };
    // A field past its kind's range, a negative field or an unknown kind each gives -1 instead of
    // a list index.
    const Case damaged[] = {{1, 38, 0}, {1, -1, 0}, {2, 0, 105}, {2, 0, -1}, {3, 0, 0}, {-1, 0, 0}, {255, 255, 255}};
    for (const auto& c : damaged) EXPECT_EQ(TonePositionFromTriple(c.kind, c.ctcss, c.dcs), -1);
    // Kind 0 ignores stale positions of the other kinds.
    EXPECT_EQ(TonePositionFromTriple(0, 37, 104), 0);
}

}  // namespace
}  // namespace mv
