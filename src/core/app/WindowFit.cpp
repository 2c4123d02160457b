/*
 * Decides where the main window goes. A saved placement is kept when a screen holds a part of its
 * title bar wide enough to grab and the whole window fits that screen; its top is then clamped
 * onto that screen. Otherwise the wanted size, shrunk to fit the primary screen, is centred there.
 */
#include "core/app/WindowFit.h"

#include <algorithm>

namespace mv {

namespace {

int Overlap(int a0, int a1, int b0, int b1) { return std::max(0, std::min(a1, b1) - std::max(a0, b0)); }

// The screen that holds enough of the title bar to grab it, if any.
const PixelRect* ScreenOfTitle(const FramePlacement& p, const std::vector<PixelRect>& screens, int frameTop)
{
    // With frameTop 0 the title strip counts as 1 pixel high, and a window narrower than 48 pixels
    // needs only its own width on the screen.
    const int titleHeight = std::max(frameTop, 1);
    const int needed = std::min(MinVisibleTitleWidth, std::max(p.Width, 1));
    for (const PixelRect& s : screens) {
        const int w = Overlap(p.Left, p.Left + p.Width, s.X, s.X + s.W);
        const int h = Overlap(p.Top, p.Top + titleHeight, s.Y, s.Y + s.H);
        if (w >= needed && h > 0) return &s;
    }
    return nullptr;
}

}  // namespace

bool SavedPlacementFits(const FramePlacement& saved, const std::vector<PixelRect>& screens, int frameTop)
{
    if (saved.Width <= 0 || saved.Height <= 0) return false;
    const PixelRect* s = ScreenOfTitle(saved, screens, frameTop);
    // Example: an 800x600 window with frameTop 30 needs a screen at least 800 wide and 630 high.
    return s != nullptr && saved.Width <= s->W && saved.Height + std::max(frameTop, 0) <= s->H;
}

FramePlacement FitMainWindow(const std::optional<FramePlacement>& saved, const std::vector<PixelRect>& screens,
                             int wantedWidth, int wantedHeight, int frameTop)
{
    // With no screens known, the saved placement, or else the wanted size at 0,0, is used without
    // any check.
    if (screens.empty()) return saved.value_or(FramePlacement{0, 0, wantedWidth, wantedHeight});
    if (saved && SavedPlacementFits(*saved, screens, frameTop)) {
        if (const PixelRect* s = ScreenOfTitle(*saved, screens, frameTop)) {
            // The title bar stays below the screen's top edge and above its bottom.
            FramePlacement p = *saved;
            // Example: for a screen with Y 0 and H 1000 and frameTop 30, Top is clamped to the
            // range 0..970.
            p.Top = std::clamp(p.Top, s->Y, std::max(s->Y, s->Y + s->H - std::max(frameTop, 1)));
            return p;
        }
    }
    const PixelRect& primary = screens.front();
    FramePlacement p;
    p.Width = std::max(1, std::min(wantedWidth, primary.W));
    p.Height = std::max(1, std::min(wantedHeight, primary.H - frameTop));
    p.Left = primary.X + (primary.W - p.Width) / 2;
    p.Top = primary.Y + std::max(0, (primary.H - frameTop - p.Height) / 2);
    return p;
}

}  // namespace mv
