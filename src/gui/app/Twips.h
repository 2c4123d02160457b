#pragma once
// Sizes and positions of this program are given in twips (1/1440 inch). They
// become pixels here, once, at the 96-dots-per-inch reference the window
// layouts were drawn for; Qt scales logical pixels on high-density screens.

#include "core/app/WindowPlacement.h"

namespace mv::gui {

inline constexpr double ReferenceDpi = 96.0;

inline int TwipsToPixels(int twips) { return mv::TwipsToPixels(twips, ReferenceDpi); }
inline int PixelsToTwips(int pixels) { return mv::PixelsToTwips(pixels, ReferenceDpi); }

}  // namespace mv::gui
