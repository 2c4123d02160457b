/*
 * Builds and runs the main window: the constructor wires the radio timers, the process switcher
 * and the clock, then builds the tree pane, splitter bar, child area, menus, history, toolbar and
 * status bar. Load must run afterwards: it places the window, applies captions, fills the tree and
 * opens the start document. Window resizes redraw the background. Child-area resizes stretch the
 * channel window. Closing saves or cancels, stores the placement and removes the recovery copy. A
 * single dropped ".dat" file is opened once the drop has finished.
 */
#include "gui/main/frmMain.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QResizeEvent>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

#include "platform/RecoveryFile.h"
#include "gui/app/AppContext.h"
#include "gui/app/DocumentEdits.h"
#include "core/document/DocumentOps.h"
#include "gui/app/QtText.h"
#include "gui/app/SettingsStore.h"
#include "gui/app/Twips.h"
#include "core/app/WindowFit.h"
#include "gui/main/Background.h"
#include "gui/main/ChannelFinder.h"
#include "gui/main/Diagnostics.h"
#include "gui/main/RadioCommands.h"
#include "gui/main/ToolbarIcons.h"
#include "gui/main/TreePane.h"
#include "core/text/HistoryTexts.h"
#include "core/text/SharedTexts.h"

namespace mv::gui {

namespace {

// Single-shot, so each restart within 200 ms pushes the reload back, and several band changes
// close together give one reload.
constexpr int TimerReNewInterval = 200;
constexpr int TimerWriteInterval = 20;
constexpr int InitialPaneWidthTwips = 3300;
constexpr int MinPaneWidthTwips = 300;
// The title bar's height while the window manager has not told it yet.
constexpr int AssumedTitleBarHeight = 32;
// Room around the channel window on a first start.
constexpr int ChildAreaSlack = 4;

// Case is ignored, so "LIST.DAT" passes; remote URLs never do.
bool IsDataFileUrl(const QUrl& url)
{
    return url.isLocalFile() && url.toLocalFile().endsWith(QStringLiteral(".dat"), Qt::CaseInsensitive);
}

}  // namespace

frmMain::frmMain(AppContext& ctx, QWidget* parent) : QMainWindow(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("frmMain"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowIcon(DrawIcon(IconKind::Radio, 32));
    setAcceptDrops(true);

    timerReNew_.setObjectName(QStringLiteral("TimerReNew"));
    timerReNew_.setInterval(TimerReNewInterval);
    // Only its timeout is wired here; the tree template is reloaded with the band-step caption.
    timerReNew_.setSingleShot(true);
    // Started by the channel window for a change of band.
    connect(&timerReNew_, &QTimer::timeout, this,
            [this] { LoadTemplateAndShow(NewTemplateName(ctx_.Doc), Q(texts::StepBand, ctx_.Lang())); });

    timerWrite_.setObjectName(QStringLiteral("TimerWrite"));
    timerWrite_.setInterval(TimerWriteInterval);
    timerWrite_.setSingleShot(true);

    radio_ = new RadioCommands(*this);
    diag_ = new Diagnostics(*this);
    // The hooks are the unsaved-changes question, closing the port and ending the process at once,
    // passed in that order.
    switcher_ = std::make_unique<platform::ProcessSwitcher>(
        ctx_.Paths, platform::ProcessSwitcher::Hooks{[this] { return SaveChangesFirst(); },
                                                     [this] { radio_->ClosePort(); },
                                                     [this] {
                                                         // At once: no question, no stored
                                                         // placement, no restored separator.
                                                         leavingAtOnce_ = true;
                                                         // leavingAtOnce_ is set first, so the closeEvent
                                                         // that may follow the exit accepts without saving,
                                                         // storing or restoring anything.
                                                         QCoreApplication::exit(0);
                                                     }});
    // Each timeout of the 20 ms single-shot timer hands control to RadioCommands, which decides
    // whether to start it again.
    connect(&timerWrite_, &QTimer::timeout, radio_, &RadioCommands::TimerWrite_Timer);

    // BuildStatusBar must run before the first UpdateClock below, which writes into panels_[3] and
    // panels_[4].
    BuildCentralArea();
    BuildMenus();
    BuildHistory();
    BuildToolbar();
    BuildStatusBar();

    clock_.setInterval(1000);
    connect(&clock_, &QTimer::timeout, this, &frmMain::UpdateClock);
    clock_.start();
    // Called once by hand so the date and time show before the first one-second tick.
    UpdateClock();
}

frmMain::~frmMain()
{
    // Ending here is a clean end: nothing is left to recover.
    if (recovery_) recovery_->Remove();
    // Clears the shared pointer only when it still refers to this window's history, so the context
    // is not left holding a deleted object.
    if (ctx_.Edits == edits_) ctx_.Edits = nullptr;
}

void frmMain::BuildCentralArea()
{
    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    pane_ = new TreePane(central);
    pane_->setFixedWidth(TwipsToPixels(InitialPaneWidthTwips));
    connect(pane_, &TreePane::NodeClicked, this, &frmMain::OnTreeNode);
    // The View menu item is looked up when the button is pressed, so it only has to exist by then,
    // not while this method runs.
    connect(pane_->HideButton(), &QAction::triggered, this, [this] {
        pane_->hide();
        commandMove_->hide();
        actions_.value(QStringLiteral("mnuTreeView"))->setChecked(false);
    });

    commandMove_ = new SplitterBar(central);
    connect(commandMove_, &SplitterBar::Dragged, this, &frmMain::OnSplitterDragged);

    mdiArea_ = new QMdiArea(central);
    mdiArea_->setObjectName(QStringLiteral("MDIClient"));
    // A child window larger than the area can still be reached to its last control.
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The filter lets FollowChildArea see each size change of the area's inside.
    mdiArea_->viewport()->installEventFilter(this);

    layout->addWidget(pane_);
    layout->addWidget(commandMove_);
    layout->addWidget(mdiArea_, 1);
    setCentralWidget(central);
}

void frmMain::BuildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("sbStatusBar"));
    for (int i = 0; i < 5; ++i) {
        panels_[i] = new QLabel(bar);
        panels_[i]->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        panels_[i]->setContentsMargins(4, 0, 4, 0);
        // Panel1 stretches on the left; Panels 2 to 5 are kept at the right and are not covered by
        // temporary messages.
        if (i == 0)
            bar->addWidget(panels_[i], 1);
        else
            bar->addPermanentWidget(panels_[i]);
    }
}

void frmMain::UpdateClock()
{
    const QDateTime now = QDateTime::currentDateTime();
    panels_[3]->setText(now.date().toString(QStringLiteral("yyyy-MM-dd")));
    panels_[4]->setText(now.time().toString(QStringLiteral("HH:mm")));
}

void frmMain::ShowPortPanel()
{
    // "COM" / "通信口" followed by the port's number; a port known by its device
    // path shows that path as it stands.
    const QString port = Q(ctx_.Settings.PortName);
    bool numbered = false;
    // "COM7" sets numbered and shows the prefix with "7". "COMX" fails toInt and "/dev/ttyUSB0"
    // lacks the prefix, so both are shown as they stand.
    if (port.startsWith(QStringLiteral("COM"))) port.mid(3).toInt(&numbered);
    // No port chosen ("comPort=0"): the prefix alone.
    if (port.isEmpty() || numbered)
        panels_[2]->setText(Q(texts::CapComPrefix, ctx_.Lang()) + port.mid(3));
    else
        panels_[2]->setText(port);
}

void frmMain::Load()
{
    // Read before the first placement, since the window is placed a second time on a first start.
    const bool firstStart = !ctx_.Store->HasPlacement();
    PlaceMainWindow(false);
    ApplyMainCaptions();
    pane_->Rebuild(ctx_.Lang());
    LoadNewDoc1();
    // Only now does the channel window exist, so its size can be measured for the first-start
    // size.
    if (firstStart) PlaceMainWindow(true);
    // The start document is where undo stops.
    edits_->Reset();
    OfferRecovery();
}

void frmMain::PlaceMainWindow(bool firstStart)
{
    std::vector<PixelRect> screens;
    const QScreen* primary = QGuiApplication::primaryScreen();
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect a = screen->availableGeometry();
        const PixelRect r{a.x(), a.y(), a.width(), a.height()};
        // The primary screen goes first in the list given to FitMainWindow; the others keep Qt's
        // order.
        if (screen == primary)
            screens.insert(screens.begin(), r);
        else
            screens.push_back(r);
    }
    const WindowPlacement stored = ctx_.Store->ReadPlacement();
    std::optional<FramePlacement> saved;
    if (!firstStart)
        saved = FramePlacement{TwipsToPixels(stored.Left), TwipsToPixels(stored.Top), TwipsToPixels(stored.Width),
                               TwipsToPixels(stored.Height)};

    QSize wanted(TwipsToPixels(WindowPlacement{}.Width), TwipsToPixels(WindowPlacement{}.Height));
    if (firstStart) {
        // Large enough for the channel window beside the tree pane, under the
        // menus and the toolbar, above the status bar.
        QSize child;
        // Width and height are maximised separately, so two windows of 400×300 and 350×500 give
        // 400×500.
        for (QMdiSubWindow* sub : mdiArea_->subWindowList()) child = child.expandedTo(sub->size());
        // For example, a frame width of 1 gives 2 + 4 = 6 pixels of slack in each direction.
        const int frame = 2 * mdiArea_->frameWidth() + ChildAreaSlack;
        const int width = (pane_->isHidden() ? 0 : pane_->minimumWidth() + commandMove_->minimumWidth()) +
                          child.width() + frame;
        const int height = menuBar()->sizeHint().height() + (toolbar_->isHidden() ? 0 : toolbar_->sizeHint().height()) +
                           (statusBar()->isHidden() ? 0 : statusBar()->sizeHint().height()) + child.height() + frame;
        wanted = wanted.expandedTo(QSize(width, height));
    }
    const int known = frameGeometry().height() - geometry().height();
    // Before the window is shown the frame is not known, so the fixed 32-pixel guess is used
    // instead.
    const int titleBar = isVisible() && known > 0 ? known : AssumedTitleBarHeight;
    const FramePlacement p = FitMainWindow(saved, screens, wanted.width(), wanted.height(), titleBar);
    // Placed by its frame, so a stored top is where the title bar goes.
    resize(p.Width, p.Height);
    move(p.Left, p.Top);
}

void frmMain::OnSplitterDragged(int dx)
{
    // The pane never gets narrower than its minimum nor wider than the window's inside.
    const int newWidth = pane_->width() + dx;
    // An out-of-range move is dropped rather than clamped: a drag past a limit leaves the width
    // where it was.
    if (newWidth < TwipsToPixels(MinPaneWidthTwips) || newWidth > centralWidget()->width()) return;
    pane_->setFixedWidth(newWidth);
}

void frmMain::resizeEvent(QResizeEvent* event)
{
    // The background tile is rebuilt on every resize of the main window.
    QMainWindow::resizeEvent(event);
    // The radio link's reply time-out is left alone: a resize during a transfer
    // must not leave the job waiting for a time-out that never comes.
    LoadBKPic();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mdiArea_->viewport() && event->type() == QEvent::Resize) {
        const auto* resize = static_cast<QResizeEvent*>(event);
        FollowChildArea(resize->oldSize(), resize->size());
    }
    // The event is passed on and not consumed, so the area still lays itself out.
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::FollowChildArea(const QSize& oldSize, const QSize& newSize)
{
    constexpr int EdgeSlack = 8;
    for (QMdiSubWindow* sub : mdiArea_->subWindowList()) {
        // Only the channel window follows the edges; other editor windows and maximised or
        // minimised ones keep their geometry.
        if (!sub->widget() || sub->widget()->objectName() != NameChannelWindow) continue;
        if (sub->isMaximized() || sub->isMinimized()) continue;
        const QRect g = sub->geometry();
        const QSize first = sub->sizeHint();
        QSize size = g.size();
        // An edge counts as reached within 8 pixels. With an old width of 800 and x = 0, a right
        // edge at 795 ≥ 792 follows to 1000 when the area widens, but never shrinks below its size
        // hint. An invalid old size, on the first resize, always follows.
        if (!oldSize.isValid() || g.right() + 1 >= oldSize.width() - EdgeSlack)
            size.setWidth(std::max(first.width(), newSize.width() - g.x()));
        if (!oldSize.isValid() || g.bottom() + 1 >= oldSize.height() - EdgeSlack)
            size.setHeight(std::max(first.height(), newSize.height() - g.y()));
        if (size != g.size()) sub->resize(size);
    }
}

void frmMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) OnActivated();
}

void frmMain::OnActivated()
{
    // Nothing happens on an ordinary activation; work is done only when the language was changed
    // since it was last applied.
    if (ctx_.Settings.LanguageIndex == ctx_.Settings.PreviousLanguageIndex) return;
    // Recorded before the rebuild, so activations during the close and reopen below do not repeat
    // it.
    ctx_.Settings.PreviousLanguageIndex = ctx_.Settings.LanguageIndex;
    Change_Language();
    CloseEditorWindows();
    OpenEditorWindow(NameChannelWindow);
    CascadeEditorWindows();
}

void frmMain::LoadBKPic()
{
    // One picture per language, for example BK_1.jpg for index 1.
    const QString path = Q(ctx_.Paths.PicFolder) + QStringLiteral("/BK_%1.jpg").arg(ctx_.Settings.LanguageIndex);
    const QImage tile = BackgroundTile(QImage(path));
    // A missing or unreadable picture gives a null tile and falls back to the palette's dark
    // brush.
    if (tile.isNull())
        mdiArea_->setBackground(palette().brush(QPalette::Dark));
    else
        mdiArea_->setBackground(QBrush(QPixmap::fromImage(tile)));
}

void frmMain::closeEvent(QCloseEvent* event)
{
    if (leavingAtOnce_) {
        event->accept();
        return;
    }
    // A cancelled or failed save ignores the event, so the window stays open with nothing stored.
    if (!SaveChangesFirst()) {
        event->ignore();
        return;
    }
    // A minimised window's geometry is not kept as the next start's placement.
    if (!isMinimized()) StorePlacement();
    platform::RestoreDecimalSeparator(ctx_.SavedSeparator);
    // Stopped before the copy is removed, so the timer cannot write it again afterwards.
    recoveryTimer_.stop();
    recovery_->Remove();
    event->accept();
}

void frmMain::StorePlacement()
{
    // The frame's corner and the inside size, as PlaceMainWindow applies them.
    const QPoint corner = pos();
    // Stored in twips, like the values PlaceMainWindow converts back to pixels.
    ctx_.Store->WritePlacement(
        {PixelsToTwips(corner.x()), PixelsToTwips(corner.y()), PixelsToTwips(width()), PixelsToTwips(height())});
}

void frmMain::dragEnterEvent(QDragEnterEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    // Without acceptance the drag shows as refused, for example for two files or a non-.dat file.
    if (urls.size() == 1 && IsDataFileUrl(urls.constFirst())) event->acceptProposedAction();
}

void frmMain::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    // Checked again here, since the drop decides by its own data and not by the earlier
    // drag-enter.
    if (urls.size() != 1 || !IsDataFileUrl(urls.constFirst())) return;
    event->acceptProposedAction();
    const QString path = urls.constFirst().toLocalFile();
    // After the drop has ended: the question and the open must not run inside
    // the drag source's event loop.
    QTimer::singleShot(0, this, [this, path] { OpenFileFromOutside(path); });
}

}  // namespace mv::gui
