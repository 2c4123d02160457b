#pragma once
// View > Theme on the whole application: the platform's own style and colours
// (System), or the Fusion style with a light or a dark palette. Every window
// takes its colours from the application's palette, so none needs telling.

#include <QPalette>

#include "core/app/Theme.h"

namespace mv::gui {

// Sets the style and the palette of the running QApplication.
void ApplyTheme(ThemeChoice theme);

// The Dark theme's colours: light text on dark grey, a blue selection with
// white text, disabled text dimmed.
QPalette DarkPalette();

}  // namespace mv::gui
