#pragma once
// The program's own CSV of channels: a header row, then one row per channel
// in use with the columns Group (A..F), Channel and the ChannelColumns of
// FieldText.h in their readable texts. Rows are written group by group in
// the order the groups keep their records, so an export read back into the
// same document gives the data file back byte for byte.
//
// Reading accepts the columns in any order and title case; Group, Channel and
// RX Frequency are required, a missing column takes a new channel's default.

#include <optional>
#include <string>
#include <string_view>

#include "core/exchange/ChannelImport.h"

namespace mv {

// group: only that group (0..5); otherwise every group.
std::string WriteOwnCsv(const Document& doc, std::optional<int> group = std::nullopt);

// The channels of the file, each with its group. Checks against doc's band;
// messages in the language (1 English, 2 Chinese).
ChannelImport ReadOwnCsv(const Document& doc, std::string_view text, int languageIndex = 1);

// True when the first row of text names the own layout's Group column.
bool LooksLikeOwnCsv(std::string_view text);

}  // namespace mv
