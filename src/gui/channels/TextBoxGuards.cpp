/*
 * Guards for text boxes: an event filter that swallows right-button clicks and context-menu
 * requests, a test for the standard copy, cut and paste key sequences, and a character check for
 * the frequency editor.
 */
#include "channels/TextBoxGuards.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>

namespace mv::gui {

bool RightClickGuard::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // Press, release and double-click of the right button are all consumed, so the widget
        // never reacts to any of them; other buttons fall through to the base filter.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) return true;
        break;
    case QEvent::ContextMenu:
        return true;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool IsClipboardKey(const QKeyEvent* event)
{
    return event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut) ||
           event->matches(QKeySequence::Paste);
}

bool FreqEditorAdmitsText(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Control characters pass so keys such as Backspace (text "\b") still reach the editor.
        // "12.5" passes, "1a" fails at 'a', and empty text passes.
        const bool admitted = (u >= u'0' && u <= u'9') || u == u'.' || u < 32 || u == 127;
        if (!admitted) return false;
    }
    return true;
}

}  // namespace mv::gui
