/*
 * Converts typed text to a message line and back; reading stops at the first NUL, or keeps the
 * whole line when there is none.
 */
#include "core/features/MessageLine.h"

namespace mv {

void StoreMessageLine(MessageLine& line, std::string_view typed)
{
    if (typed.size() >= MessageLineLength)
        line.Assign(typed.substr(0, MessageLineLength));
    else
        line.AssignWithNul(typed);
}

std::string ShowMessageLine(const MessageLine& line)
{
    const std::string s = line.Str();
    return s.substr(0, s.find('\0'));
}

}  // namespace mv
