#pragma once
// The local-information window: the two 32-character message lines the radio
// shows. A line is stored when its box loses the focus or is validated.

#include <QWidget>

#include <array>

#include "gui/editors/EditorWindow.h"

class QLineEdit;

namespace mv::gui {

struct AppContext;
class KeyFilter;
class RightClickGuard;

class FrmEmbMsg : public QWidget, public EditorWindow {
    Q_OBJECT
public:
    explicit FrmEmbMsg(AppContext& ctx, QWidget* parent = nullptr);

    // Validates the box that has the focus: its line is stored.
    void CommitEdit() override;
    void ShowDocument() override;

    // Stores box `index` (0 or 1) into its line.
    void Text1_LostFocus(int index);
    void Text1_Validate(int index) { Text1_LostFocus(index); }

    QLineEdit* Text1(int index) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowLines();

    AppContext& ctx_;
    std::array<QLineEdit*, 2> text1_{};
    KeyFilter* keys_ = nullptr;
    RightClickGuard* guard_ = nullptr;
};

}  // namespace mv::gui
