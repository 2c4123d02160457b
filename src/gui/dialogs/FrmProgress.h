#pragma once
// The progress window of a read or a write: modal; its Cancel button (or
// Escape) asks the job to stop, and the job closes it.

#include <QDialog>

#include <functional>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace mv::gui {

class FrmProgress : public QDialog {
    Q_OBJECT
public:
    // jobKind 1 read, 2 write; onLoad runs once the window is shown (it starts the protocol).
    FrmProgress(int jobKind, int languageIndex, std::function<void()> onLoad, QWidget* parent = nullptr);

    void SetProgressValue(int percent);
    void SetPercentText(const QString& text);
    // The port search shows its own caption while it runs.
    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    QString Caption() const { return windowTitle(); }
    // Closes the window when the job ends.
    void CloseByJob();
    // Bytes done of all, the rate and the time left (unknown: not shown yet).
    void SetTransfer(int done, int total, double bytesPerSecond, std::optional<double> secondsLeft);

    QPushButton* CancelButton() const { return cancel_; }
    QLabel* TransferLabel() const { return transfer_; }

Q_SIGNALS:
    // Cancel or Escape: the job is asked to stop (once).
    void cancelRequested();

public:

    QProgressBar* Bar() const { return bar_; }
    QLabel* PercentLabel() const { return percent_; }
    QLabel* CaptionLabel() const { return caption_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The caption label's right edge 10 twips left of the percentage label.
    void PlaceCaptionLabel();
    void RequestCancel();

    QProgressBar* bar_ = nullptr;
    QLabel* caption_ = nullptr;
    QLabel* percent_ = nullptr;
    QLabel* transfer_ = nullptr;
    QPushButton* cancel_ = nullptr;
    int languageIndex_ = 1;
    std::function<void()> onLoad_;
    bool loaded_ = false;
    bool closingByJob_ = false;
};

}  // namespace mv::gui
