#pragma once
// Small text helpers of the exchange formats.

#include <string_view>

namespace mv {

// Equal when ASCII letters are compared without case; other bytes must match.
bool SameTextIgnoringCase(std::string_view a, std::string_view b);

}  // namespace mv
