#pragma once
// Unloading an editor window from its own Close button: the child frame of the
// main window goes with it, so the window list and the cascade forget it.

#include <QMdiSubWindow>
#include <QWidget>

namespace mv::gui {

inline void CloseEditor(QWidget* editor)
{
    if (auto* frame = qobject_cast<QMdiSubWindow*>(editor->parentWidget()))
        frame->close();
    else
        editor->close();
}

}  // namespace mv::gui
