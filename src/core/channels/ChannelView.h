#pragma once
// What the channel grid shows, as texts: a record's row, the window title,
// the emergency-channel labels and lists.

#include <array>
#include <string>
#include <vector>

#include "core/channels/ChannelContext.h"

namespace mv {

inline constexpr int ChannelColumnCount = 12;  // column 0 (CH No.) and fields 1..11

// The cells of a record's row: [0] the channel number, [1..11] the field
// columns. A switch or tone value outside its list shows an empty cell. A
// stored frequency that is not a number tells "Not IsNumeric" (once per
// frequency) and shows the lower band limit.
std::array<std::string, ChannelColumnCount> ChannelRowTexts(const ChannelContext& ctx,
                                                            const ChannelRecord& record);

// The list item of switch field 3..9 for position value; empty outside 0/1.
std::string ChannelSwitchText(int fieldCode, int value, int languageIndex);

// The items of the list editor of field 3..11 (position 0 first); empty for
// other field codes.
std::vector<std::string> ChannelListItems(int fieldCode, int languageIndex);

// The two band texts of the band list, band index 0 first.
std::vector<std::string> BandListItems();

// "Channel Information[Channel - 12]---C".
std::string ChannelWindowTitle(int languageIndex, int titleChannel, int group);

// "A Emergency Channel".
std::string EmergencyLabel(int group, int languageIndex);

// The channel numbers of group g's records in use, ascending.
std::vector<int> EmergencyChannelItems(const DataFileRecord& rec, int g);

}  // namespace mv
