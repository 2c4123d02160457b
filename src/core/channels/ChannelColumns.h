#pragma once
// One setting given to many channels at once: a switch or tone column, or the
// transmit frequency as an offset from each channel's receive frequency.

#include <vector>

#include "core/channels/ChannelRows.h"

namespace mv {

// Sets field 3..11 (switches and tones) to list position `position` on the
// channels of the rows; empty rows are passed over. Refused for a position
// outside the column's list or when no row holds a channel.
ChannelOpResult SetColumn(Document& doc, int g, const std::vector<int>& rows, int fieldCode, int position,
                          int languageIndex);

// TX = RX + offsetMHz on the 10 Hz grid, for the channels of the rows. Refused
// as a whole, naming the first channel, when a TX would leave the band.
ChannelOpResult SetTxOffset(Document& doc, int g, const std::vector<int>& rows, double offsetMHz, int languageIndex);

}  // namespace mv
