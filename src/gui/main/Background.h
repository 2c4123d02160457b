#pragma once
// The main window's tiled background.

#include <QImage>

namespace mv::gui {

// The tile: the picture without its outer one-pixel frame (width - 2 by height - 2
// from (1, 1)), so the frame does not show between the tiles. A null image for a
// missing or too small picture.
QImage BackgroundTile(const QImage& picture);

}  // namespace mv::gui
