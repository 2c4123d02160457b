/*
 * Creates an empty widget that carries only the object name and window title it is given.
 */
#include "editors/EditorPlaceholder.h"

namespace mv::gui {

EditorPlaceholder::EditorPlaceholder(const QString& name, const QString& caption, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(name);
    setWindowTitle(caption);
}

}  // namespace mv::gui
