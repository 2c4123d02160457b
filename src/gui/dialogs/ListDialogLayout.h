#pragma once
// The layout the small list dialogs share (communication port, language):
// a label beside a drop-down list, and OK and Cancel at the bottom right.

class QComboBox;
class QDialog;
class QLabel;
class QPushButton;

namespace mv::gui {

void LayOutListDialog(QDialog* dialog, QLabel* label, QComboBox* list, QPushButton* ok, QPushButton* cancel);

}  // namespace mv::gui
