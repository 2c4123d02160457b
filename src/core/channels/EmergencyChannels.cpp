/*
 * Keeps each group's stored emergency channel pointing at a channel that exists.
 * CheckEmergencyChannels reads every group's entry, gets a channel of that group from
 * ValidChannelInGroup, and writes the result back.
 */
#include "core/channels/EmergencyChannels.h"

#include <algorithm>
#include <limits>

#include "core/channels/ChannelOps.h"

namespace mv {

int ValidChannelInGroup(const DataFileRecord& rec, int g, int ch)
{
    const int count = ChannelRecordsInUse(rec, g);
    if (count == 0) return 0;
    if (FindChannelRecord(rec, g, ch) > 0) return ch;
    return rec.Record(g, 1).ChNo;
}

void CheckEmergencyChannels(DataFileRecord& rec)
{
    for (int g = 0; g < GroupCount; ++g) {
        std::int16_t& stored = rec.OptFeatures[EmergencyChannelElement + g];
        // Stored values are the channel minus 1. Stored 4 asks for channel 5; if channel 5 is
        // missing and record 1 holds channel 12, then 11 is stored.
        const int repaired = ValidChannelInGroup(rec, g, stored + 1) - 1;
        // Only a damaged first record (ChNo -32768) could leave the range.
        stored = static_cast<std::int16_t>(std::clamp<int>(
            repaired, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
    }
}

}  // namespace mv
