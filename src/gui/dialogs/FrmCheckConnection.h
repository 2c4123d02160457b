#pragma once
// Help > Check Connection: the port doctor's results for a port the user picks.
// The checks are the platform's PortDoctor; this window only shows them.

#include <QDialog>

#include <string>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace mv {
class PortDoctor;
class SerialTrace;
}

namespace mv::gui {

struct AppContext;

class FrmCheckConnection : public QDialog {
    Q_OBJECT
public:
    // trace receives the radio check's exchange (may be null).
    FrmCheckConnection(AppContext& ctx, SerialTrace* trace, QWidget* parent = nullptr);
    ~FrmCheckConnection() override;

    QComboBox* PortBox() const { return port_; }
    QPushButton* CheckButton() const { return check_; }
    QPlainTextEdit* ResultView() const { return result_; }
    // Runs the doctor on the chosen port; finished() follows when it has done.
    void StartCheck();
    // The last check's text (empty before the first).
    const std::string& ResultText() const { return text_; }

Q_SIGNALS:
    void checkFinished();

protected:
    void reject() override;

private:
    void ShowResult();

    AppContext& ctx_;
    PortDoctor* doctor_ = nullptr;
    QLabel* label_ = nullptr;
    QComboBox* port_ = nullptr;
    QPushButton* check_ = nullptr;
    QPushButton* close_ = nullptr;
    QPlainTextEdit* result_ = nullptr;
    std::string text_;
};

}  // namespace mv::gui
