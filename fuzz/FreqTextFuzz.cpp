// The frequency text operations on any text, in either band.
//
// Input: byte 0 picks the band (bit 0) and the clamp flag (bit 1); the rest is
// the text.
//
// Holds for every input:
// - FreqFormatInput gives the empty text or a display-form text ("#0.000000")
//   inside the band, on the 10 Hz grid counted from the lower limit; with clamp
//   it is never empty; it says at most one thing;
// - what FreqFormatInput gives is stored as 8 digits and shows again as itself;
// - FreqTextToStore of any text, cut to the record's 8 characters, shows as the
//   empty text, a display-form text, or (damaged) the plain lower limit;
// - FreqStoreToText of any text likewise, saying "Not IsNumeric" exactly when
//   it falls back to the lower limit.

#include <cmath>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "core/document/BandLimits.h"
#include "core/channels/FreqText.h"
#include "core/base/NumberText.h"
#include "core/document/DocumentOps.h"
#include "core/document/FixedText.h"

namespace {

using namespace mv;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "#0.000000": at least one digit, a point, exactly six digits.
bool IsDisplayForm(const std::string& s)
{
    const std::size_t point = s.find('.');
    if (point == std::string::npos || point == 0 || s.size() - point - 1 != FreqDisplayDecimals) return false;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (i != point && !IsDigit(s[i])) return false;
    return true;
}

std::int64_t Hertz(double mhz) { return std::llround(mhz * 1e6); }

void CheckShown(const ChannelContext& ctx, const fuzz::QuietPrompt& prompt, int before, const std::string& shown)
{
    const bool fellBack = fuzz::Shown(prompt) > before;
    if (fellBack) {
        MV_FUZZ_CHECK(fuzz::Shown(prompt) == before + 1, "more than one message");
        MV_FUZZ_CHECK(shown == FormatShortest(ctx.Doc.BandLowerLimit), shown);
    } else {
        MV_FUZZ_CHECK(shown.empty() || IsDisplayForm(shown), shown);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const int band = data[0] & 1;
    const bool clamp = (data[0] & 2) != 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    Document doc;
    doc.BandText = BandTextFromIndex(band);
    SetBandLimits(doc);
    fuzz::QuietPrompt prompt;
    const ChannelContext ctx{doc, prompt, 1};

    // A typed value, as the grid hands it over.
    const std::string formatted = FreqFormatInput(ctx, text, clamp);
    MV_FUZZ_CHECK(fuzz::Shown(prompt) <= 1, "messages: " + std::to_string(fuzz::Shown(prompt)));
    MV_FUZZ_CHECK(!clamp || !formatted.empty(), "clamped to nothing");
    if (!formatted.empty()) {
        MV_FUZZ_CHECK(IsDisplayForm(formatted), formatted);
        const auto value = ParseNumericText(formatted);
        MV_FUZZ_CHECK(value.has_value(), formatted);
        MV_FUZZ_CHECK(*value >= doc.BandLowerLimit && *value <= doc.BandUpperLimit, formatted);
        MV_FUZZ_CHECK((Hertz(*value) - Hertz(doc.BandLowerLimit)) % 10 == 0, formatted + " is off the 10 Hz grid");

        const std::string stored = FreqTextToStore(doc, formatted);
        MV_FUZZ_CHECK(stored.size() == 8 && IsNumericText(stored) && stored.find('.') == std::string::npos, stored);
        const int before = fuzz::Shown(prompt);
        MV_FUZZ_CHECK(FreqStoreToText(ctx, stored) == formatted, stored + " shows otherwise than " + formatted);
        MV_FUZZ_CHECK(fuzz::Shown(prompt) == before, "a stored form of a typed value was not numeric");
    }

    // Any text stored, as the record keeps it (8 characters), then shown.
    FixedText<8> member;
    member.Assign(FreqTextToStore(doc, text));
    int before = fuzz::Shown(prompt);
    CheckShown(ctx, prompt, before, FreqStoreToText(ctx, member.Str()));

    // Any text read from a file as a stored form.
    before = fuzz::Shown(prompt);
    CheckShown(ctx, prompt, before, FreqStoreToText(ctx, text));
    return 0;
}
