#pragma once
// What keeps clipboard text and characters outside ASCII out of a text box:
// the keyboard filter (copy, paste and cut keys and every character above 127
// discarded; Enter moves on to the next control) and the right-click guard
// (the box's context menu, with its Paste command, never opens).

#include <QList>
#include <QObject>
#include <QPointer>

class QKeyEvent;
class QWidget;

namespace mv::gui {

// True when the key press must not reach a text box: Ctrl+C, Ctrl+V, Ctrl+X
// (and the platform's other copy, paste and cut keys), or a typed character
// above 127. Enter and control keys such as Backspace are not discarded here.
bool DiscardedKey(const QKeyEvent& event);

// The keyboard filter on a set of boxes. Enter moves the focus to the next
// control, as Tab would, and is discarded.
class KeyFilter : public QObject {
    Q_OBJECT
public:
    explicit KeyFilter(QObject* parent = nullptr) : QObject(parent) {}
    void Install(QWidget* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Swallows the right mouse button (and the middle one, which pastes the
// selection on X11), the context-menu request from the keyboard, and drops.
// Installed on the boxes by Install, removed again when the guard is destroyed
// (with its window).
class RightClickGuard : public QObject {
    Q_OBJECT
public:
    explicit RightClickGuard(QObject* parent = nullptr) : QObject(parent) {}
    ~RightClickGuard() override;
    void Install(QWidget* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QPointer<QWidget>> boxes_;
};

}  // namespace mv::gui
