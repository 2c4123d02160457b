#pragma once
// A table that asks for room for all its columns and up to ten rows, so that a
// dialog sized to its contents shows them without scrolling sideways.

class QTableWidget;

namespace mv::gui {

void FitTableToContents(QTableWidget* table);

}  // namespace mv::gui
