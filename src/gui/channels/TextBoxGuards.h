#pragma once
// The guards every text box of the program's editors carries: no context menu
// (it would offer Paste) and no clipboard keys, so nothing enters a box that
// the box's own key filter did not see.

#include <QObject>

class QKeyEvent;

namespace mv::gui {

// Swallows right mouse-button presses and context-menu requests of the
// widgets it is installed on; every other event passes on.
class RightClickGuard : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Copy, cut and paste by any of their keys (Ctrl+C, Ctrl+X, Ctrl+V, Ctrl+Insert,
// Shift+Delete, Shift+Insert).
bool IsClipboardKey(const QKeyEvent* event);

// The frequency editor takes the digits, the point and control characters
// (below 32, and 127); any other character is discarded, as is the whole key
// when it carries one.
bool FreqEditorAdmitsText(const QString& text);

}  // namespace mv::gui
