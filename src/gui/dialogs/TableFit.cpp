/*
 * Sets a table's minimum size from its column widths and default row height.
 */
#include "gui/dialogs/TableFit.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>

namespace mv::gui {

void FitTableToContents(QTableWidget* table)
{
    constexpr int ShownRows = 10;
    constexpr int Slack = 24;  // room to spare beside the last column
    // Room for both frame edges, a vertical scroll bar and the spare slack, before any column is
    // counted.
    int width = 2 * table->frameWidth() + table->verticalScrollBar()->sizeHint().width() + Slack;
    for (int c = 0; c < table->columnCount(); ++c)
        width += std::max(table->horizontalHeader()->sectionSize(c), table->horizontalHeader()->sectionSizeHint(c));
    const int rowHeight = table->verticalHeader()->defaultSectionSize();
    // The row count is clamped to 3 through ShownRows: one row still gets room for 3, and 25 rows
    // get room for 10.
    const int height = 2 * table->frameWidth() + table->horizontalHeader()->sizeHint().height() +
                       rowHeight * std::clamp(table->rowCount(), 3, ShownRows);
    table->setMinimumSize(width, height);
}

}  // namespace mv::gui
