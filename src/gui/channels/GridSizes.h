#pragma once
// The channel window's sizes and places, in twips (the window's design units;
// Px turns them into pixels of this screen).

#include <array>

#include "gui/app/Twips.h"

namespace mv::gui::chinfo_size {

constexpr int WindowWidth = 12560;
constexpr int WindowHeight = 9500;
constexpr int TitleRowHeight = 510;
constexpr int GridLeft = 20;
constexpr int GridTop = 620;
constexpr int GridWidth = 12520;
constexpr int ControlTop = 130;
constexpr int LabelGap = 100;  // between a label and its list
constexpr int BandListLeft = 2300;
constexpr int BandListWidth = 3300;
constexpr int GroupListLeft = 6700;
constexpr int GroupListWidth = 800;
constexpr int EmergencyListLeft = 10400;
constexpr int EmergencyListWidth = 1000;
constexpr int CloseWidth = 1200;
constexpr int CloseHeight = 400;
constexpr int BottomMargin = 100;
constexpr int OptionColumnWidth = 1000;
constexpr int RightMargin = WindowWidth - GridLeft - GridWidth;
// Narrower than this the grid scrolls instead of shrinking further.
constexpr int MinGridWidth = 3000;

// Column widths of columns 0..11; columns 3..8 follow SingleChangeData.
constexpr std::array<int, 12> ColumnWidths{500, 1200, 1200, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1150, 1150};
constexpr int FirstOptionColumn = 3;
constexpr int LastOptionColumn = 8;
constexpr int ToneVisibleItems = 16;

inline int Px(int twips) { return TwipsToPixels(twips); }

}  // namespace mv::gui::chinfo_size
