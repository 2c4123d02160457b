#pragma once
// The layout the small list dialogs share (communication port, language):
// a label beside a drop-down list, and OK and Cancel at the bottom right.

class QComboBox;
class QDialog;
class QLabel;
class QPushButton;

namespace mv::gui {

// OK (the default button) and Cancel under their object names; Cancel rejects.
struct OkCancelButtons {
    QPushButton* Ok = nullptr;
    QPushButton* Cancel = nullptr;
};
OkCancelButtons MakeOkCancel(QDialog* dialog, const char* okName, const char* cancelName);

void LayOutListDialog(QDialog* dialog, QLabel* label, QComboBox* list, QPushButton* ok, QPushButton* cancel);

}  // namespace mv::gui
