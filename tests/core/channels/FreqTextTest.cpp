/*
 * Tests the conversions between a frequency as the user types or sees it and its stored
 * eight-character form, and the checks that hold a typed value inside the document's band. A
 * fixture holds a document with the default band, a FakePrompt that records every message instead
 * of showing it, and a ChannelContext joining the two with language 1. The tests read
 * prompt.Messages to tell whether a conversion complained, and with what text, buttons and icon. A
 * last test runs the same conversions while the process locale uses a decimal comma.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <unistd.h>

#include "core/channels/FreqText.h"
#include "core/base/NumberText.h"
#include "support/FakePrompt.h"
#include "core/document/Document.h"

namespace mv {
namespace {

class FreqTextTest : public ::testing::Test {
protected:
    Document doc;
    test::FakePrompt prompt;
    ChannelContext ctx{doc, prompt, 1};

    // This sets the limits directly, together with the text, so they match without running the
    // band-limit parser.
    void UseBand1()
    {
        doc.BandText = Band1Text;
        doc.BandLowerLimit = 24.715;
        doc.BandUpperLimit = 30.105;
    }
};

TEST(NumericText, DigitsWithAtMostOnePoint)
{
    struct Case { const char* text; bool numeric; };
    const Case cases[] = {
        {"28", true},       {"28.015", true}, {" 28.5 ", true}, {"28.", true},   {".5", true},
        {"", false},        {" ", false},     {".", false},     {"1.2.3", false}, {"-1", false},
        {"+1", false},      {"1e5", false},   {"1,5", false},   {"28a", false},  {"2 8", false},
    };
    // Text counts as numeric only when it holds digits with at most one point, and only outer
    // spaces are allowed. Signs, exponents, commas and inner spaces are refused.
    for (const auto& c : cases) EXPECT_EQ(IsNumericText(c.text), c.numeric) << '"' << c.text << '"';
    // An embedded NUL makes the text non-numeric, even though everything before it is digits.
    EXPECT_FALSE(IsNumericText(std::string_view("28\0", 3)));
    EXPECT_DOUBLE_EQ(*ParseNumericText("28."), 28.0);
    EXPECT_DOUBLE_EQ(*ParseNumericText(".5"), 0.5);
    EXPECT_DOUBLE_EQ(*ParseNumericText(" 29.7 "), 29.7);
}

TEST(NumericText, HugeAndTinyValuesDoNotFail)
{
    // A 401-digit number parses to infinity and a value below the smallest double parses to 0,
    // rather than giving no value.
    const std::string huge = "9" + std::string(400, '0');
    EXPECT_TRUE(std::isinf(*ParseNumericText(huge)));
    EXPECT_EQ(*ParseNumericText("0." + std::string(400, '0') + "1"), 0.0);
}

TEST(NumericText, Formatting)
{
    EXPECT_EQ(FormatFixed(28.015, 6), "28.015000");
    EXPECT_EQ(FormatFixed(-0.0, 6), "0.000000");
    EXPECT_EQ(FormatFixed(6.0, 1), "6.0");
    EXPECT_EQ(FormatShortest(28.0), "28");
    EXPECT_EQ(FormatShortest(24.715), "24.715");
    EXPECT_EQ(FormatShortest(100.0), "100");
    EXPECT_EQ(*ParseInteger(" 12 "), 12);
    EXPECT_FALSE(ParseInteger("1.0"));
    EXPECT_FALSE(ParseInteger(""));
}

TEST_F(FreqTextTest, StoredToDisplay)
{
    struct Case { std::string stored; const char* shown; };
    // The stored form is two integer digits followed by six fraction digits. For example,
    // "28015550" shows as 28.015550, a leading zero is dropped and trailing spaces count as zeros.
    // Empty, all-space and "FFFFFFFF" entries show as empty text, and none of these cases raises a
    // message.
    const Case cases[] = {
        {"28015000", "28.015000"}, {"28015550", "28.015550"}, {"28      ", "28.000000"},
        {"24715000", "24.715000"}, {"29700000", "29.700000"}, {"08500000", "8.500000"},
        {"", ""},                  {"FFFFFFFF", ""},           {"        ", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FreqStoreToText(ctx, c.stored), c.shown) << c.stored;
    EXPECT_TRUE(prompt.Messages.empty());
}

TEST_F(FreqTextTest, DamagedStoredTextTellsNotNumericAndShowsLowerLimit)
{
    // Each of these, with letters, a stray point or a NUL byte, raises one "Not IsNumeric"
    // message. The display then falls back to the band's lower limit in shortest form.
    const std::string damaged[] = {"28ab5000", "2801.500", std::string("2801\0   ", 8)};
    for (const auto& s : damaged) {
        prompt.Messages.clear();
        EXPECT_EQ(FreqStoreToText(ctx, s), "28") << s;
        ASSERT_EQ(prompt.Messages.size(), 1u);
        EXPECT_EQ(prompt.Messages[0].Text, "Not IsNumeric");
        EXPECT_EQ(prompt.Messages[0].Buttons, PromptButtons::Ok);
        EXPECT_EQ(prompt.Messages[0].Icon, PromptIcon::None);
    }
    UseBand1();
    ctx.LanguageIndex = 2;  // the literal is the same in both languages
    EXPECT_EQ(FreqStoreToText(ctx, "x"), "24.715");
    EXPECT_EQ(prompt.Messages.back().Text, "Not IsNumeric");
}

TEST_F(FreqTextTest, DisplayToStored)
{
    struct Case { const char* text; const char* stored; };
    // The point is dropped and an integer part shorter than two digits is padded with zeros. Only
    // eight characters are kept, so "136.000000" becomes "13000000", and a short input such as
    // "28" stays short.
    const Case cases[] = {
        {"28.015000", "28015000"}, {"8.500000", "08500000"}, {"136.000000", "13000000"},
        {"29.700000", "29700000"}, {"28", "28"},             {"", ""},
        {".5", "005"},             {" 28.5 ", "285"},
        // Not a number: the lower band limit, and none of the typed characters.
        {"abc.def", "28"},
    };
    for (const auto& c : cases) EXPECT_EQ(FreqTextToStore(doc, c.text), c.stored) << c.text;
    UseBand1();
    EXPECT_EQ(FreqTextToStore(doc, "abcdef"), "24715");
}

TEST_F(FreqTextTest, AlignStepUsesTenHertzGridFromLowerLimit)
{
    struct Case { double band0; double aligned; };
    // The value is turned into whole hertz, and its offset above the lower limit is cut down to a
    // multiple of 10 Hz. For example, 28.000019 gives 19 Hz above 28, which becomes 10 Hz, so the
    // result is 28.00001.
    const Case cases[] = {
        {28.015555, 28.01555}, {28.0155, 28.0155}, {29.7, 29.7}, {28.0, 28.0},
        {28.000019, 28.00001}, {28.0000095, 28.00001},  // 28000009.5 rounds to even 28000010
        {28.0000085, 28.0},                             // 28000008.5 rounds to even 28000008
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(FreqAlignStep(doc, c.band0), c.aligned) << c.band0;
    UseBand1();
    EXPECT_DOUBLE_EQ(FreqAlignStep(doc, 27.5), 27.5);
    EXPECT_DOUBLE_EQ(FreqAlignStep(doc, 24.715019), 24.71501);
}

TEST_F(FreqTextTest, FormatInputChecksTheBand)
{
    struct Case { const char* typed; bool clamp; const char* result; bool message; };
    // An in-band value is aligned and shown with six decimals. Out of band, it gives empty text,
    // or the nearest limit when clamping. Text that is not a number counts as out of band and
    // clamps to the lower limit. Every refusal raises one warning naming the band.
    const Case cases[] = {
        {"28.0155", false, "28.015500", false},
        {"28.015555", false, "28.015550", false},
        {"29.7", false, "29.700000", false},
        {"28", true, "28.000000", false},
        {"29.700001", false, "", true},
        {"29.700001", true, "29.700000", true},
        {"30.1", true, "29.700000", true},
        {"30.1", false, "", true},
        {"27.5", true, "28.000000", true},
        {"0", false, "", true},
        {"0.0", false, "", true},
        {"1.2.3", false, "", true},
        {"1.2.3", true, "28.000000", true},
    };
    for (const auto& c : cases) {
        prompt.Messages.clear();
        EXPECT_EQ(FreqFormatInput(ctx, c.typed, c.clamp), c.result) << c.typed << " clamp " << c.clamp;
        ASSERT_EQ(prompt.Messages.size(), c.message ? 1u : 0u) << c.typed;
        if (c.message) {
            EXPECT_EQ(prompt.Messages[0].Text, "Frequency is out of range.\r\n28.000000 - 29.700000 MHz");
            EXPECT_EQ(prompt.Messages[0].Buttons, PromptButtons::Ok);
            EXPECT_EQ(prompt.Messages[0].Icon, PromptIcon::Warning);
        }
    }
}

TEST_F(FreqTextTest, WiderBandAcceptsItsOwnRange)
{
    UseBand1();
    EXPECT_EQ(FreqFormatInput(ctx, "27.5", true), "27.500000");
    EXPECT_EQ(FreqFormatInput(ctx, "24.715", false), "24.715000");
    EXPECT_EQ(FreqFormatInput(ctx, "30.105", false), "30.105000");
    EXPECT_TRUE(prompt.Messages.empty());
    // Clamping below and above uses this band's own limits, and each clamp adds one message.
    EXPECT_EQ(FreqFormatInput(ctx, "24.7", true), "24.715000");
    EXPECT_EQ(FreqFormatInput(ctx, "30.2", true), "30.105000");
    ASSERT_EQ(prompt.Messages.size(), 2u);
    // The second line names the band's own range.
    EXPECT_EQ(prompt.Messages[1].Text, "Frequency is out of range.\r\n24.715000 - 30.105000 MHz");
}

TEST_F(FreqTextTest, OutOfRangeMessageFollowsLanguage)
{
    ctx.LanguageIndex = 2;
    // Without clamping, an out-of-band value gives 0.0. With language 2, the message's first line
    // is in that language's wording.
    EXPECT_EQ(FreqCheckRange(ctx, 31.0, false), 0.0);
    ASSERT_EQ(prompt.Messages.size(), 1u);
    EXPECT_EQ(prompt.Messages[0].Text, "频率超出范围。\r\n28.000000 - 29.700000 MHz");
}

// A locale whose decimal separator is a comma while it lives: an installed
// one, or else one built for the test in a temporary folder.
class CommaLocale {
public:
    // An installed locale is tried first. Failing that, a locale source is written into a folder
    // named with the process id. It copies the standard categories and sets a comma as decimal
    // point, then localedef compiles it, and LOCPATH makes setlocale look there.
    CommaLocale()
    {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE", "fr_FR"})
            if (std::setlocale(LC_ALL, name) != nullptr) {
                active_ = true;
                return;
            }
        namespace fs = std::filesystem;
        dir_ = fs::temp_directory_path() / ("mv8273-comma-locale-" + std::to_string(getpid()));
        fs::create_directories(dir_);
        const fs::path source = dir_ / "comma.src";
        {
            std::ofstream out(source);
            for (const char* category : {"LC_CTYPE", "LC_COLLATE", "LC_MONETARY", "LC_TIME", "LC_MESSAGES"})
                out << category << "\ncopy \"POSIX\"\nEND " << category << "\n";
            for (const char* category :
                 {"LC_PAPER", "LC_NAME", "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION"})
                out << category << "\ncopy \"en_US\"\nEND " << category << "\n";
            out << "LC_NUMERIC\ndecimal_point \"<U002C>\"\nthousands_sep \"<U002E>\"\n"
                   "grouping 3;3\nEND LC_NUMERIC\n";
        }
        const std::string command = "localedef -i '" + source.string() + "' -f UTF-8 '" +
                                    (dir_ / "xx_XX.UTF-8").string() + "' >/dev/null 2>&1";
        // If localedef fails, the object stays inactive, but dir_ is already set, so the
        // destructor still removes the folder.
        if (std::system(command.c_str()) != 0) return;
        setenv("LOCPATH", dir_.c_str(), 1);
        active_ = std::setlocale(LC_ALL, "xx_XX.UTF-8") != nullptr;
    }
    // The locale goes back to "C" whether or not it was changed. The error_code overload keeps a
    // failed removal from throwing out of the destructor.
    ~CommaLocale()
    {
        std::setlocale(LC_ALL, "C");
        if (!dir_.empty()) {
            unsetenv("LOCPATH");
            std::error_code ec;
            std::filesystem::remove_all(dir_, ec);
        }
    }
    // A copy would run the cleanup twice, resetting the locale and deleting the folder under the
    // other object.
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;
    bool Active() const { return active_; }

private:
    bool active_ = false;
    std::filesystem::path dir_;
};

TEST_F(FreqTextTest, ConversionsIgnoreACommaLocale)
{
    // Results are gathered inside the scope and checked after the locale is reset to "C".
    std::string formatted, stored, shown;
    bool numeric = true;
    {
        CommaLocale comma;
        if (!comma.Active()) GTEST_SKIP() << "no locale with a decimal comma can be set here";
        char probe[16];
        // This probe confirms that the C library formats with a comma, so the test really runs
        // under the comma locale.
        std::snprintf(probe, sizeof probe, "%.1f", 1.5);
        ASSERT_EQ(std::string(probe), "1,5") << "the comma locale is not in effect";

        formatted = FreqFormatInput(ctx, "28.0155", false);
        stored = FreqTextToStore(doc, formatted);
        shown = FreqStoreToText(ctx, "28015550");
        // "28,5" must stay non-numeric even where a comma is the locale's decimal separator.
        numeric = IsNumericText("28,5");
    }
    EXPECT_EQ(formatted, "28.015500");
    EXPECT_EQ(stored, "28015500");
    EXPECT_EQ(shown, "28.015550");
    EXPECT_FALSE(numeric);
    EXPECT_TRUE(prompt.Messages.empty());
}

}  // namespace
}  // namespace mv
