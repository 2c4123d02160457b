#pragma once
// Edit > Find: a text, and every channel of all six groups it matches as a
// list (group, channel, RX, TX, decode, encode), made again as the text
// changes. Enter (in the box or the list) or a double click shows the chosen
// channel in the channel window and puts this window away; its text and list
// stay for the next time. Up and Down in the box move through the list.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace mv::gui {

struct AppContext;
class ChannelFinder;

class FrmFind : public QDialog {
    Q_OBJECT
public:
    FrmFind(AppContext& ctx, ChannelFinder& finder, QWidget* parent = nullptr);

    QLineEdit* TextBox() const { return text_; }
    QTreeWidget* List() const { return list_; }
    QLabel* CountLabel() const { return count_; }
    // Shows the window with the text selected, ready for a new one.
    void Open();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowCaptions();
    void Search();
    void ShowChosen();

    AppContext& ctx_;
    ChannelFinder& finder_;
    QLabel* label_ = nullptr;
    QLineEdit* text_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QLabel* count_ = nullptr;
    QPushButton* show_ = nullptr;
    QPushButton* close_ = nullptr;
};

}  // namespace mv::gui
