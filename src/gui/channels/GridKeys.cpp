// The channel window: keys of the editors and of the grid, and the focus
// leaving an editor.
//
// Enter, Tab and the arrow keys move between cells the way Enter does in the
// grid's own rules: leaving a cell stores it, entering one opens its editor.
// In the frequency editor Left and Right move the text cursor and leave the
// cell only from the text's edge.

#include <QApplication>
#include <QContextMenuEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>

#include "gui/app/AppContext.h"
#include "core/channels/ChannelOps.h"
#include "gui/channels/frmCommChInfo.h"
#include "gui/features/TextBoxGuards.h"
#include "core/text/ChannelTexts.h"

namespace mv::gui {

namespace {

// The frequency editor takes the digits, the point and the control characters
// (below 32, and 127); a key carrying any other character is discarded.
bool FreqEditorAdmitsText(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool admitted = (u >= u'0' && u <= u'9') || u == u'.' || u < 32 || u == 127;
        if (!admitted) return false;
    }
    return true;
}

bool IsEnter(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }

// The focus goes to another control of the program, not to a popup, a menu or
// another application.
bool LeavesToAControl(const QFocusEvent* e)
{
    switch (e->reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason: return false;
    default: return true;
    }
}

}  // namespace

bool frmCommChInfo::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == grid_->viewport()) {
        if (type == QEvent::MouseButtonPress) return NumberColumnPress(static_cast<QMouseEvent*>(event));
        if (type == QEvent::ContextMenu) {
            ShowRowMenuAt(static_cast<QContextMenuEvent*>(event)->pos());
            return true;
        }
        return false;
    }
    if (watched == text1_) {
        if (type == QEvent::KeyPress) return Text1_KeyPress(static_cast<QKeyEvent*>(event));
        if (type == QEvent::ContextMenu) {
            ShowRowMenuAt(text1_->mapTo(grid_->viewport(), static_cast<QContextMenuEvent*>(event)->pos()));
            return true;
        }
        if (type == QEvent::ShortcutOverride && DiscardedKey(*static_cast<QKeyEvent*>(event))) {
            // No shortcut of the program takes a clipboard key either.
            event->accept();
            return true;
        }
        if (type == QEvent::FocusOut && !hidingEditor_ && LeavesToAControl(static_cast<QFocusEvent*>(event)) &&
            isAncestorOf(QApplication::focusWidget()))
            Text1_Validate();
        return false;
    }
    if (watched == grid_) {
        if (type == QEvent::KeyPress) return Grid_KeyPress(static_cast<QKeyEvent*>(event));
        return false;
    }
    auto* list = qobject_cast<QComboBox*>(watched);
    const bool isListEditor = list && std::find(listEditors_.begin(), listEditors_.end(), list) != listEditors_.end();
    if (!isListEditor) return QWidget::eventFilter(watched, event);
    switch (type) {
    case QEvent::KeyPress: return Combo8_KeyPress(static_cast<QKeyEvent*>(event));
    case QEvent::FocusOut:
        // Only the editor of the cell being edited stores on leaving; one the
        // window itself is closing has been stored already.
        if (!hidingEditor_ && LeavesToAControl(static_cast<QFocusEvent*>(event)) &&
            isAncestorOf(QApplication::focusWidget()) && editCol_ >= field::Busy && list == ListEditor(editCol_ - 2))
            Combo8_Validate();
        return false;
    case QEvent::Wheel:
        // The wheel scrolls the grid; over an open list it must not change
        // the cell's value unnoticed.
        QCoreApplication::sendEvent(grid_->verticalScrollBar(), event);
        return true;
    default: return false;
    }
}

bool frmCommChInfo::Text1_KeyPress(QKeyEvent* event)
{
    bool consumed = true;
    Guarded(texts::chinfo_error::FreqEditorKeyPress, [&] {
        if (RowCommandKey(event)) return;
        // No clipboard text and no character outside the frequency's own.
        if (DiscardedKey(*event)) return;
        if (IsEnter(event)) {
            if (CurrentCol() == field::RxFreq && text1_->text().isEmpty())
                GridNextLine();
            else
                GridNextCol();
            return;
        }
        if (MoveByKey(event, true)) return;
        // The editor's own undo of its typing (the key reaches it only then).
        if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
            consumed = false;
            return;
        }
        if (!FreqEditorAdmitsText(event->text())) return;
        consumed = false;
    });
    return consumed;
}

bool frmCommChInfo::Combo8_KeyPress(QKeyEvent* event)
{
    bool consumed = true;
    Guarded(texts::chinfo_error::ListEditorKeyPress, [&] {
        if (RowCommandKey(event)) return;
        if (IsEnter(event)) {
            if (CurrentCol() == field::RxFreq && text1_->text().isEmpty())
                GridNextLine();
            else
                GridNextCol();
            return;
        }
        if (MoveByKey(event, false)) return;
        consumed = false;
    });
    return consumed;
}

bool frmCommChInfo::Grid_KeyPress(QKeyEvent* event)
{
    if (RowCommandKey(event)) return true;
    if (IsEnter(event)) {
        EnterGridEdit();
        return true;
    }
    // Typing on the grid itself goes to the cell's editor (opened when it is
    // not), instead of jumping to a cell that starts with the typed text.
    const QString text = event->text();
    if (text.isEmpty() || !text.at(0).isPrint() || CurrentRow() < 1) return false;
    QWidget* editor = nullptr;
    if (!text1_->isHidden())
        editor = text1_;
    else if (CurrentCol() >= field::Busy && !ListEditor(CurrentCol() - 2)->isHidden())
        editor = ListEditor(CurrentCol() - 2);
    if (!editor) {
        EnterGridEdit();
        editor = !text1_->isHidden() ? static_cast<QWidget*>(text1_)
                                     : (CurrentCol() >= field::Busy ? ListEditor(CurrentCol() - 2) : nullptr);
    }
    if (editor && !editor->isHidden()) {
        editor->setFocus();
        QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->text());
        QCoreApplication::sendEvent(editor, &copy);
    }
    return true;
}

bool frmCommChInfo::MoveByKey(QKeyEvent* event, bool textEditor)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (key == Qt::Key_Backtab || (key == Qt::Key_Tab && mods == Qt::ShiftModifier)) {
        GridPrevCol();
        return true;
    }
    if (mods != Qt::NoModifier) return false;
    const int row = CurrentRow();
    const int col = CurrentCol();
    switch (key) {
    case Qt::Key_Tab: GridNextCol(); return true;
    case Qt::Key_Up: MoveToRow(row - 1); return true;
    case Qt::Key_Down: MoveToRow(row + 1); return true;
    case Qt::Key_Left:
        if (textEditor && (text1_->hasSelectedText() || text1_->cursorPosition() > 0)) return false;
        MoveToCol(col - 1);
        return true;
    case Qt::Key_Right:
        if (textEditor && (text1_->hasSelectedText() || text1_->cursorPosition() < text1_->text().size()))
            return false;
        MoveToCol(col + 1);
        return true;
    default: return false;
    }
}

void frmCommChInfo::MoveToRow(int row)
{
    if (row < 1 || row > RowCount || CurrentCol() < 1) return;
    SetCurrentCell(row, CurrentCol());
}

void frmCommChInfo::MoveToCol(int col)
{
    const int step = col < CurrentCol() ? -1 : 1;
    while (col >= 1 && col < ColumnCount && !ColumnShown(col)) col += step;
    if (col < 1 || col >= ColumnCount || CurrentRow() < 1) return;
    SetCurrentCell(CurrentRow(), col);
}

void frmCommChInfo::GridPrevCol()
{
    Guarded(texts::chinfo_error::GridNextCol, [this] {
        const int row = CurrentRow();
        if (row < 1) return;
        int col = CurrentCol() - 1;
        while (col >= 1 && !ColumnShown(col)) --col;
        if (col >= 1) {
            SetCurrentCell(row, col);
            return;
        }
        // Before column 1 comes the last column of the row above, as Tab
        // goes from the last column to the next row.
        skipNextEnter_ = true;
        SetCurrentCell(row, field::EncTone);
        SetCurrentCell(row <= 1 ? RowCount : row - 1, field::EncTone);
    });
}

}  // namespace mv::gui
