// The channel window: rows selected by the channel-number column. A click
// there selects the row, Shift extends from the last clicked row, Ctrl adds or
// removes one; a click on any other cell ends the selection. The current cell
// (and its editor) stays visible beside the selection.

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
    // The current cell goes along to the clicked row, in its column.
    if (row != CurrentRow()) SetCurrentCell(row, std::max(CurrentCol(), 1));
    return true;
}

}  // namespace mv::gui
