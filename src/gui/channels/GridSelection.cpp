// The channel window: rows selected by the channel-number column. A click
// there selects the row, Shift extends from the last clicked row, Ctrl adds or
// removes one; a click on any other cell ends the selection. Selecting rows
// stores and closes the open editor and gives the keys to the grid, so the
// row commands' keys act on the rows; the current cell goes along to the row.
// From the keys: Shift+Up/Down extends the selection, other moves end it.
// The rows are the view's selection model; the cell delegate paints them.

#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QTableView>

#include <algorithm>

#include "gui/channels/ChannelTableModel.h"
#include "gui/channels/frmCommChInfo.h"

namespace mv::gui {

std::vector<int> frmCommChInfo::SelectedRows() const
{
    std::vector<int> rows;
    for (int r = 1; r <= RowCount; ++r)
        if (IsRowSelected(r)) rows.push_back(r);
    return rows;
}

bool frmCommChInfo::IsRowSelected(int row) const
{
    return row >= 1 && row <= RowCount && grid_->selectionModel()->isRowSelected(row - 1, QModelIndex());
}

void frmCommChInfo::SelectRows(const std::vector<int>& rows)
{
    QItemSelection selection;
    for (int r : rows)
        if (r >= 1 && r <= RowCount) selection.select(IndexOf(r, 0), IndexOf(r, ColumnCount - 1));
    grid_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    if (!rows.empty()) anchorRow_ = rows.front();
}

void frmCommChInfo::changeEvent(QEvent* event)
{
    // The selection and the number column are painted in the palette's colours.
    if (event->type() == QEvent::PaletteChange) grid_->viewport()->update();
    QWidget::changeEvent(event);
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
    std::vector<int> rows;
    if (mods & Qt::ShiftModifier) {
        const int from = anchorRow_ >= 1 ? anchorRow_ : row;
        if (mods & Qt::ControlModifier) rows = SelectedRows();
        for (int r = std::min(from, row); r <= std::max(from, row); ++r) rows.push_back(r);
    } else if (mods & Qt::ControlModifier) {
        rows = SelectedRows();
        if (const auto at = std::find(rows.begin(), rows.end(), row); at != rows.end())
            rows.erase(at);
        else
            rows.push_back(row);
    } else {
        rows = {row};
    }
    const int anchor = mods & Qt::ShiftModifier ? anchorRow_ : row;
    SelectRows(rows);
    anchorRow_ = anchor;
    MoveCursorBeside(row);
    grid_->setFocus(Qt::MouseFocusReason);
    return true;
}

void frmCommChInfo::MoveCursorBeside(int row)
{
    // The current cell goes along to the row, in its column, without opening
    // an editor over it.
    SetCurrentCellQuietly(row, std::max(CurrentCol(), 1));
    editRow_ = row;
    editCol_ = CurrentCol();
    titleChannel_ = row;
    ShowTitle();
    grid_->scrollTo(IndexOf(row, CurrentCol()));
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
    std::vector<int> rows;
    for (int r = std::min(from, row); r <= std::max(from, row); ++r) rows.push_back(r);
    SelectRows(rows);
    anchorRow_ = from;
    MoveCursorBeside(row);
    grid_->setFocus(Qt::ShortcutFocusReason);
}

void frmCommChInfo::EndRowSelection()
{
    if (!SelectedRows().empty()) SelectRows({});
}

}  // namespace mv::gui
