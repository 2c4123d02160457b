#pragma once
// Channels taken from another data file (another set-up): the groups of its
// record, read into the document as a channel list of the own CSV would be,
// so the same rules hold (the document's band, the grid's lists). A problem
// names the group and channel it comes from rather than a line.

#include <optional>
#include <string_view>

#include "core/exchange/ChannelImport.h"

namespace mv {

// True when bytes start with a data file's version tag: "V" and three digits.
bool LooksLikeDataFile(std::string_view bytes);

// The channels of the data file in bytes, each with the group it has there:
// fromGroup's (0..5) only; without it every group's, or, when they all go
// into one group (intoOneGroup), the file's selected group's. A file of the
// wrong length or with counts or channel numbers outside their tables goes
// to Errors.
ChannelImport ReadDataFileChannels(const Document& doc, std::string_view bytes, std::optional<int> fromGroup,
                                   bool intoOneGroup = false);

}  // namespace mv
