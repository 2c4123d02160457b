#pragma once
// The two 32-character message lines the radio shows as its local
// information (EmbeddedMessage).

#include <string>
#include <string_view>

#include "core/document/FixedText.h"

namespace mv {

inline constexpr std::size_t MessageLineLength = 32;
using MessageLine = FixedText<MessageLineLength>;

// A typed text as the line stores it: shorter than 32 characters, the text,
// one NUL and spaces; 32 characters (longer input is cut, as the text box
// allows no more) exactly those, without NUL.
void StoreMessageLine(MessageLine& line, std::string_view typed);

// What the text box shows: the line up to its first NUL.
std::string ShowMessageLine(const MessageLine& line);

}  // namespace mv
