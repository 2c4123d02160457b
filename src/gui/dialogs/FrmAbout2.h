#pragma once
// The English About window.

#include <QDialog>

namespace mv::gui {

class FrmAbout2 : public QDialog {
    Q_OBJECT
public:
    explicit FrmAbout2(QWidget* parent = nullptr);
};

}  // namespace mv::gui
