#pragma once
// A group as the grid shows it: 60 rows, each empty or holding one channel.
// The row operations rearrange rows here and write the group back at once, so
// an operation either changes the whole group or nothing.

#include <array>
#include <optional>
#include <string_view>

#include "core/document/DataFileRecord.h"

namespace mv {

struct RowSlot {
    bool Used = false;
    ChannelRecord Rec;
    int RecordPos = 0;       // record position it came from (1..60), 0 for a new channel
    bool Emergency = false;  // the group's emergency channel: it follows its channel
};
using RowSlots = std::array<RowSlot, ChannelsPerGroup>;  // index = channel - 1

// The rows of group g; nothing when the records in use carry a channel number
// outside 1..60 or one twice (a damaged table is left alone).
std::optional<RowSlots> ReadRowSlots(const DataFileRecord& rec, int g);

// Writes the rows back as group g: ChNo from the row, ChannelCount the rows in
// use, the records in their former order with new channels behind them (or all
// in channel order when byChannel), records past the count left as they were.
// The emergency channel follows its marked row; without one it is the first
// record's channel, -1 in an empty group.
void WriteRowSlots(DataFileRecord& rec, int g, const RowSlots& slots, bool byChannel = false);

// A stored frequency (28015000) in MHz; nothing when empty, "FFFFFFFF" or not a number.
std::optional<double> StoredFreqMHz(std::string_view stored);

}  // namespace mv
