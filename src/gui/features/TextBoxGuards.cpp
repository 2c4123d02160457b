#include "gui/features/TextBoxGuards.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QWidget>

namespace mv::gui {

namespace {

// Key codes of Ctrl+C, Ctrl+V and Ctrl+X as typed characters.
constexpr char16_t CtrlC = 3;
constexpr char16_t CtrlV = 22;
constexpr char16_t CtrlX = 24;
constexpr char16_t LastAscii = 127;

bool IsClipboardKey(const QKeyEvent& event)
{
    if (event.matches(QKeySequence::Copy) || event.matches(QKeySequence::Paste) || event.matches(QKeySequence::Cut))
        return true;
    if (event.modifiers() & Qt::ControlModifier) {
        const int key = event.key();
        if (key == Qt::Key_C || key == Qt::Key_V || key == Qt::Key_X) return true;
    }
    for (const QChar c : event.text())
        if (c.unicode() == CtrlC || c.unicode() == CtrlV || c.unicode() == CtrlX) return true;
    return false;
}

bool IsEnter(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

bool IsGuardedMouseButton(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        const auto button = static_cast<const QMouseEvent&>(event).button();
        return button == Qt::RightButton || button == Qt::MiddleButton;
    }
    default:
        return false;
    }
}

}  // namespace

bool DiscardedKey(const QKeyEvent& event)
{
    if (IsClipboardKey(event)) return true;
    for (const QChar c : event.text())
        if (c.unicode() > LastAscii) return true;
    return false;
}

void KeyFilter::Install(QWidget* box)
{
    box->installEventFilter(this);
    // Composed text from an input method would bypass the key codes.
    box->setAttribute(Qt::WA_InputMethodEnabled, false);
}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (DiscardedKey(key)) {
        // Accepted as an override, so that no shortcut of the program takes the
        // key either; the key press that follows is discarded here too.
        if (event->type() == QEvent::ShortcutOverride) event->accept();
        return true;
    }
    if (event->type() == QEvent::ShortcutOverride) return false;
    if (IsEnter(key)) {
        // Handed on as a Tab, so the focus moves exactly as Tab would move it.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(watched, &tab);
        return true;
    }
    return false;
}

RightClickGuard::~RightClickGuard()
{
    for (const QPointer<QWidget>& box : boxes_)
        if (box) box->removeEventFilter(this);
}

void RightClickGuard::Install(QWidget* box)
{
    box->installEventFilter(this);
    box->setAcceptDrops(false);
    boxes_.append(box);
}

bool RightClickGuard::eventFilter(QObject*, QEvent* event)
{
    return IsGuardedMouseButton(*event) || event->type() == QEvent::ContextMenu;
}

}  // namespace mv::gui
