#include "core/document/RecordLimits.h"

#include <algorithm>
#include <array>

namespace mv {

int ClampCount(int count, int slots) { return std::clamp(count, 0, slots); }

int UsedChannelCount(const DataFileRecord& record, int grp)
{
    if (grp < 0 || grp >= GroupCount) return 0;
    return ClampCount(record.ChannelCount[static_cast<std::size_t>(grp)], ChannelsPerGroup);
}

bool RecordIndexesInRange(const DataFileRecord& record)
{
    const auto inRange = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
    if (!inRange(record.SelectedGroup, 0, GroupCount - 1)) return false;
    for (int g = 0; g < GroupCount; ++g) {
        const int count = record.ChannelCount[static_cast<std::size_t>(g)];
        if (!inRange(count, 0, ChannelsPerGroup)) return false;
        // A channel is one record: a group holding a number twice could fill
        // up with channels it does not show and never take the missing ones.
        std::array<bool, ChannelsPerGroup + 1> seen{};
        for (int p = 1; p <= count; ++p) {
            const int ch = record.Record(g, p).ChNo;
            if (!inRange(ch, 1, ChannelsPerGroup) || seen[static_cast<std::size_t>(ch)]) return false;
            seen[static_cast<std::size_t>(ch)] = true;
        }
    }
    return inRange(record.DtmfMemoryCount, 0, DtmfMemorySlots) &&
           inRange(record.TestFreqCount, 0, TestFreqSlots) &&
           inRange(record.FleetSyncListCount, 0, FleetSyncListSlots);
}

}  // namespace mv
