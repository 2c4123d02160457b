#include "core/channels/FreqText.h"

#include <cmath>
#include <cstdint>

#include "core/base/NumberText.h"
#include "core/base/Trim.h"
#include "core/text/SharedTexts.h"

namespace mv {

namespace {

// Whole hertz; an exact half goes to the even neighbour, as the grid rule
// wants. Independent of the floating-point rounding mode.
std::int64_t RoundHalfEven(double x)
{
    const double lower = std::floor(x);
    const double diff = x - lower;
    auto result = static_cast<std::int64_t>(lower);
    if (diff > 0.5 || (diff == 0.5 && result % 2 != 0)) ++result;
    return result;
}

void TellNotNumeric(const ChannelContext& ctx)
{
    ctx.Prompt.Ask(texts::MsgNotNumeric, PromptButtons::Ok, PromptIcon::None);
}

void TellOutOfRange(const ChannelContext& ctx)
{
    // The second line says what would have been accepted.
    const std::string range = FormatFixed(ctx.Doc.BandLowerLimit, FreqDisplayDecimals) + " - " +
                              FormatFixed(ctx.Doc.BandUpperLimit, FreqDisplayDecimals) + " MHz";
    ctx.Prompt.Ask(texts::MsgFreqOutOfRange.In(ctx.LanguageIndex) + "\r\n" + range, PromptButtons::Ok,
                   PromptIcon::Warning);
}

}  // namespace

std::string FormatFreq(double mhz) { return FormatFixed(mhz, FreqDisplayDecimals); }

std::string FreqStoreToText(const ChannelContext& ctx, std::string_view stored)
{
    // The record pads with spaces, so an all-space member is the empty text.
    const std::string_view s = TrimEnd(stored, " ");
    if (s.empty() || s == NoFreqStored) return {};

    std::optional<double> value;
    if (IsNumericText(s)) {
        std::string t(s.substr(0, 2));
        t.push_back('.');
        if (s.size() > 2) t.append(s.substr(2));
        // A stored text with a point of its own makes t unreadable: damaged too.
        value = ParseNumericText(t);
    }
    if (!value) {
        TellNotNumeric(ctx);
        return FormatShortest(ctx.Doc.BandLowerLimit);
    }
    return FormatFreq(*value);
}

std::string FreqTextToStore(const Document& doc, std::string_view text)
{
    if (text.empty()) return {};
    // The digits after the point are taken from the text actually converted:
    // a non-numeric entry must not lend its characters to the result.
    std::string s = IsNumericText(text) ? std::string(Trim(text, " "))
                                        : FormatShortest(doc.BandLowerLimit);
    const std::size_t point = s.find('.');
    if (point == std::string::npos) return s;
    std::size_t i = point + 1;  // 1-based position of the point
    while (i < 3) {
        s.insert(s.begin(), '0');
        ++i;
    }
    return s.substr(0, 2) + s.substr(i);
}

double FreqAlignStep(const Document& doc, double f)
{
    // Far outside any band (and never reached through FreqCheckRange): leave as is.
    constexpr double Limit = 1e9;
    if (!std::isfinite(f) || std::fabs(f) > Limit || !std::isfinite(doc.BandLowerLimit) ||
        std::fabs(doc.BandLowerLimit) > Limit)
        return f;
    std::int64_t hz = RoundHalfEven(f * 1e6);
    const std::int64_t lo = RoundHalfEven(doc.BandLowerLimit * 1e6);
    const std::int64_t r = (hz - lo) % 10;  // sign of hz - lo
    if (r != 0) hz -= r;
    return static_cast<double>(hz) / 1e6;
}

double FreqCheckRange(const ChannelContext& ctx, double f, bool clamp)
{
    const Document& doc = ctx.Doc;
    if (f < doc.BandLowerLimit) {
        TellOutOfRange(ctx);
        return clamp ? doc.BandLowerLimit : 0.0;
    }
    if (f <= doc.BandUpperLimit) return FreqAlignStep(doc, f);
    TellOutOfRange(ctx);
    return clamp ? doc.BandUpperLimit : 0.0;
}

std::string FreqFormatInput(const ChannelContext& ctx, std::string_view typed, bool clamp)
{
    double v = 0.0;
    if (const auto value = ParseNumericText(typed)) {
        v = FreqCheckRange(ctx, *value, clamp);
    } else {
        TellOutOfRange(ctx);
        v = clamp ? ctx.Doc.BandLowerLimit : 0.0;
    }
    std::string s = FormatFreq(v);
    const auto back = ParseNumericText(s);
    if (!back || *back == 0.0) return {};
    return s;
}

}  // namespace mv
