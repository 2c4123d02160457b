// The channel window: rows selected by the channel-number column. A click
// there selects the row, Shift extends from the last clicked row, Ctrl adds or
// removes one; a click on any other cell ends the selection. Selecting rows
// stores and closes the open editor and gives the keys to the grid, so the
// row commands' keys act on the rows; the current cell goes along to the row.
// From the keys: Shift+Up/Down extends the selection, other moves end it.

#include <QMouseEvent>
#include <QTableWidget>

#include "gui/channels/frmCommChInfo.h"

namespace mv::gui {

std::vector<int> frmCommChInfo::SelectedRows() const
{
    std::vector<int> rows;
    for (int r = 1; r <= RowCount; ++r)
        if (selected_[static_cast<std::size_t>(r - 1)]) rows.push_back(r);
    return rows;
}

bool frmCommChInfo::IsRowSelected(int row) const
{
    return row >= 1 && row <= RowCount && selected_[static_cast<std::size_t>(row - 1)];
}

void frmCommChInfo::SelectRows(const std::vector<int>& rows)
{
    selected_.fill(false);
    for (int r : rows)
        if (r >= 1 && r <= RowCount) selected_[static_cast<std::size_t>(r - 1)] = true;
    if (!rows.empty()) anchorRow_ = rows.front();
    ShowSelection();
}

void frmCommChInfo::ShowSelection()
{
    const QBrush fixedBackground = palette().button();
    const QBrush fixedText = palette().buttonText();
    const QBrush chosenBackground = palette().highlight();
    const QBrush chosenText = palette().highlightedText();
    grid_->setUpdatesEnabled(false);
    for (int r = 1; r <= RowCount; ++r) {
        const bool chosen = IsRowSelected(r);
        for (int c = 0; c < ColumnCount; ++c) {
            QTableWidgetItem* item = Cell(r, c);
            if (!item) continue;
            if (chosen) {
                item->setBackground(chosenBackground);
                item->setForeground(chosenText);
            } else if (c == 0) {
                item->setBackground(fixedBackground);
                item->setForeground(fixedText);
            } else {
                item->setData(Qt::BackgroundRole, QVariant());
                item->setData(Qt::ForegroundRole, QVariant());
            }
        }
    }
    grid_->setUpdatesEnabled(true);
}

bool frmCommChInfo::NumberColumnPress(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return false;
    const QPoint at = event->position().toPoint();
    const int row = grid_->rowAt(at.y()) + 1;
    if (row < 1) return false;
    if (grid_->columnAt(at.x()) != 0) {
        // A click on a cell ends the row selection; the click itself goes on.
        if (!SelectedRows().empty()) SelectRows({});
        return false;
    }
    // What the open editor holds is stored first; a refused frequency keeps
    // the editor open for correction and selects nothing.
    if (OpenEditor() && !SaveShowGridData()) return true;
    SetEditNoVisable();
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (mods & Qt::ShiftModifier) {
        const int from = anchorRow_ >= 1 ? anchorRow_ : row;
        if (!(mods & Qt::ControlModifier)) selected_.fill(false);
        for (int r = std::min(from, row); r <= std::max(from, row); ++r)
            selected_[static_cast<std::size_t>(r - 1)] = true;
    } else if (mods & Qt::ControlModifier) {
        selected_[static_cast<std::size_t>(row - 1)] = !selected_[static_cast<std::size_t>(row - 1)];
        anchorRow_ = row;
    } else {
        selected_.fill(false);
        selected_[static_cast<std::size_t>(row - 1)] = true;
        anchorRow_ = row;
    }
    ShowSelection();
    MoveCursorBeside(row);
    grid_->setFocus(Qt::MouseFocusReason);
    return true;
}

void frmCommChInfo::MoveCursorBeside(int row)
{
    // The current cell goes along to the row, in its column, without opening
    // an editor over it.
    {
        const QSignalBlocker quiet(grid_);
        SetCurrentCell(row, std::max(CurrentCol(), 1));
    }
    editRow_ = row;
    editCol_ = CurrentCol();
    titleChannel_ = row;
    ShowTitle();
    grid_->scrollTo(grid_->model()->index(row - 1, CurrentCol()));
    grid_->viewport()->update();
}

void frmCommChInfo::ExtendRowsTo(int row)
{
    if (row < 1 || row > RowCount) return;
    const int from = SelectedRows().empty() ? CurrentRow() : anchorRow_;
    if (from < 1) return;
    // The open edit is stored as any move stores it; a refused one stays.
    if (OpenEditor() && !SaveShowGridData()) return;
    SetEditNoVisable();
    selected_.fill(false);
    for (int r = std::min(from, row); r <= std::max(from, row); ++r) selected_[static_cast<std::size_t>(r - 1)] = true;
    anchorRow_ = from;
    ShowSelection();
    MoveCursorBeside(row);
    grid_->setFocus(Qt::ShortcutFocusReason);
}

void frmCommChInfo::EndRowSelection()
{
    if (!SelectedRows().empty()) SelectRows({});
}

}  // namespace mv::gui
