#pragma once
// Trimming of the blanks around a value: a settings file's value, a typed
// entry, a cell of a pasted table, a stored field's padding.

#include <string_view>

namespace mv {

// What counts as blank unless a caller names its own characters.
inline constexpr std::string_view Blanks = " \t";

// s without the characters of `blanks` at its start and end.
inline std::string_view Trim(std::string_view s, std::string_view blanks = Blanks)
{
    const std::size_t first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) return s.substr(s.size());
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

// s without the characters of `blanks` at its end (a fixed field's padding).
inline std::string_view TrimEnd(std::string_view s, std::string_view blanks = Blanks)
{
    const std::size_t last = s.find_last_not_of(blanks);
    return s.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

}  // namespace mv
