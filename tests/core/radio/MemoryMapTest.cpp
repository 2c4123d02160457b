/*
 * Pins the radio image layout to literal numbers: the first and last byte of each memory area, the
 * read and write ranges, channel slot addresses and bitmap bits, the feature table's positions and
 * encodings, and the radio information fields. Each test compares the named tables and helpers
 * against fixed addresses, so any shift in the layout fails here.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/radio/ChannelSlot.h"
#include "core/radio/EmbeddedInfo.h"
#include "core/radio/FeatureBlock.h"
#include "core/radio/MemoryMap.h"

namespace mv {
namespace {

TEST(MemoryMap, AreasFollowTheAddressTable)
{
    // Each row holds a reference to the area and its first and last byte, both inclusive.
    struct Row { const memmap::Area& area; std::size_t first, last; };
    const Row rows[] = {
        {memmap::Header, 0x0000, 0x000F},           {memmap::ChannelArea, 0x0010, 0x195F},
        {memmap::SpareAfterChannels, 0x1960, 0x1CFF}, {memmap::PresentBitmap, 0x1D00, 0x1D2F},
        {memmap::ScanBitmap, 0x1D30, 0x1D5F},        {memmap::FeatureBlock, 0x1D60, 0x1D8B},
        {memmap::SpareAfterFeatures, 0x1D8C, 0x1D8F}, {memmap::IdentCopy, 0x1D90, 0x1D9D},
        {memmap::SpareAfterIdent, 0x1D9E, 0x1D9F},   {memmap::MessageLine1, 0x1DA0, 0x1DBF},
        {memmap::MessageLine2, 0x1DC0, 0x1DDF},      {memmap::NotUsed, 0x1DE0, 0x1EFF},
        {memmap::RadioInfoArea, 0x1F00, 0x1FFF},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.area.Name);
        EXPECT_EQ(r.area.First, r.first);
        // End() is one past the last byte, hence the minus one.
        EXPECT_EQ(r.area.End() - 1, r.last);
    }
    // Reads cover 0..7679 (0x1DFF); writes skip the 16-byte header and stop at 7647 (0x1DDF), the
    // last byte of MessageLine2, so NotUsed and RadioInfoArea lie outside the write range.
    EXPECT_EQ(memmap::ReadRange.End() - 1, 7679u);
    EXPECT_EQ(memmap::WriteRange.First, 16u);
    EXPECT_EQ(memmap::WriteRange.End() - 1, 7647u);
}

TEST(MemoryMap, ChannelSlotsAndBitmapBits)
{
    // Slots are 18 bytes starting at 16, indexed by group*60 + (channel-1): channel 60 of group 2
    // is index 179, address 16 + 179*18 = 3238.
    EXPECT_EQ(ChannelSlotAddress(0, 1), 16u);
    EXPECT_EQ(ChannelSlotAddress(0, 3), 16u + 2 * 18);
    EXPECT_EQ(ChannelSlotAddress(2, 60), 16u + (2 * 60 + 59) * 18);
    EXPECT_EQ(slot::TxFreq, 5u);
    EXPECT_EQ(slot::TxFine, 8u);
    EXPECT_EQ(slot::EncDcs, 15u);

    // Channel 10 of group 2: k = 9, bit 1 of byte base + 16 + 1.
    const BitmapBit present = ChannelBit(memmap::PresentBitmap, 2, 10);
    EXPECT_EQ(present.Address, 7424u + 2 * 8 + 1);
    EXPECT_EQ(present.Mask, 0x02);
    // Channel 8 of group 0 is k = 7: byte 0 of the scan bitmap at 7472 (0x1D30), mask 1 << 7 =
    // 0x80.
    const BitmapBit scan = ChannelBit(memmap::ScanBitmap, 0, 8);
    EXPECT_EQ(scan.Address, 7472u);
    EXPECT_EQ(scan.Mask, 0x80);

    // Groups run 0..5 and channels 1..60; anything outside, including a negative group, is no
    // position.
    EXPECT_FALSE(IsChannelPosition(0, 0));
    EXPECT_FALSE(IsChannelPosition(0, 61));
    EXPECT_FALSE(IsChannelPosition(6, 1));
    EXPECT_FALSE(IsChannelPosition(-1, 1));
    EXPECT_TRUE(IsChannelPosition(5, 60));
}

TEST(MemoryMap, FeatureBlockFollowsTheFeatureTable)
{
    // (address, element) for each byte or pair position.
    const std::pair<std::size_t, int> singles[] = {
        {7520, 0},  {7521, 1},  {7523, 2},  {7524, 3},  {7526, 4},  {7527, 7},  {7528, 8},
        {7529, 9},  {7530, 11}, {7531, 10}, {7533, 18}, {7535, 20}, {7536, 5},  {7537, 6},
        {7538, 21}, {7539, 22}, {7540, 23}, {7541, 24}, {7542, 25}, {7543, 26}, {7544, 27},
        {7545, 28}, {7546, 29}, {7547, 38}, {7548, 39}, {7549, 40}, {7552, 41}, {7553, 42},
        {7554, 30}, {7555, 31}, {7556, 44}, {7557, 43}, {7558, 45}, {7559, 46}, {7560, 47},
        {7561, 48}, {7562, 49}, {7563, 50},
    };
    // Pair positions take two bytes, which is why 7522, 7525 and 7550 have no row of their own;
    // the two Byte63 positions are the capped ones.
    const std::set<std::size_t> pairs{7521, 7524, 7549};
    const std::set<std::size_t> capped{7556, 7557};
    std::set<int> seen;
    std::size_t i = 0;
    // Bits positions are skipped here and checked by index below; every other position must match
    // the next row of singles, in table order.
    for (const feature::Position& p : feature::Table) {
        if (p.Encoding == feature::Kind::Bits) {
            for (int e : p.BitElements)
                if (e != feature::NoElement) seen.insert(e);
            continue;
        }
        // ASSERT stops before singles is indexed past its end when the table has more non-bit
        // positions.
        ASSERT_LT(i, std::size(singles));
        SCOPED_TRACE(p.Address);
        EXPECT_EQ(p.Address, singles[i].first);
        EXPECT_EQ(p.Element, singles[i].second);
        EXPECT_EQ(p.Encoding == feature::Kind::Pair, pairs.count(p.Address) == 1);
        EXPECT_EQ(p.Encoding == feature::Kind::Byte63, capped.count(p.Address) == 1);
        seen.insert(p.Element);
        ++i;
    }
    EXPECT_EQ(i, std::size(singles));

    // One entry per bit, index 0 first; -1 marks a bit with no element, and seen's count of 50
    // only holds if the loop above skipped those.
    const std::array<int, 8> modes{12, 13, 14, 15, 16, 17, -1, -1};
    const std::array<int, 8> options{-1, 32, -1, 33, 34, 35, 36, 37};
    EXPECT_EQ(feature::Table[10].Address, 7532u);
    EXPECT_EQ(feature::Table[10].BitElements, modes);
    EXPECT_EQ(feature::Table[12].Address, 7534u);
    EXPECT_EQ(feature::Table[12].BitElements, options);

    // Every element but CommonOption (19) has exactly one place.
    EXPECT_EQ(seen.size(), 50u);
    EXPECT_EQ(seen.count(19), 0u);
}

TEST(MemoryMap, RadioInformationFields)
{
    EXPECT_EQ(AreaCodeField.Address, 7944u);
    EXPECT_EQ(AreaCodeField.Width, 4u);
    // Each pair is a field's address and width in bytes; the area code at 7944 comes before them.
    const std::pair<std::size_t, std::size_t> expected[] = {
        {7952, 16}, {7968, 16}, {7984, 8}, {7992, 4}, {8000, 16},
        {8016, 16}, {8032, 16}, {8048, 16}, {8064, 16}, {8080, 96},
    };
    ASSERT_EQ(InfoAreaFields.size(), std::size(expected));
    for (std::size_t i = 0; i < InfoAreaFields.size(); ++i) {
        EXPECT_EQ(InfoAreaFields[i].Address, expected[i].first);
        EXPECT_EQ(InfoAreaFields[i].Width, expected[i].second);
    }
    // The last field ends at 8176 (0x1FF0), sixteen bytes short of the end of RadioInfoArea.
    EXPECT_EQ(InfoAreaFields[9].Address + InfoAreaFields[9].Width, 8176u);
}

}  // namespace
}  // namespace mv
