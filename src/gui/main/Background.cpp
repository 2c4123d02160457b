/*
 * Cuts the background tile out of a picture, dropping its outer frame; a 3 by 3 picture gives a 1
 * by 1 tile.
 */
#include "gui/main/Background.h"

namespace mv::gui {

QImage BackgroundTile(const QImage& picture)
{
    if (picture.isNull() || picture.width() < 3 || picture.height() < 3) return {};
    return picture.copy(1, 1, picture.width() - 2, picture.height() - 2);
}

}  // namespace mv::gui
