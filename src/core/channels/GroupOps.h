#pragma once
// Whole channel groups: copied, moved or swapped to another group, or emptied.
// The emergency channel goes with its group.

#include "core/channels/ChannelRows.h"

namespace mv {

enum class GroupTransfer { Copy, Move, Swap };

// Copy: group `to` becomes a copy of group `from`. Move: the same, and `from`
// is emptied. Swap: the two groups change places. Refused for the same group,
// a group outside 0..5 or a damaged channel table.
ChannelOpResult TransferGroup(Document& doc, int from, int to, GroupTransfer kind, int languageIndex);

// Group g without channels (its emergency channel -1).
ChannelOpResult ClearGroup(Document& doc, int g, int languageIndex);

}  // namespace mv
