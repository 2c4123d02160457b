/*
 * Checks each count and index a record carries against the size of the table it indexes, and gives
 * clamped readers for code that walks those tables. RecordLimitProblems collects every
 * out-of-range value and every repeated channel number in one pass, in file order.
 * RecordIndexesInRange is true only when that list is empty, and UsedChannelCount limits a group's
 * count so that loops over its records stay inside the table.
 */
#include "core/document/RecordLimits.h"

#include <algorithm>
#include <array>

namespace mv {

// slots must not be negative, because std::clamp needs its low bound not above its high one; for
// slots 60, a count of 75 gives 60 and -3 gives 0.
int ClampCount(int count, int slots) { return std::clamp(count, 0, slots); }

int UsedChannelCount(const DataFileRecord& record, int grp)
{
    // A group outside the table gives 0 rather than reading past the end of ChannelCount.
    if (grp < 0 || grp >= GroupCount) return 0;
    return ClampCount(record.ChannelCount[static_cast<std::size_t>(grp)], ChannelsPerGroup);
}

std::vector<RecordLimitProblem> RecordLimitProblems(const DataFileRecord& record)
{
    std::vector<RecordLimitProblem> problems;
    // Records a problem (Repeated false) and returns whether the value was in range, so a caller
    // can skip the checks that depend on it.
    const auto check = [&](const char* member, int value, int low, int high, int group = -1, int position = 0) {
        const bool ok = value >= low && value <= high;
        if (!ok) problems.push_back({member, group, position, value, low, high, false});
        return ok;
    };
    check("SelectedGroup", record.SelectedGroup, 0, GroupCount - 1);
    for (int g = 0; g < GroupCount; ++g) {
        const int count = record.ChannelCount[static_cast<std::size_t>(g)];
        // A count outside its range skips the group's records, since walking that many records
        // would leave the table.
        if (!check("ChannelCount", count, 0, ChannelsPerGroup, g)) continue;
        // A channel is one record: a group holding a number twice could fill
        // up with channels it does not show and never take the missing ones.
        std::array<bool, ChannelsPerGroup + 1> seen{};
        for (int p = 1; p <= count; ++p) {
            const int ch = record.Record(g, p).ChNo;
            // An out-of-range ChNo is skipped before it indexes seen, so seen is only indexed
            // 1..ChannelsPerGroup.
            if (!check("ChNo", ch, 1, ChannelsPerGroup, g, p)) continue;
            // Each later copy is reported at its own position: if records 2 and 5 both hold ChNo
            // 7, one problem is reported, at position 5 with Repeated true.
            if (seen[static_cast<std::size_t>(ch)]) problems.push_back({"ChNo", g, p, ch, 1, ChannelsPerGroup, true});
            seen[static_cast<std::size_t>(ch)] = true;
        }
    }
    check("DtmfMemoryCount", record.DtmfMemoryCount, 0, DtmfMemorySlots);
    check("TestFreqCount", record.TestFreqCount, 0, TestFreqSlots);
    check("FleetSyncListCount", record.FleetSyncListCount, 0, FleetSyncListSlots);
    return problems;
}

bool RecordIndexesInRange(const DataFileRecord& record) { return RecordLimitProblems(record).empty(); }

}  // namespace mv
