#pragma once
// Numbers as text, always with "." as the decimal separator whatever the C
// locale says: the GUI toolkit switches the C locale to the user's, and a
// comma there must never reach a data file or the radio.

#include <optional>
#include <string>
#include <string_view>

namespace mv {

// A decimal number: digits with at most one point and at least one digit;
// spaces before and after are ignored. Signs, exponents and separators are not
// numbers here (the frequency editor cannot produce them anyway).
bool IsNumericText(std::string_view text);

// The value of a numeric text; nothing when the text is not numeric. A value
// too large for a double reads as infinity, one too small as 0.
std::optional<double> ParseNumericText(std::string_view text);

// v with exactly `decimals` digits after the point and at least one before it
// ("#0.000000" for six), correctly rounded; -0 is written as 0.
std::string FormatFixed(double v, int decimals);

// The shortest plain decimal text that reads back as v (28 for 28.0, 24.715).
std::string FormatShortest(double v);

// A whole number, spaces around it ignored; nothing for anything else.
std::optional<int> ParseInteger(std::string_view text);

// v as decimal text.
std::string FormatInteger(long long v);

// v as decimal text of at least `width` digits, zeros in front ("07"); a
// negative v is written as 0 (dates, times and the like).
std::string ZeroPadded(long long v, std::size_t width);

}  // namespace mv
