// Edit > Find, F3 and Shift+F3: the list window, the steps through the
// matches, and showing a match in the channel window.

#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableWidget>

#include "gui/app/AppContext.h"
#include "gui/channels/frmCommChInfo.h"
#include "gui/dialogs/FrmFind.h"
#include "gui/main/ChannelFinder.h"
#include "gui/main/frmMain.h"

namespace mv::gui {

FrmFind* frmMain::FindWindow() const { return findWindow_; }

void frmMain::EditFind()
{
    if (!findWindow_) findWindow_ = new FrmFind(ctx_, *finder_, this);
    findWindow_->Open();
}

void frmMain::FindNext()
{
    // Nothing looked for yet: the list window asks for the text.
    if (finder_->Text().empty()) return EditFind();
    if (!finder_->Next()) QApplication::beep();
}

void frmMain::FindPrevious()
{
    if (finder_->Text().empty()) return EditFind();
    if (!finder_->Previous()) QApplication::beep();
}

void frmMain::ShowChannel(int group, int channel)
{
    OpenEditorWindow(NameChannelWindow);
    frmCommChInfo* window = nullptr;
    for (QMdiSubWindow* sub : mdiArea_->subWindowList())
        if (auto* w = qobject_cast<frmCommChInfo*>(sub->widget())) window = w;
    if (!window) return;
    // As the user would: choose the group in its list, then click the channel's
    // RX cell (grid rows 0..59 hold channels 1..60).
    window->GroupList()->setCurrentIndex(group);
    QAbstractItemView* grid = window->Grid();
    const QModelIndex cell = grid->model()->index(channel - 1, 1);
    grid->setCurrentIndex(cell);
    grid->scrollTo(cell, QAbstractItemView::PositionAtCenter);
    activateWindow();
    grid->setFocus();
}

}  // namespace mv::gui
