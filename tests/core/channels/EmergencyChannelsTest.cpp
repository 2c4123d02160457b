/*
 * Tests the helpers that keep each group's emergency-channel entry pointing at a channel the group
 * really holds. SetGroup writes a group's channel count and its channel numbers from position 1
 * on, and Emergency hands back a writable reference to that group's entry in OptFeatures, so a
 * test can plant damaged entries and read the repaired ones.
 */
#include <gtest/gtest.h>

#include "core/channels/EmergencyChannels.h"

namespace mv {
namespace {

// The count is the list's size, so an empty list leaves a group with count 0 and no positions
// written.
void SetGroup(DataFileRecord& rec, int g, std::initializer_list<int> channels)
{
    rec.ChannelCount[g] = static_cast<std::int16_t>(channels.size());
    int p = 1;
    for (int ch : channels) rec.Record(g, p++).ChNo = static_cast<std::int16_t>(ch);
}

std::int16_t& Emergency(DataFileRecord& rec, int g) { return rec.OptFeatures[EmergencyChannelElement + g]; }

TEST(EmergencyChannels, ValidChannelInGroup)
{
    DataFileRecord rec;
    SetGroup(rec, 0, {9, 3, 12});
    SetGroup(rec, 1, {});
    struct Case { int g; int ch; int answer; };
    // A channel the group holds comes back as is; any other channel, such as 5 or 0 in group 0,
    // gives the group's first channel, 9; an empty group or a group number outside the range gives
    // 0.
    const Case cases[] = {{0, 3, 3}, {0, 12, 12}, {0, 5, 9}, {0, 0, 9}, {1, 5, 0}, {6, 5, 0}, {-1, 5, 0}};
    for (const auto& c : cases) EXPECT_EQ(ValidChannelInGroup(rec, c.g, c.ch), c.answer) << c.g << "/" << c.ch;
}

TEST(EmergencyChannels, RepairPointsEveryGroupAtAnExistingChannel)
{
    DataFileRecord rec;
    SetGroup(rec, 0, {9, 3, 12});
    Emergency(rec, 0) = 2;  // channel 3 exists
    SetGroup(rec, 1, {4});
    Emergency(rec, 1) = 10;  // channel 11 does not
    SetGroup(rec, 2, {});
    Emergency(rec, 2) = 0;
    SetGroup(rec, 3, {1, 2});
    Emergency(rec, 3) = -1;
    SetGroup(rec, 4, {60});
    Emergency(rec, 4) = 59;
    rec.ChannelCount[5] = 99;  // damaged: read as a full group
    for (int p = 1; p <= ChannelsPerGroup; ++p) rec.Record(5, p).ChNo = static_cast<std::int16_t>(p);
    Emergency(rec, 5) = 32767;

    CheckEmergencyChannels(rec);
    // An entry is kept when it still names a channel. For example, group 1's 10 names no channel,
    // so it becomes 3, its only channel 4 less one. An empty group gets -1, and group 5, damaged
    // and read as full, falls back to its first channel, stored as 0.
    const int expected[] = {2, 3, -1, 0, 59, 0};
    for (int g = 0; g < GroupCount; ++g) EXPECT_EQ(Emergency(rec, g), expected[g]) << g;

    // A group left without channels keeps -1 on the next repair.
    CheckEmergencyChannels(rec);
    EXPECT_EQ(Emergency(rec, 2), -1);
}

}  // namespace
}  // namespace mv
