#pragma once
// Trimming of the blanks (spaces and tabs) around a value read from a settings
// file or typed by a user.

#include <string_view>

namespace mv {

inline std::string_view TrimBlanks(std::string_view s)
{
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace mv
