#include "gui/main/SignalClose.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>

#include <csignal>

#include "platform/InterruptWatch.h"
#include "gui/dialogs/FrmProgress.h"
#include "gui/main/RadioCommands.h"
#include "gui/main/frmMain.h"

namespace mv::gui {

namespace {

// A window that waits for an answer; the progress window closes with its job.
bool WaitsForAnswer(QObject* object)
{
    auto* dialog = qobject_cast<QDialog*>(object);
    return dialog && dialog->isModal() && !qobject_cast<FrmProgress*>(dialog);
}

void RejectLater(QDialog* dialog)
{
    // From the event loop: the dialog's own loop is then free to end.
    QTimer::singleShot(0, dialog, [d = QPointer<QDialog>(dialog)] {
        if (d && d->isVisible()) d->reject();
    });
}

}  // namespace

SignalClose::SignalClose(frmMain& main) : QObject(&main), main_(main)
{
    // Ctrl+C is left to its default: the program was started from a terminal on purpose.
    watch_ = std::make_unique<InterruptWatch>([this](int) { Leave(); }, std::vector<int>{SIGTERM, SIGHUP});
}

SignalClose::~SignalClose() = default;

void SignalClose::Leave()
{
    if (leaving_) return;
    leaving_ = true;
    // Questions asked from now on give way as well (the job's closing message, a
    // comparison that was about to show).
    qApp->installEventFilter(this);
    DismissModalWindows();
    if (main_.Radio().StopForClosing()) {
        connect(
            &main_.Radio(), &RadioCommands::jobEnded, this,
            [this] { QTimer::singleShot(0, &main_, [this] { main_.CloseForSignal(); }); }, Qt::SingleShotConnection);
        return;
    }
    QTimer::singleShot(0, &main_, [this] { main_.CloseForSignal(); });
}

void SignalClose::DismissModalWindows()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && WaitsForAnswer(w)) RejectLater(qobject_cast<QDialog*>(w));
}

bool SignalClose::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && WaitsForAnswer(watched)) RejectLater(qobject_cast<QDialog*>(watched));
    return QObject::eventFilter(watched, event);
}

}  // namespace mv::gui
