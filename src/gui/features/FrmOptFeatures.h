#pragma once
// The optional-features window: the radio-wide settings of the document in 28
// drop-down lists and the check boxes of the operating modes and the global
// channel options. Every choice is stored at once; the rules that tie the
// settings together are core's (OptFeatureRules).

#include <QPointer>
#include <QWidget>

#include <array>

#include "gui/editors/EditorWindow.h"
#include "core/features/OptFeatureRules.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QMdiArea;

namespace mv::gui {

struct AppContext;
class ChannelGridColumns;

class FrmOptFeatures : public QWidget, public EditorWindow {
    Q_OBJECT
public:
    // area: the main window's child area, where the channel grid is looked for
    // (none for a window on its own).
    FrmOptFeatures(AppContext& ctx, QMdiArea* area, QWidget* parent = nullptr);

    // Shows the document's OptFeatures in every control. Changes nothing.
    void ShowOptFeat();
    // Stores control `id` (list 0..27, check box 100 + box number) into
    // OptFeatures and shows what the rules changed besides.
    void SaveOptFeat(int id);
    void ShowDocument() override;

    QComboBox* Combo1(int index) const;
    QLabel* Label1(int index) const;
    QCheckBox* Check1(int index) const;

private:
    void FillOptionLists();
    void ShowOptionCaptions();
    QWidget* BuildLeftColumn();
    QWidget* BuildRightColumn();
    void AddListRow(QGridLayout* grid, int row, int list);
    QCheckBox* MakeCheck(int box, QWidget* parent);
    void Combo1_Click(int index);
    void Check1_Click(int index);
    // One control shows the view's value for it.
    void ShowControl(int id, const OptFeatView& view);
    void ShowEnabledStates(bool voxTimeEnabled, bool channelOptionsEnabled);
    // The open channel grid, when there is one.
    ChannelGridColumns* Grid() const;
    // The undo step's name for a change of control id: its label.
    QString StepCaption(int id) const;

    AppContext& ctx_;
    QPointer<QMdiArea> area_;
    std::array<QComboBox*, OptListCount> combo1_{};
    std::array<QLabel*, OptListCount> label1_{};
    std::array<QCheckBox*, OptCheckSlots> check1_{};
};

}  // namespace mv::gui
