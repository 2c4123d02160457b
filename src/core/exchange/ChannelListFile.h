#pragma once
// A channel list file of one group in either CSV layout, as File > Export
// Channels... writes it. Reading one back goes through Importer.h.

#include <string>

#include "core/document/Document.h"

namespace mv {

enum class ChannelListLayout { Own, Chirp };

// The channels of group g.
std::string WriteChannelList(const Document& doc, ChannelListLayout layout, int g);

}  // namespace mv
