/*
 * Converts a group between the packed record list of the data file and a 60-row array indexed by
 * channel number, and turns stored frequency digits into MHz. ReadRowSlots puts each in-use record
 * at row ChNo-1 and remembers its record position and whether it is the emergency channel. A
 * caller rearranges the rows, then WriteRowSlots repacks them into the group's records, count and
 * emergency element.
 */
#include "core/channels/RowSlots.h"

#include <algorithm>
#include <vector>

#include "core/channels/ChannelOps.h"
#include "core/channels/FreqText.h"
#include "core/base/NumberText.h"
#include "core/base/Trim.h"
#include "core/channels/EmergencyChannels.h"

namespace mv {

std::optional<RowSlots> ReadRowSlots(const DataFileRecord& rec, int g)
{
    if (g < 0 || g >= GroupCount) return std::nullopt;
    RowSlots slots{};
    const int count = ChannelRecordsInUse(rec, g);
    // OptFeatures holds the emergency channel minus one, so a stored -1 becomes 0, which matches
    // no ChNo in 1..60.
    const int emergency = rec.OptFeatures[static_cast<std::size_t>(EmergencyChannelElement + g)] + 1;
    for (int p = 1; p <= count; ++p) {
        const ChannelRecord& r = rec.Record(g, p);
        // Any out-of-range or repeated channel number rejects the whole group instead of dropping
        // one record.
        if (r.ChNo < 1 || r.ChNo > ChannelsPerGroup) return std::nullopt;
        RowSlot& s = slots[static_cast<std::size_t>(r.ChNo - 1)];
        if (s.Used) return std::nullopt;
        s.Used = true;
        s.Rec = r;
        s.RecordPos = p;
        s.Emergency = r.ChNo == emergency;
    }
    return slots;
}

void WriteRowSlots(DataFileRecord& rec, int g, const RowSlots& slots, bool byChannel)
{
    std::vector<std::pair<int, int>> order;  // (sort key, channel)
    for (int ch = 1; ch <= ChannelsPerGroup; ++ch) {
        const RowSlot& s = slots[static_cast<std::size_t>(ch - 1)];
        if (!s.Used) continue;
        // Kept records sort by their former position 1..60. New rows (RecordPos 0), or every row
        // when byChannel, get 60+ch and so land behind all kept records in channel order. Example:
        // old positions 1 and 2 plus a new channel 5 give keys 1, 2, 65.
        const int key = (byChannel || s.RecordPos == 0) ? ChannelsPerGroup + ch : s.RecordPos;
        order.emplace_back(key, ch);
    }
    std::sort(order.begin(), order.end());
    int emergency = 0;
    int p = 0;
    for (const auto& [key, ch] : order) {
        const RowSlot& s = slots[static_cast<std::size_t>(ch - 1)];
        ChannelRecord& r = rec.Record(g, ++p);
        r = s.Rec;
        r.ChNo = static_cast<std::int16_t>(ch);
        r.Used = 1;
        if (s.Emergency) emergency = ch;
    }
    rec.ChannelCount[static_cast<std::size_t>(g)] = static_cast<std::int16_t>(p);
    // With no marked row, the first record's channel becomes the emergency channel; an empty group
    // stores 0-1 = -1.
    if (emergency == 0 && p > 0) emergency = rec.Record(g, 1).ChNo;
    rec.OptFeatures[static_cast<std::size_t>(EmergencyChannelElement + g)] = static_cast<std::int16_t>(emergency - 1);
}

std::optional<double> StoredFreqMHz(std::string_view stored)
{
    stored = TrimEnd(stored, " ");
    if (stored.empty() || stored == NoFreqStored || !IsNumericText(stored)) return std::nullopt;
    // The first two digits are the MHz part: "28015000" becomes "28.015000", which parses as
    // 28.015.
    std::string t(stored.substr(0, 2));
    t.push_back('.');
    if (stored.size() > 2) t.append(stored.substr(2));
    return ParseNumericText(t);
}

}  // namespace mv
