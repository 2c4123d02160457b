/*
 * Converts between numbers and decimal text with charconv, which ignores the C locale, so "."
 * stays the separator whatever the GUI sets. IsNumericText decides what ParseNumericText will
 * accept; ParseNumericText then puts a digit on both sides of a bare point and hands the text to
 * from_chars. Formatting writes through to_chars into a stack buffer and gives an empty string
 * when the text does not fit.
 */
#include "core/base/NumberText.h"

#include <charconv>
#include <limits>
#include <system_error>

#include "core/base/Trim.h"

namespace mv {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool IsNumericText(std::string_view text)
{
    // Only spaces are trimmed, not tabs, so "\t5" is not numeric. Examples: " .5 " has one digit
    // and one point and passes; "1.2.3" has two points and "." has no digit, so both fail.
    const std::string_view s = Trim(text, " ");
    int digits = 0;
    int points = 0;
    for (char c : s) {
        if (IsDigit(c))
            ++digits;
        else if (c == '.')
            ++points;
        else
            return false;
    }
    return digits > 0 && points <= 1;
}

std::optional<double> ParseNumericText(std::string_view text)
{
    if (!IsNumericText(text)) return std::nullopt;
    const std::string_view s = Trim(text, " ");
    // from_chars wants a digit on both sides of the point.
    std::string normal;
    normal.reserve(s.size() + 2);
    // IsNumericText has already ensured at least one digit, so s is not empty here. ".5" becomes
    // "0.5" and "7." becomes "7.0".
    if (s.front() == '.') normal.push_back('0');
    normal.append(s);
    if (s.back() == '.') normal.push_back('0');

    double value = 0.0;
    const char* first = normal.data();
    const char* last = first + normal.size();
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::fixed);
    // For example, a 400-digit whole part overflows and gives infinity, while "0." followed by 400
    // zeros and a 1 underflows and gives 0.
    if (ec == std::errc::result_out_of_range) {
        // Too many digits for a double: huge when an integer digit is not 0.
        const std::string_view whole = s.substr(0, s.find('.'));
        const bool huge = whole.find_first_not_of('0') != std::string_view::npos;
        return huge ? std::numeric_limits<double>::infinity() : 0.0;
    }
    if (ec != std::errc() || ptr != last) return std::nullopt;
    return value;
}

std::string FormatFixed(double v, int decimals)
{
    // -0.0 compares equal to 0.0, so this assignment replaces a negative zero with positive zero.
    if (v == 0.0) v = 0.0;  // no "-0.000000"
    char buf[400];
    // A result longer than the 400-character buffer, such as a huge value with many decimals,
    // fails here and yields an empty string.
    const auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    if (ec != std::errc()) return {};
    return std::string(buf, ptr);
}

std::string FormatShortest(double v)
{
    if (v == 0.0) v = 0.0;
    char buf[400];
    const auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    if (ec != std::errc()) return {};
    return std::string(buf, ptr);
}

std::optional<int> ParseInteger(std::string_view text)
{
    // from_chars takes a leading '-' but not '+', so "-5" parses and "+5" does not. A value
    // outside int, or text such as "4x", also gives nothing.
    const std::string_view s = Trim(text, " ");
    if (s.empty()) return std::nullopt;
    int value = 0;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
    return value;
}

std::string FormatInteger(long long v)
{
    char buf[32];
    const auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
    (void)ec;  // 32 characters hold every long long
    return std::string(buf, ptr);
}

std::string ZeroPadded(long long v, std::size_t width)
{
    // The value is never cut: ZeroPadded(7, 2) gives "07" and ZeroPadded(123, 2) gives "123".
    std::string s = FormatInteger(v < 0 ? 0 : v);
    if (s.size() < width) s.insert(0, width - s.size(), '0');
    return s;
}

}  // namespace mv
