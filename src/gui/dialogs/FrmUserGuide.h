#pragma once
// Help > User Guide: the installed user guide (Markdown) in a window of the
// program, beside the main window, so the user can read and work at once.

#include <QDialog>

class QTextBrowser;

namespace mv::gui {

class FrmUserGuide : public QDialog {
    Q_OBJECT
public:
    explicit FrmUserGuide(QWidget* parent = nullptr);

    // Shows the guide file's text with the given window caption; its pictures
    // and links are looked for beside the file.
    void ShowGuide(const QString& file, const QString& markdown, const QString& caption);
    QTextBrowser* Browser() const { return browser_; }
    QString File() const { return file_; }

private:
    QTextBrowser* browser_ = nullptr;
    QString file_;
};

}  // namespace mv::gui
