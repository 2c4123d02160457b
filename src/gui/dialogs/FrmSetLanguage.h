#pragma once
// The language dialog: the chosen language takes effect when the main window
// is next activated.

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace mv::gui {

struct AppContext;

class FrmSetLanguage : public QDialog {
    Q_OBJECT
public:
    explicit FrmSetLanguage(AppContext& ctx, QWidget* parent = nullptr);

    QComboBox* Combo() const { return combo_; }
    void CommandOK_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AppContext& ctx_;
    QLabel* label_ = nullptr;
    QComboBox* combo_ = nullptr;
};

}  // namespace mv::gui
