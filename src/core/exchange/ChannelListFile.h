#pragma once
// A channel list file of one group in either CSV layout, as the windows use
// it: the layout told from the header, and the problem lists of an import
// written as the lines of one message.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/exchange/ChannelImport.h"

namespace mv {

enum class ChannelListLayout { Own, Chirp };

// The layout the header row names; hint when it names neither.
ChannelListLayout GuessChannelListLayout(std::string_view text, ChannelListLayout hint);

ChannelImport ReadChannelList(const Document& doc, std::string_view text, ChannelListLayout layout);
// The channels of group g.
std::string WriteChannelList(const Document& doc, ChannelListLayout layout, int g);

// One problem per line ("line 5, column 3 (RX Frequency): ..."), at most
// limit of them, then "... N more".
std::string ProblemLines(const std::vector<ImportProblem>& problems, std::size_t limit = 20);

}  // namespace mv
