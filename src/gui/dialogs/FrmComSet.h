#pragma once
// The port dialog: the serial ports of the system, refreshed every second so a
// port plugged in or removed shows up or vanishes while the dialog is open.

#include <QDialog>
#include <QTimer>

class QComboBox;
class QLabel;

namespace mv::gui {

struct AppContext;

// The list entry equal to text; else the first entry; the empty text for an empty list.
QString ComboTextMatch(const QStringList& list, const QString& text);

class FrmComSet : public QDialog {
    Q_OBJECT
public:
    explicit FrmComSet(AppContext& ctx, QWidget* parent = nullptr);

    QComboBox* Combo() const { return combo_; }
    QTimer& ReShowComPortTimer() { return reShowComPortTimer_; }
    // The dialog's selected port (an empty text when none).
    QString SelectedPort() const { return selectedPort_; }

    void ReShowComPortTimer_Timer();
    void CommandOK_Click();

protected:
    void done(int result) override;

private:
    // Refills the list and reselects the given port (or the first entry).
    void ShowPorts(const QString& port);
    // The port (device path) of list entry i.
    QString PortAt(int i) const;

    AppContext& ctx_;
    QLabel* label_ = nullptr;
    QComboBox* combo_ = nullptr;
    QTimer reShowComPortTimer_;
    QString selectedPort_;
    QStringList shownPorts_;
};

}  // namespace mv::gui
