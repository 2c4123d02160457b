/*
 * Pins down what the text helpers accept as a number and how they format one. A decimal is an
 * optional sign, surrounding spaces, and digits with at most one point. Whole numbers must fit
 * their type. The last test switches to a comma-decimal locale, runs the same parsing and
 * formatting, and then restores the classic locale for later tests.
 */
#include <gtest/gtest.h>

#include "support/CommaLocale.h"
#include "text/NumberText.h"

namespace mv {
namespace {

// A decimal needs at least one digit on either side of the point. Exponents, hexadecimal, a
// decimal comma and a space after the sign are all rejected. IsDecimalNumber and ParseDecimal must
// agree on every case.
TEST(NumberText, DecimalNumbers)
{
    struct Case {
        const char* text;
        bool number;
        double value;
    };
    const Case cases[] = {
        {"28.000000", true, 28.0}, {" 29.7 ", true, 29.7}, {"-1.5", true, -1.5}, {"+3", true, 3.0},
        {".5", true, 0.5},         {"5.", true, 5.0},      {"700", true, 700.0}, {"70A", false, 0},
        {"", false, 0},            {"  ", false, 0},       {".", false, 0},      {"1.2.3", false, 0},
        {"28,5", false, 0},        {"1e3", false, 0},      {"- 1", false, 0},    {"0x10", false, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsDecimalNumber(c.text), c.number) << '"' << c.text << '"';
        const auto v = ParseDecimal(c.text);
        EXPECT_EQ(v.has_value(), c.number) << '"' << c.text << '"';
        // The value is compared only when both the parser and the table call the text a number.
        if (v && c.number) {
            EXPECT_DOUBLE_EQ(*v, c.value) << c.text;
        }
    }
}

TEST(NumberText, WholeNumbersKeepTheirRange)
{
    // Only the range from -32768 to 32767 is accepted. 32768 is rejected rather than wrapped, and
    // a point or letters reject the text too.
    EXPECT_EQ(ParseInteger16(" 12 "), std::int16_t{12});
    EXPECT_EQ(ParseInteger16("-32768"), std::int16_t{-32768});
    EXPECT_FALSE(ParseInteger16("32768"));
    EXPECT_FALSE(ParseInteger16("1.0"));
    EXPECT_FALSE(ParseInteger16("abc"));
    EXPECT_FALSE(ParseInteger16(""));
    // ParseLong stops at the 32-bit limit: 2147483647 parses, and one more is rejected.
    EXPECT_EQ(ParseLong("2147483647"), std::int32_t{2147483647});
    EXPECT_FALSE(ParseLong("2147483648"));
}

TEST(NumberText, CommaLocaleChangesNothing)
{
    const std::string why = test::UseCommaLocale();
    // An empty reason means the locale was switched. Any other text names why not, and the test is
    // skipped.
    if (!why.empty()) GTEST_SKIP() << "comma locale unavailable: " << why;
    EXPECT_EQ(ParseDecimal("24.715"), 24.715);
    // Under the comma locale, the point is still the only decimal separator and a comma is still
    // rejected.
    EXPECT_FALSE(ParseDecimal("24,715"));
    EXPECT_EQ(FormatFixed(30.105, 6), "30.105000");
    EXPECT_EQ(FormatInteger(14500), "14500");
    // Restored by hand at the end, so later tests run in the classic locale.
    test::UseClassicLocale();
}

}  // namespace
}  // namespace mv
