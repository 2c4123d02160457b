/*
 * Converts stored window placement values between twips and pixels, and between numbers and their
 * text.
 */
#include "core/app/WindowPlacement.h"

#include <cmath>

#include "core/base/NumberText.h"

namespace mv {

std::optional<int> ParsePlacementValue(std::string_view text)
{
    return ParseInteger(text);
}

std::string FormatPlacementValue(int twips) { return FormatInteger(twips); }

int TwipsToPixels(int twips, double dpi)
{
    // A zero, negative or NaN dpi falls back to 96, and the result is rounded to the nearest
    // integer.
    if (!(dpi > 0.0)) dpi = 96.0;
    return static_cast<int>(std::lround(twips * dpi / TwipsPerInch));
}

int PixelsToTwips(int pixels, double dpi)
{
    if (!(dpi > 0.0)) dpi = 96.0;
    return static_cast<int>(std::lround(pixels * TwipsPerInch / dpi));
}

}  // namespace mv
