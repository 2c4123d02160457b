#pragma once
// Whole sentences with numbered places ("%1", "%2", ...) filled in, so each
// language keeps its own word order instead of joining fragments. The one
// filler of every message text: every place of a number is filled, and what is
// filled in is never read for places again (a path may hold "%2").

#include <initializer_list>
#include <string>
#include <string_view>

namespace mv {

// pattern with each "%k" (k = 1..9) replaced by values[k - 1]; a place without
// a value stays as it is.
inline std::string FillText(std::string_view pattern, std::initializer_list<std::string> values)
{
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto k = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (k < values.size()) {
                out += *(values.begin() + k);
                ++i;
                continue;
            }
        }
        out.push_back(c);
    }
    return out;
}

}  // namespace mv
