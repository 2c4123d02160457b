#pragma once
// Numbers as text, always with "." as the decimal separator and never through
// the C locale: the desktop program runs with the user's locale switched on,
// where printf, strtod and iostreams may use a comma.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mv {

// s without leading and trailing spaces and tabs.
std::string_view TrimSpaces(std::string_view s);

// A decimal number: optional spaces, an optional sign, digits with at most one
// ".", at least one digit, optional spaces. No exponent, no thousands separator.
bool IsDecimalNumber(std::string_view s);
std::optional<double> ParseDecimal(std::string_view s);

// A whole number in the range of a 16-bit Integer (spaces around allowed).
std::optional<std::int16_t> ParseInteger16(std::string_view s);
// A whole number in the range of a 32-bit Long (spaces around allowed).
std::optional<std::int32_t> ParseLong(std::string_view s);

std::string FormatInteger(long long value);
// value with exactly `decimals` digits after a "." (correctly rounded).
std::string FormatFixed(double value, int decimals);

}  // namespace mv
