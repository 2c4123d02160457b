#include "main/frmMain.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>

#include "RecoveryFile.h"
#include "app/AppContext.h"
#include "app/DocumentEdits.h"
#include "document/DocumentOps.h"
#include "app/QtText.h"
#include "app/SettingsStore.h"
#include "app/Twips.h"
#include "main/Background.h"
#include "main/RadioCommands.h"
#include "main/ToolbarIcons.h"
#include "main/TreePane.h"
#include "text/HistoryTexts.h"
#include "text/SharedTexts.h"

namespace mv::gui {

namespace {

constexpr int TimerReNewInterval = 200;
constexpr int TimerWriteInterval = 20;
constexpr int InitialPaneWidthTwips = 3300;
constexpr int MinPaneWidthTwips = 300;

}  // namespace

frmMain::frmMain(AppContext& ctx, QWidget* parent) : QMainWindow(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("frmMain"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowIcon(DrawIcon(IconKind::Radio, 32));

    timerReNew_.setObjectName(QStringLiteral("TimerReNew"));
    timerReNew_.setInterval(TimerReNewInterval);
    timerReNew_.setSingleShot(true);
    // Started by the channel window for a change of band.
    connect(&timerReNew_, &QTimer::timeout, this,
            [this] { LoadTemplateAndShow(NewTemplateName(ctx_.Doc), Q(texts::StepBand, ctx_.Lang())); });

    timerWrite_.setObjectName(QStringLiteral("TimerWrite"));
    timerWrite_.setInterval(TimerWriteInterval);
    timerWrite_.setSingleShot(true);

    radio_ = new RadioCommands(*this);
    switcher_ = std::make_unique<platform::ProcessSwitcher>(
        ctx_.Paths, platform::ProcessSwitcher::Hooks{[this] { return SaveChangesFirst(); },
                                                     [this] { radio_->ClosePort(); },
                                                     [this] {
                                                         // At once: no question, no stored
                                                         // placement, no restored separator.
                                                         leavingAtOnce_ = true;
                                                         QCoreApplication::exit(0);
                                                     }});
    connect(&timerWrite_, &QTimer::timeout, radio_, &RadioCommands::TimerWrite_Timer);

    BuildCentralArea();
    BuildMenus();
    BuildHistory();
    BuildToolbar();
    BuildStatusBar();

    clock_.setInterval(1000);
    connect(&clock_, &QTimer::timeout, this, &frmMain::UpdateClock);
    clock_.start();
    UpdateClock();
}

frmMain::~frmMain()
{
    // Ending here is a clean end: nothing is left to recover.
    if (recovery_) recovery_->Remove();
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
    connect(pane_->HideButton(), &QAction::triggered, this, [this] {
        pane_->hide();
        commandMove_->hide();
        actions_.value(QStringLiteral("mnuTreeView"))->setChecked(false);
    });

    commandMove_ = new SplitterBar(central);
    connect(commandMove_, &SplitterBar::Dragged, this, &frmMain::OnSplitterDragged);

    mdiArea_ = new QMdiArea(central);
    mdiArea_->setObjectName(QStringLiteral("MDIClient"));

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
    // name shows that name after the prefix and a space.
    const QString prefix = Q(texts::CapComPrefix, ctx_.Lang());
    const QString port = Q(ctx_.Settings.PortName);
    if (port.startsWith(QStringLiteral("COM")))
        panels_[2]->setText(prefix + port.mid(3));
    else
        panels_[2]->setText(prefix + QLatin1Char(' ') + port);
}

void frmMain::Load()
{
    const WindowPlacement p = ctx_.Store->ReadPlacement();
    setGeometry(TwipsToPixels(p.Left), TwipsToPixels(p.Top), TwipsToPixels(p.Width), TwipsToPixels(p.Height));
    ApplyMainCaptions();
    pane_->Rebuild(ctx_.Lang());
    LoadNewDoc1();
    // The start document is where undo stops.
    edits_->Reset();
    OfferRecovery();
}

void frmMain::OnSplitterDragged(int dx)
{
    // The pane never gets narrower than its minimum nor wider than the window's inside.
    const int newWidth = pane_->width() + dx;
    if (newWidth < TwipsToPixels(MinPaneWidthTwips) || newWidth > centralWidget()->width()) return;
    pane_->setFixedWidth(newWidth);
}

void frmMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // The radio link's reply time-out is left alone: a resize during a transfer
    // must not leave the job waiting for a time-out that never comes.
    LoadBKPic();
}

void frmMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) OnActivated();
}

void frmMain::OnActivated()
{
    if (ctx_.Settings.LanguageIndex == ctx_.Settings.PreviousLanguageIndex) return;
    ctx_.Settings.PreviousLanguageIndex = ctx_.Settings.LanguageIndex;
    Change_Language();
    CloseEditorWindows();
    OpenEditorWindow(NameChannelWindow);
    CascadeEditorWindows();
}

void frmMain::LoadBKPic()
{
    const QString path = Q(ctx_.Paths.PicFolder) + QStringLiteral("/BK_%1.jpg").arg(ctx_.Settings.LanguageIndex);
    const QImage tile = BackgroundTile(QImage(path));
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
    if (!SaveChangesFirst()) {
        event->ignore();
        return;
    }
    if (!isMinimized()) StorePlacement();
    platform::RestoreDecimalSeparator(ctx_.SavedSeparator);
    recoveryTimer_.stop();
    recovery_->Remove();
    event->accept();
}

void frmMain::StorePlacement()
{
    const QRect g = geometry();
    ctx_.Store->WritePlacement(
        {PixelsToTwips(g.left()), PixelsToTwips(g.top()), PixelsToTwips(g.width()), PixelsToTwips(g.height())});
}

}  // namespace mv::gui
