// The channel window: keys of the editors and of the grid, and the focus
// leaving an editor.
//
// Enter, Tab and the arrow keys move between cells the way Enter does in the
// grid's own rules: leaving a cell stores it, entering one opens its editor.
// In the frequency editor Left and Right move the text cursor and leave the
// cell only from the text's edge. In an open editor the editor's own keys win
// (select all, the clipboard, Delete, Alt+Down for a list); the commands on
// rows that share those keys act when no editor is open. Moving with the keys
// ends a row selection, Shift+Up/Down extends it.

#include <QApplication>
#include <QContextMenuEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>

#include "gui/app/AppContext.h"
#include "core/channels/ChannelOps.h"
#include "gui/channels/BandPanel.h"
#include "gui/channels/ChannelDelegates.h"
#include "gui/channels/ChannelRowController.h"
#include "gui/channels/frmCommChInfo.h"
#include "gui/features/TextBoxGuards.h"
#include "core/text/ChannelTexts.h"

namespace mv::gui {

namespace {

// Ctrl+Tab and Ctrl+Shift+Tab, which the window area would take for itself.
bool IsCtrlTab(const QKeyEvent& e)
{
    return (e.modifiers() & Qt::ControlModifier) && (e.key() == Qt::Key_Tab || e.key() == Qt::Key_Backtab);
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
            rows_->ShowMenuAt(static_cast<QContextMenuEvent*>(event)->pos());
            return true;
        }
        return false;
    }
    if (watched == text1_) {
        if (type == QEvent::KeyPress) return Text1_KeyPress(static_cast<QKeyEvent*>(event));
        if (type == QEvent::ContextMenu) {
            rows_->ShowMenuAt(text1_->mapTo(grid_->viewport(), static_cast<QContextMenuEvent*>(event)->pos()));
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
        if (type == QEvent::ContextMenu) {
            // The Menu key on the grid itself: the menu of the current cell's row.
            rows_->ShowMenuAtCurrentCell();
            return true;
        }
        return false;
    }
    if (type == QEvent::KeyPress && IsWindowControl(watched)) return WindowKey(static_cast<QKeyEvent*>(event));
    auto* list = qobject_cast<QComboBox*>(watched);
    const bool isListEditor = list && std::find(listEditors_.begin(), listEditors_.end(), list) != listEditors_.end();
    if (!isListEditor) return QWidget::eventFilter(watched, event);
    // The list's own keys (opening it) and the wheel are its delegate's.
    switch (type) {
    case QEvent::KeyPress: return Combo8_KeyPress(static_cast<QKeyEvent*>(event));
    case QEvent::FocusOut:
        // Only the editor of the cell being edited stores on leaving; one the
        // window itself is closing has been stored already.
        if (!hidingEditor_ && LeavesToAControl(static_cast<QFocusEvent*>(event)) &&
            isAncestorOf(QApplication::focusWidget()) && editCol_ >= field::Busy && list == ListEditor(editCol_ - 2))
            Combo8_Validate();
        return false;
    default: return false;
    }
}

bool frmCommChInfo::CtrlTabFilter::eventFilter(QObject* watched, QEvent* event)
{
    // Ctrl+Tab moves between this window's controls; the window area, which
    // watches the whole application for it, must not see it first.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
        !IsCtrlTab(*static_cast<QKeyEvent*>(event)) || !window_.isAncestorOf(static_cast<QWidget*>(watched)))
        return false;
    return window_.WindowKey(static_cast<QKeyEvent*>(event));
}

bool frmCommChInfo::Text1_KeyPress(QKeyEvent* event)
{
    bool consumed = true;
    Guarded(texts::chinfo_error::FreqEditorKeyPress, [&] {
        if (WindowKey(event) || EditorKey(event)) return;
        if (event->matches(QKeySequence::SelectAll)) {
            text1_->selectAll();
            return;
        }
        if (event->matches(QKeySequence::Cut)) {
            // The editor's own cut (the characters it holds are all plain).
            if (text1_->hasSelectedText()) text1_->cut();
            return;
        }
        if (rows_->Key(event, true)) return;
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
        // Keys with Ctrl, Alt or Meta the editor's key filter left to this window.
        if (!FreqEditorDelegate::AdmitsText(event->text())) return;
        consumed = false;
    });
    return consumed;
}

bool frmCommChInfo::Combo8_KeyPress(QKeyEvent* event)
{
    bool consumed = true;
    Guarded(texts::chinfo_error::ListEditorKeyPress, [&] {
        if (WindowKey(event) || EditorKey(event)) return;
        if (event->matches(QKeySequence::SelectAll) || event->matches(QKeySequence::Cut)) return;
        if (rows_->Key(event, true)) return;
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
    if (WindowKey(event)) return true;
    if (rows_->Key(event, false)) return true;
    if (IsEnter(event) || (event->key() == Qt::Key_F2 && event->modifiers() == Qt::NoModifier)) {
        if (CurrentRow() < 1) SetCurrentCell(1, field::RxFreq);
        EnterGridEdit();
        return true;
    }
    if (MoveByKey(event, false)) return true;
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
    const bool arrowOrTab = key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Up ||
                            key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
    if (!arrowOrTab) return false;
    // A grid without a current cell (a group just shown) starts at channel 1.
    if (CurrentRow() < 1) {
        if (mods != Qt::NoModifier && mods != Qt::ShiftModifier) return false;
        SetCurrentCell(1, field::RxFreq);
        return true;
    }
    if (mods == Qt::ShiftModifier && (key == Qt::Key_Up || key == Qt::Key_Down)) {
        ExtendRowsTo(CurrentRow() + (key == Qt::Key_Up ? -1 : 1));
        return true;
    }
    if (key == Qt::Key_Backtab || (key == Qt::Key_Tab && mods == Qt::ShiftModifier)) {
        EndRowSelection();
        GridPrevCol();
        return true;
    }
    if (mods != Qt::NoModifier) return false;
    const int row = CurrentRow();
    const int col = CurrentCol();
    switch (key) {
    case Qt::Key_Tab: EndRowSelection(); GridNextCol(); return true;
    case Qt::Key_Up: EndRowSelection(); MoveToRow(row - 1); return true;
    case Qt::Key_Down: EndRowSelection(); MoveToRow(row + 1); return true;
    case Qt::Key_Left:
        if (textEditor && (text1_->hasSelectedText() || text1_->cursorPosition() > 0)) return false;
        EndRowSelection();
        MoveToCol(col - 1);
        return true;
    case Qt::Key_Right:
        if (textEditor && (text1_->hasSelectedText() || text1_->cursorPosition() < text1_->text().size()))
            return false;
        EndRowSelection();
        MoveToCol(col + 1);
        return true;
    default: return false;
    }
}

bool frmCommChInfo::EditorKey(QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (key == Qt::Key_Escape && mods == Qt::NoModifier) {
        CancelEdit();
        return true;
    }
    // Rows move only when no editor is open; in the frequency editor these
    // keys have no list to open and do nothing.
    if ((mods == Qt::AltModifier && (key == Qt::Key_Up || key == Qt::Key_Down)) ||
        (key == Qt::Key_F4 && mods == Qt::NoModifier))
        return true;
    // Already open.
    return key == Qt::Key_F2 && mods == Qt::NoModifier;
}

bool frmCommChInfo::WindowKey(QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    const bool ctrl = mods == Qt::ControlModifier;
    const bool ctrlShift = mods == (Qt::ControlModifier | Qt::ShiftModifier);
    if ((ctrl && key == Qt::Key_Tab) || (key == Qt::Key_F6 && mods == Qt::NoModifier)) {
        FocusNextControl(1);
        return true;
    }
    if (((ctrlShift || ctrl) && key == Qt::Key_Backtab) || (ctrlShift && key == Qt::Key_Tab) ||
        (key == Qt::Key_F6 && mods == Qt::ShiftModifier)) {
        FocusNextControl(-1);
        return true;
    }
    if (ctrl && (key == Qt::Key_PageDown || key == Qt::Key_PageUp)) {
        const int group = combo6_->currentIndex() + (key == Qt::Key_PageDown ? 1 : -1);
        if (group >= 0 && group < GroupCount) {
            const bool fromGrid = QApplication::focusWidget() == grid_ || grid_->isAncestorOf(QApplication::focusWidget());
            combo6_->setCurrentIndex(group);
            // The editor closed with the old group; the keys stay with the grid.
            if (fromGrid && !OpenEditor()) grid_->setFocus(Qt::ShortcutFocusReason);
        }
        return true;
    }
    // The row menu from the grid or its editor; the other controls keep the key.
    const QWidget* focused = QApplication::focusWidget();
    if (key == Qt::Key_F10 && mods == Qt::ShiftModifier && (focused == grid_ || grid_->isAncestorOf(focused))) {
        rows_->ShowMenuAtCurrentCell();
        return true;
    }
    return false;
}

std::vector<QWidget*> frmCommChInfo::FocusCycle() const
{
    std::vector<QWidget*> cycle{grid_, combo6_};
    const int group = combo6_->currentIndex();
    if (QComboBox* emergency = EmergencyList(group); emergency && emergency->isVisible()) cycle.push_back(emergency);
    // The band picture's button waits, disabled, in a window too low for the picture.
    if (QWidget* toggle = bandPanel_->ToggleButton(); toggle->isEnabled()) cycle.push_back(toggle);
    cycle.push_back(commandClose_);
    return cycle;
}

bool frmCommChInfo::IsWindowControl(QObject* watched) const
{
    if (watched == grid_) return false;
    const std::vector<QWidget*> cycle = FocusCycle();
    return std::find(cycle.begin(), cycle.end(), watched) != cycle.end() ||
           std::find(emergencyLists_.begin(), emergencyLists_.end(), watched) != emergencyLists_.end() ||
           watched == combo2_;
}

void frmCommChInfo::FocusNextControl(int step)
{
    const std::vector<QWidget*> cycle = FocusCycle();
    QWidget* focused = QApplication::focusWidget();
    // Inside the grid (the grid or an editor on it) counts as the grid.
    std::size_t at = 0;
    for (std::size_t i = 0; i < cycle.size(); ++i)
        if (cycle[i] == focused) at = i;
    const auto n = static_cast<int>(cycle.size());
    const auto next = static_cast<std::size_t>((static_cast<int>(at) + step + n) % n);
    if (next == 0) {
        // Back to the grid: the current cell's editor, as a click on it would open.
        grid_->setFocus(Qt::TabFocusReason);
        if (CurrentRow() >= 1 && !OpenEditor()) EnterGridEdit();
        return;
    }
    // Leaving the grid stores the open edit (on the editor's focus leaving).
    cycle[next]->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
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
