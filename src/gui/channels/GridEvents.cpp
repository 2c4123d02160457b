// The channel window: group and band choice, scrolling, activation and closing.

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTableView>

#include "gui/app/AppContext.h"
#include "gui/app/QtText.h"
#include "core/app/WindowFit.h"
#include "core/channels/ChannelView.h"
#include "gui/channels/frmCommChInfo.h"
#include "gui/dialogs/FrmComSet.h"
#include "gui/features/TextBoxGuards.h"
#include "core/text/ChannelTexts.h"
#include "core/text/SharedTexts.h"

namespace mv::gui {

void frmCommChInfo::Combo6_Click(int index)
{
    if (index < 0 || index >= GroupCount) return;
    // The open edit belongs to the group shown until now; a refused one keeps
    // the user in this group to correct it.
    if (!SaveShowGridData()) {
        const QSignalBlocker quiet(combo6_);
        combo6_->setCurrentIndex(ctx_.Doc.Record.SelectedGroup);
        return;
    }
    SelectRows({});
    SetCurrentCell(0, 0);
    editRow_ = 0;
    SetEditNoVisable();
    ctx_.Doc.Record.SelectedGroup = static_cast<std::int16_t>(index);
    SetGridData2();
    ShowTitle();
}

void frmCommChInfo::Combo2_Click(int index)
{
    if (!bandListLive_ || index < 0) return;
    const QString chosen = combo2_->itemText(index);
    if (U(chosen) == ctx_.Doc.BandText) return;
    const PromptAnswer answer =
        ctx_.Prompt->Ask(texts::MsgClearDocument.In(ctx_.Lang()), PromptButtons::OkCancel, PromptIcon::Warning);
    if (answer == PromptAnswer::Ok) {
        // The new document, and this window with it, comes after this event.
        ctx_.Doc.BandText = U(chosen);
        if (newDocument_) newDocument_();
        return;
    }
    // The document keeps its band, and the list says so.
    QStringList bands;
    for (int i = 0; i < combo2_->count(); ++i) bands << combo2_->itemText(i);
    combo2_->setCurrentIndex(combo2_->findText(ComboTextMatch(bands, Q(ctx_.Doc.BandText))));
}

void frmCommChInfo::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    qApp->removeEventFilter(ctrlTabFilter_);
    qApp->installEventFilter(ctrlTabFilter_);
    // After the window is laid out and shown, as its activation.
    QTimer::singleShot(0, this, &frmCommChInfo::FitIntoWindowArea);
    QTimer::singleShot(0, this, &frmCommChInfo::Form_Activate);
}

QWidget* frmCommChInfo::WindowAreaViewport() const
{
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    return area ? area->viewport() : nullptr;
}

QRect frmCommChInfo::VisibleWindowArea() const
{
    const QWidget* viewport = WindowAreaViewport();
    const QScreen* screen = viewport ? viewport->screen() : nullptr;
    if (!screen) return {};
    // Only where the window area reaches past the screen's edge (a main window
    // larger than the screen): inside the screen the area scrolls to the
    // window's every control, beyond it nothing would.
    const QRect visible = screen->availableGeometry();
    const QRect room = viewport->rect();
    const QRect onScreen = room & QRect(viewport->mapFromGlobal(visible.topLeft()), visible.size());
    return onScreen == room ? QRect() : onScreen;
}

void frmCommChInfo::FitIntoWindowArea()
{
    // On a small or scaled screen the window is cut to the window area's
    // visible part, so its Close button stays in sight; the grid scrolls instead.
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    const QRect room = VisibleWindowArea();
    if (!sub || room.isEmpty() || room.contains(sub->geometry())) return;
    const FramePlacement fit = FitMainWindow(std::nullopt, {PixelRect{room.x(), room.y(), room.width(), room.height()}},
                                             sub->width(), sub->height(), 0);
    sub->setGeometry(fit.Left, fit.Top, fit.Width, fit.Height);
}

void frmCommChInfo::Form_Activate()
{
    if (!chInfoOpen_) return;
    chInfoShown_ = true;
    if (!firstActivationPending_) return;
    firstActivationPending_ = false;
    // Opens the editor of row 1, column 1.
    EnterCell();
}

void frmCommChInfo::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->accept();
}

void frmCommChInfo::Form_Unload()
{
    Guarded(texts::chinfo_error::FormUnload, [this] {
        if (!chInfoOpen_) return;
        closing_ = true;
        CompletePendingEdit();
        closing_ = false;
        chInfoOpen_ = false;
        chInfoShown_ = false;
        timerFocus_.stop();
        qApp->removeEventFilter(ctrlTabFilter_);
        // The right mouse button reaches the editor again.
        delete rightClickGuard_;
        rightClickGuard_ = nullptr;
    });
}

void frmCommChInfo::CommandClose_Click()
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

}  // namespace mv::gui
