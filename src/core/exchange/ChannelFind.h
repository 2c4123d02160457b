#pragma once
// Finding channels across all six groups by a text the user types: a
// channel matches when its RX or TX frequency text contains the text ("29.6"
// finds 29.600000 and 29.620000), or when its decode or encode tone text
// equals it ("88.5", "D023N", compared without case). The matches come group
// by group, each group in channel order, as the grid shows them, so that
// "next" and "previous" walk them in the order the user sees.

#include <string>
#include <string_view>
#include <vector>

#include "core/document/Document.h"

namespace mv {

struct ChannelMatch {
    int Group = 0;    // 0..5
    int Channel = 0;  // 1..60
    std::string RxFreq, TxFreq, Decode, Encode;  // as the grid shows them
};

// Every matching channel; none for a text that is empty after trimming.
std::vector<ChannelMatch> FindChannels(const Document& doc, std::string_view text);

}  // namespace mv
