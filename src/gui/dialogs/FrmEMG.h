#pragma once
// The radio's production and dealer information, shown after a radio-information
// read. A display only: nothing in it can be edited.

#include <QDialog>

namespace mv::gui {

struct AppContext;

class FrmEMG : public QDialog {
    Q_OBJECT
public:
    explicit FrmEMG(AppContext& ctx, QWidget* parent = nullptr);
    // Fills every box from the last radio information read.
    void ShowByData();

private:
    AppContext& ctx_;
};

}  // namespace mv::gui
