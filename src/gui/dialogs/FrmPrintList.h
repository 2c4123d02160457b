#pragma once
// The print-selection dialog. A selection form only: its buttons react to
// nothing, nothing is printed, and neither the document nor a setting changes.
// Its captions are fixed and do not follow the language.

#include <QDialog>

namespace mv::gui {

class FrmPrintList : public QDialog {
    Q_OBJECT
public:
    explicit FrmPrintList(QWidget* parent = nullptr);
};

}  // namespace mv::gui
