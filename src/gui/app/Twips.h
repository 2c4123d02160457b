#pragma once
// Sizes and positions of this program are given in twips (1/1440 inch). They
// become pixels here, once, at the 96-dots-per-inch reference the window
// layouts were drawn for; Qt scales logical pixels on high-density screens.

namespace mv::gui {

inline constexpr int TwipsPerPixel = 15;  // 1440 twips per inch / 96 pixels per inch

// Rounded to the nearest pixel, halves away from zero.
constexpr int TwipsToPixels(int twips)
{
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel
                      : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}
constexpr int PixelsToTwips(int pixels) { return pixels * TwipsPerPixel; }

}  // namespace mv::gui
