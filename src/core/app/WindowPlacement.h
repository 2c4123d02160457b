#pragma once
// The main window's placement, kept per user in section "Settings" of the
// per-user store, in twips (1/1440 inch) as decimal text.

#include <optional>
#include <string>
#include <string_view>

namespace mv {

inline constexpr const char* PlacementSection = "Settings";
inline constexpr const char* KeyMainLeft = "MainLeft";
inline constexpr const char* KeyMainTop = "MainTop";
inline constexpr const char* KeyMainWidth = "MainWidth";
inline constexpr const char* KeyMainHeight = "MainHeight";
// The screen's scale when the placement was stored, in percent; absent in
// stores written before it was kept.
inline constexpr const char* KeyMainScale = "MainScale";

struct WindowPlacement {
    int Left = 100;
    int Top = 100;
    int Width = 14500;
    int Height = 10500;
    int ScalePercent = 0;  // 0: not known
};

// A stored value: a whole number (spaces around allowed); anything else is
// treated as absent so the default applies.
std::optional<int> ParsePlacementValue(std::string_view text);
std::string FormatPlacementValue(int twips);

constexpr int TwipsPerInch = 1440;
// Conversions at the given screen resolution (dots per inch), rounded to nearest.
int TwipsToPixels(int twips, double dpi);
int PixelsToTwips(int pixels, double dpi);

}  // namespace mv
