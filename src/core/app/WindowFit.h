#pragma once
// Where the main window goes on the screens there are now: a saved placement
// as long as its title bar can be reached and it fits that screen, otherwise the first-start size
// (large enough for the channel window where the screen allows) centred on the
// primary screen. All in pixels.

#include <optional>
#include <vector>

namespace mv {

struct PixelRect {
    int X = 0;
    int Y = 0;
    int W = 0;
    int H = 0;
};

// The frame's top-left corner and the window's inside size.
struct FramePlacement {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// How much of the title bar must lie on a screen for a saved placement to count.
inline constexpr int MinVisibleTitleWidth = 48;

// Whether a stored placement can be used on these screens: its title bar can be
// reached on one of them, and the whole window fits that screen (a placement
// stored at another scale or on a larger screen does not).
bool SavedPlacementFits(const FramePlacement& saved, const std::vector<PixelRect>& screens, int frameTop);

// saved: the stored placement, absent on a first start. screens: each screen's
// available area, the primary first. wantedWidth/Height: the first-start inside
// size. frameTop: the height of the title bar above the inside (0 when unknown).
FramePlacement FitMainWindow(const std::optional<FramePlacement>& saved, const std::vector<PixelRect>& screens,
                             int wantedWidth, int wantedHeight, int frameTop);

}  // namespace mv
