/*
 * Converts between text and numbers with std::from_chars and std::to_chars, which ignore the
 * locale. Decimal input is first checked for shape by IsDecimalNumber, then trimmed, stripped of
 * its sign and parsed in fixed notation. Whole numbers go through one template that parses a long
 * long and narrows it only after a range check. Formatting writes into a stack buffer and returns
 * the written span.
 */
#include "text/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace mv {

std::string_view TrimSpaces(std::string_view s)
{
    // Only space and tab are trimmed, so a newline or other whitespace makes the text fail the
    // checks that follow.
    const auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

bool IsDecimalNumber(std::string_view s)
{
    s = TrimSpaces(s);
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) s.remove_prefix(1);
    int digits = 0;
    int points = 0;
    for (const char c : s) {
        if (c >= '0' && c <= '9')
            ++digits;
        else if (c == '.')
            ++points;
        else
            return false;
    }
    // A lone sign, "." or "+." has no digit and is refused, while "5." and ".5" pass.
    return digits > 0 && points <= 1;
}

std::optional<double> ParseDecimal(std::string_view s)
{
    if (!IsDecimalNumber(s)) return std::nullopt;
    s = TrimSpaces(s);
    bool negative = false;
    // The sign is taken off because fixed-format from_chars does not accept a leading '+'; a '-'
    // is applied again at the end.
    if (s.front() == '+' || s.front() == '-') {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    double value = 0.0;
    const auto result = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::fixed);
    // Rejects a value out of the double's range and any text from_chars left unparsed.
    if (result.ec != std::errc() || result.ptr != s.data() + s.size()) return std::nullopt;
    return negative ? -value : value;
}

namespace {

template <class T>
std::optional<T> ParseWhole(std::string_view s)
{
    s = TrimSpaces(s);
    // Only '+' is dropped, because from_chars accepts '-' but not '+'; "+-5" still fails in
    // from_chars.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    long long value = 0;
    const auto result = std::from_chars(s.data(), s.data() + s.size(), value);
    if (result.ec != std::errc() || result.ptr != s.data() + s.size()) return std::nullopt;
    // Example: "40000" parses as a long long but exceeds 32767, so ParseInteger16 returns nothing.
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) return std::nullopt;
    return static_cast<T>(value);
}

}  // namespace

std::optional<std::int16_t> ParseInteger16(std::string_view s) { return ParseWhole<std::int16_t>(s); }
std::optional<std::int32_t> ParseLong(std::string_view s) { return ParseWhole<std::int32_t>(s); }

std::string FormatInteger(long long value)
{
    // 24 chars hold the longest long long, "-9223372036854775808", which is 20 chars.
    char buf[24];
    const auto result = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, result.ptr);
}

std::string FormatFixed(double value, int decimals)
{
    // NaN and the infinities are written as "0".
    if (!std::isfinite(value)) return "0";
    char buf[64];
    const auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc()) return "0";
    return std::string(buf, result.ptr);
}

}  // namespace mv
