/*
 * Checks how the main window frame is placed at start-up. FitMainWindow takes an optional saved
 * frame, the screen rectangles, the wanted size and the title bar height. It either keeps the
 * saved frame, shifts it so its title bar lies on a screen, or falls back to a centred frame.
 * SavedPlacementFits answers whether a saved frame can be kept. The last test covers the
 * recent-files list, which keeps the newest entry first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/app/RecentFiles.h"
#include "core/app/WindowFit.h"

namespace mv {
namespace {

// The second screen begins at x 1280, where the first screen ends.
const std::vector<PixelRect> OneScreen{{0, 0, 1280, 770}};
const std::vector<PixelRect> TwoScreens{{0, 0, 1280, 770}, {1280, 0, 1920, 1050}};
constexpr int TitleBar = 30;

TEST(WindowFit, FirstStartIsCentredAndFitsTheScreen)
{
    struct Case {
        int wantedW, wantedH;
        FramePlacement expected;
    } cases[] = {
        {1000, 700, {140, 20, 1000, 700}},  // fits: centred below the title bar
        {1400, 900, {0, 0, 1280, 740}},     // larger than the screen: cut to it
    };
    // On the 1280 by 770 screen with a 30-pixel title bar, a 1000 by 700 window gets Left (1280 -
    // 1000) / 2 = 140 and Top (770 - 700 - 30) / 2 = 20. A 1400 by 900 window is cut to width 1280
    // and height 770 - 30 = 740 at the origin.
    for (const auto& c : cases) {
        const FramePlacement p = FitMainWindow(std::nullopt, OneScreen, c.wantedW, c.wantedH, TitleBar);
        EXPECT_EQ(p.Left, c.expected.Left);
        EXPECT_EQ(p.Top, c.expected.Top);
        EXPECT_EQ(p.Width, c.expected.Width);
        EXPECT_EQ(p.Height, c.expected.Height);
    }
}

TEST(WindowFit, SavedPlacementKeptWhileItsTitleBarCanBeReached)
{
    // This frame lies only on the second screen, so keeping it shows that screens other than the
    // first are searched.
    const FramePlacement onSecond{1500, 100, 900, 600};
    const FramePlacement p = FitMainWindow(onSecond, TwoScreens, 1000, 700, TitleBar);
    EXPECT_EQ(p.Left, 1500);
    EXPECT_EQ(p.Top, 100);
    EXPECT_EQ(p.Width, 900);

    // Above the screen's top: moved down so the title bar shows.
    const FramePlacement above = FitMainWindow(FramePlacement{100, -20, 900, 600}, OneScreen, 1000, 700, TitleBar);
    EXPECT_EQ(above.Top, 0);
    EXPECT_EQ(above.Left, 100);
    // Hanging off the bottom with only the title bar's top row on the screen: lifted.
    const FramePlacement below = FitMainWindow(FramePlacement{100, 765, 900, 600}, OneScreen, 1000, 700, TitleBar);
    EXPECT_EQ(below.Top, 770 - TitleBar);
}

TEST(WindowFit, PlacementOutsideEveryScreenFallsBackToTheCentredDefault)
{
    const FramePlacement centred = FitMainWindow(std::nullopt, OneScreen, 1000, 700, TitleBar);
    // Each of these frames is off every screen, has no size, or no longer fits; {0, 0, 1000, 760}
    // plus the 30-pixel title bar needs 790 rows against 770. Unlike the -20 case above, these
    // frames are not shifted, and the result equals the first-start frame.
    for (const FramePlacement& saved : {FramePlacement{1500, 100, 900, 600},  // the unplugged second screen
                                        FramePlacement{-2000, 100, 900, 600}, FramePlacement{100, 5000, 900, 600},
                                        FramePlacement{100, -700, 900, 600},  // title bar above the screen
                                        FramePlacement{100, 100, 0, 0},
                                        // stored at a smaller scale: larger than the screen now
                                        FramePlacement{100, 100, 1400, 600}, FramePlacement{0, 0, 1000, 760}}) {
        EXPECT_FALSE(SavedPlacementFits(saved, OneScreen, TitleBar));
        const FramePlacement p = FitMainWindow(saved, OneScreen, 1000, 700, TitleBar);
        EXPECT_EQ(p.Left, centred.Left);
        EXPECT_EQ(p.Top, centred.Top);
        EXPECT_EQ(p.Width, centred.Width);
        EXPECT_EQ(p.Height, centred.Height);
    }
}

TEST(RecentFiles, NewestFirstEachOnceAtMostEight)
{
    std::vector<std::string> list;
    // There are ten adds of distinct paths, and the newest is always first. Only eight survive, so
    // 1 and 2 fall off and 3 ends the list.
    for (int i = 1; i <= 10; ++i) list = AddRecentFile(list, "/d/" + std::to_string(i) + ".dat");
    ASSERT_EQ(list.size(), RecentFilesMax);
    EXPECT_EQ(list.front(), "/d/10.dat");
    EXPECT_EQ(list.back(), "/d/3.dat");

    // Adding a path that is already listed moves it to the front. No second copy is made and the
    // size stays the same.
    list = AddRecentFile(list, "/d/5.dat");
    EXPECT_EQ(list.size(), RecentFilesMax);
    EXPECT_EQ(list[0], "/d/5.dat");
    EXPECT_EQ(list[1], "/d/10.dat");
    EXPECT_EQ(std::count(list.begin(), list.end(), "/d/5.dat"), 1);

    list = RemoveRecentFile(list, "/d/10.dat");
    EXPECT_EQ(list.size(), RecentFilesMax - 1);
    EXPECT_EQ(list[1], "/d/9.dat");
    // Adding an empty path to a list holding an empty entry and one path leaves a single entry.
    EXPECT_EQ(AddRecentFile({"", "/a"}, "").size(), 1u);
}

}  // namespace
}  // namespace mv
