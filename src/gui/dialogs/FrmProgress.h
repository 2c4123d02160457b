#pragma once
// The progress window of a read or a write: modal, without a control that
// stops the job; the job closes it.

#include <QDialog>

#include <functional>

class QLabel;
class QProgressBar;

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

    QProgressBar* bar_ = nullptr;
    QLabel* caption_ = nullptr;
    QLabel* percent_ = nullptr;
    std::function<void()> onLoad_;
    bool loaded_ = false;
    bool closingByJob_ = false;
};

}  // namespace mv::gui
