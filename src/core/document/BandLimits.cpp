#include "core/document/BandLimits.h"

#include "core/base/NumberText.h"

namespace mv {

BandLimits BandLimitsFromText(std::string_view bandText)
{
    constexpr std::string_view Separator = " - ";
    constexpr std::string_view Unit = " MHz";
    BandLimits limits;
    const std::size_t a = bandText.find(Separator);
    if (a == std::string_view::npos) return limits;
    if (const auto lower = ParseNumericText(bandText.substr(0, a))) limits.Lower = *lower;
    const std::size_t from = a + Separator.size();
    const std::size_t b = bandText.find(Unit, a);
    // Without " MHz" after the separator the upper part is not a number.
    if (b != std::string_view::npos && b >= from)
        if (const auto upper = ParseNumericText(bandText.substr(from, b - from))) limits.Upper = *upper;
    return limits;
}

// One parser for band texts everywhere: the radio decoder and the channel grid use it too.
void SetBandLimits(Document& doc)
{
    const BandLimits limits = BandLimitsFromText(doc.BandText);
    doc.BandLowerLimit = limits.Lower;
    doc.BandUpperLimit = limits.Upper;
}

}  // namespace mv
