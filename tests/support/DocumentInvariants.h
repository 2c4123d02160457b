#pragma once
// What must hold for every document the program can end up with, however it
// got there (an opened file, a decoded radio image, any sequence of edits).
// Each check returns an empty text when it holds, else what broke, so that
// GoogleTest and the fuzz harnesses can both report it.

#include <array>
#include <string>

#include "core/base/NumberText.h"
#include "core/document/DataFileRecord.h"
#include "core/channels/EmergencyChannels.h"

namespace mv::test {

// ChannelCount(g) within 0..60, ChNo 1..60 in every record in use, no group
// holding two records with one ChNo, SelectedGroup 0..5.
inline std::string ChannelTableViolation(const DataFileRecord& r)
{
    if (r.SelectedGroup < 0 || r.SelectedGroup >= GroupCount)
        return "SelectedGroup " + FormatInteger(r.SelectedGroup);
    for (int g = 0; g < GroupCount; ++g) {
        const int count = r.ChannelCount[static_cast<std::size_t>(g)];
        if (count < 0 || count > ChannelsPerGroup)
            return "ChannelCount(" + FormatInteger(g) + ") " + FormatInteger(count);
        std::array<bool, ChannelsPerGroup + 1> seen{};
        for (int p = 1; p <= count; ++p) {
            const int ch = r.Record(g, p).ChNo;
            if (ch < 1 || ch > ChannelsPerGroup)
                return "group " + FormatInteger(g) + " record " + FormatInteger(p) + " ChNo " + FormatInteger(ch);
            if (seen[static_cast<std::size_t>(ch)])
                return "group " + FormatInteger(g) + " holds ChNo " + FormatInteger(ch) + " twice";
            seen[static_cast<std::size_t>(ch)] = true;
        }
    }
    return {};
}

// Every group's emergency channel (OptFeatures 24..29, channel number - 1) is
// a channel of the group, or -1 when the group has none.
inline std::string EmergencyChannelViolation(const DataFileRecord& r)
{
    for (int g = 0; g < GroupCount; ++g) {
        const int stored = r.OptFeatures[static_cast<std::size_t>(EmergencyChannelElement + g)];
        const int count = r.ChannelCount[static_cast<std::size_t>(g)];
        bool ok = false;
        if (count <= 0) {
            ok = stored == -1;
        } else {
            for (int p = 1; p <= count && p <= ChannelsPerGroup; ++p)
                if (r.Record(g, p).ChNo == stored + 1) ok = true;
        }
        if (!ok) return "group " + FormatInteger(g) + " emergency channel " + FormatInteger(stored + 1);
    }
    return {};
}

}  // namespace mv::test
