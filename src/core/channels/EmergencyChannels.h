#pragma once
// The emergency channel of each channel group, kept in OptFeatures 24..29 as
// the channel number minus 1, and the rule that keeps it pointing at a
// channel that exists.

#include "core/document/DataFileRecord.h"

namespace mv {

inline constexpr int EmergencyChannelElement = 24;  // + group 0..5

// ch when a record in use of group g carries it; otherwise the channel of the
// group's first record, or 0 when the group has no record (or g is no group).
int ValidChannelInGroup(const DataFileRecord& rec, int g, int ch);

// Points every group's emergency channel at a channel of the group. A group
// without channels ends with -1.
void CheckEmergencyChannels(DataFileRecord& rec);

}  // namespace mv
