// The main window on a 1280x800 screen: first size, placement, the child area,
// the channel grid following its window, captions without accelerator marks,
// the port panel and the toolbar's context menu.

#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>
#include <QTreeWidget>

#include "gui/app/QtText.h"
#include "gui/app/Twips.h"
#include "gui/channels/BandPanel.h"
#include "gui/channels/frmCommChInfo.h"
#include "gui/GuiFixture.h"
#include "gui/OneScreen.h"
#include "gui/main/TreePane.h"
#include "gui/main/frmMain.h"

namespace mv::gui::test {
namespace {

// One 1280x800 screen for the whole program, set before the application starts.
const bool ScreenSet = UseOneScreen(1280, 800);

// Every test builds its main window through Start and loses it in TearDown; tests that need a
// second start reset main themselves and call Start again.
class DesktopFitTest : public GuiTest {
protected:
    // Builds the main window from the fixture's ctx, loads it, shows it and waits until it is
    // exposed, so frame and child geometry are settled before any test reads them. A failed wait
    // ends Start only; the calling test goes on.
    void Start()
    {
        main = std::make_unique<frmMain>(ctx);
        main->Load();
        main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    }
    void TearDown() override { main.reset(); }

    // Scans the child area's windows for the one whose widget is named frmCommChInfo and gives
    // nullptr when none is open.
    QMdiSubWindow* ChannelSub() const
    {
        for (QMdiSubWindow* sub : main->WindowArea()->subWindowList())
            if (sub->widget()->objectName() == QStringLiteral("frmCommChInfo")) return sub;
        return nullptr;
    }
    // Uses ChannelSub's result without a null check, so the channel window must be open. The cast
    // gives nullptr if that widget is not a frmCommChInfo.
    frmCommChInfo* Channels() const { return qobject_cast<frmCommChInfo*>(ChannelSub()->widget()); }
    // r (in w's coordinates) lies inside the visible part of the child area.
    bool Visible(QWidget* w, const QRect& r) const
    {
        // mapTo needs the viewport to be an ancestor of w, which holds for widgets inside the
        // child area.
        QWidget* viewport = main->WindowArea()->viewport();
        // Only r's top-left corner is mapped and its size is kept. A 75x25 button whose corner
        // lands at (1100, 700) covers (1100..1174, 700..724), and that whole block must lie in the
        // viewport.
        const QRect inArea(w->mapTo(viewport, r.topLeft()), r.size());
        return viewport->rect().contains(inArea);
    }

    // Null between starts. The tests that restart the window depend on this being reset before the
    // next Start.
    std::unique_ptr<frmMain> main;
};

TEST_F(DesktopFitTest, FirstStartHoldsTheChannelWindowAndItsCloseButton)
{
    // Fails at once if the one-screen setup did not take effect, since every later number assumes
    // a 1280-pixel-wide screen.
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1280, 800));
    Start();
    // The frame includes the window decorations and must lie within the available area, which
    // leaves out space the desktop keeps for itself.
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(main->frameGeometry()));
    // Centred.
    EXPECT_NEAR(main->frameGeometry().center().x(), 640, 2);
    QMdiSubWindow* sub = ChannelSub();
    ASSERT_NE(sub, nullptr);
    auto* close = sub->widget()->findChild<QPushButton*>(QStringLiteral("CommandClose"));
    ASSERT_NE(close, nullptr);
    // Close is checked on its own as well as with the whole window, because it is the control a
    // user needs to leave the channel window.
    EXPECT_TRUE(Visible(close, close->rect()));
    EXPECT_TRUE(Visible(sub, sub->rect()));
}

TEST_F(DesktopFitTest, ASmallMainWindowCutsTheChannelWindowToItsAreaWithCloseInSight)
{
    // Position and size are stored in twips; they are written before Start so the window opens
    // small.
    store->WritePlacement({300, 300, 9000, 6000});
    Start();
    QMdiArea* area = main->WindowArea();
    QMdiSubWindow* sub = ChannelSub();
    // The window lies inside the area; its grid scrolls instead, its lists
    // take more rows, Close and the band picture's button stay in sight.
    EXPECT_TRUE(Visible(sub, sub->rect()));
    // With both of the area's scroll bars hidden, the channel window has been fitted into the area
    // rather than the area scrolling to show it.
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    frmCommChInfo* w = Channels();
    // Polled for up to 2000 ms, because the grid's scroll bar appears only after the layout has
    // run.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->Grid()->verticalScrollBar()->isVisible(); }, 2000));
    for (QPushButton* button : w->findChildren<QPushButton*>()) {
        // Buttons hidden inside the window are skipped; only those that would show are required to
        // be in sight.
        if (button->isVisibleTo(w)) {
            EXPECT_TRUE(Visible(button, button->rect())) << button->objectName().toStdString();
        }
    }
    for (QComboBox* list : {w->BandList(), w->GroupList(), w->EmergencyList(0)}) {
        EXPECT_TRUE(Visible(list, list->rect())) << list->objectName().toStdString();
    }
    // The band picture is drawn at a readable height or left out.
    if (w->BandPicture()->isVisible()) {
        EXPECT_GE(w->BandPicture()->height(), 100);
    }
    // The lists do not overlap one another or the grid.
    EXPECT_FALSE(w->BandList()->geometry().intersects(w->GroupList()->geometry()));
    EXPECT_FALSE(w->GroupList()->geometry().intersects(w->EmergencyList(0)->geometry()));
    EXPECT_LE(w->EmergencyList(0)->geometry().bottom(), w->Grid()->geometry().top());
}

TEST_F(DesktopFitTest, SavedPlacementIsTheFramesAndOneOffEveryScreenIsCentred)
{
    // The position goes in as pixels turned into twips, so the expected position comes back in
    // exact pixels. The size goes in as raw twips and is compared after TwipsToPixels.
    store->WritePlacement({PixelsToTwips(100), PixelsToTwips(50), 12000, 9000});
    Start();
    EXPECT_EQ(main->pos(), QPoint(100, 50));
    EXPECT_EQ(main->size(), QSize(TwipsToPixels(12000), TwipsToPixels(9000)));
    main.reset();

    // An x of 3000 pixels lies beyond the 1280-pixel screen, so the stored placement is dropped
    // and the window is centred as on a first start.
    store->WritePlacement({PixelsToTwips(3000), PixelsToTwips(50), 12000, 9000});
    Start();
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(main->frameGeometry()));
    EXPECT_NEAR(main->frameGeometry().center().x(), 640, 2);
    main.reset();

    // A y of -10 is raised to 0 while x stays at 100, so a slightly off-screen placement is
    // corrected rather than dropped.
    store->WritePlacement({PixelsToTwips(100), PixelsToTwips(-10), 12000, 9000});
    Start();
    EXPECT_EQ(main->pos(), QPoint(100, 0));
}

TEST_F(DesktopFitTest, GridAndColumnsFollowTheWindowFromTheirFirstSize)
{
    Start();
    QTableView* grid = Channels()->Grid();
    // First widths of the grid and column 1, used as the baseline for growing and shrinking.
    const int firstGrid = grid->width();
    const int firstColumn = grid->columnWidth(1);

    // Widening the main window by 200 pixels must reach the channel window, its grid and column 1.
    main->resize(main->width() + 200, main->height());
    EXPECT_TRUE(QTest::qWaitFor([&] { return grid->width() > firstGrid; }, 2000));
    EXPECT_GT(grid->columnWidth(1), firstColumn);
    auto* close = ChannelSub()->widget()->findChild<QPushButton*>(QStringLiteral("CommandClose"));
    // Close's right edge stays aligned with the grid's right edge after the resize.
    EXPECT_EQ(close->geometry().right(), grid->geometry().right());

    // The channel window on its own, back to its first size and smaller.
    ChannelSub()->resize(ChannelSub()->sizeHint());
    // Back at its size hint, column 1 returns exactly to its first width.
    EXPECT_EQ(grid->columnWidth(1), firstColumn);
    ChannelSub()->resize(ChannelSub()->sizeHint() - QSize(200, 0));
    EXPECT_LT(grid->width(), firstGrid);
    // Below the size hint, the grid narrows but column 1 keeps its first width, so the grid
    // scrolls instead.
    EXPECT_EQ(grid->columnWidth(1), firstColumn);
    EXPECT_TRUE(Visible(close, close->rect()));
}

TEST_F(DesktopFitTest, TreeNodesAndTooltipsWithoutAcceleratorMarksInBothLanguages)
{
    for (int lang : {1, 2}) {
        // Both the current and the previous language index are set, so the window starts in lang.
        ctx.Settings.LanguageIndex = ctx.Settings.PreviousLanguageIndex = lang;
        Start();
        QTreeWidgetItem* top = main->Pane()->Tree()->topLevelItem(0);
        for (int i = 0; i < top->childCount(); ++i)
            EXPECT_FALSE(top->child(i)->text(0).contains(QLatin1Char('&'))) << top->child(i)->text(0).toStdString();
        for (const char* key : {"打开", "ReadRadio", "About"})
            EXPECT_FALSE(main->ToolButton(QString::fromUtf8(key))->toolTip().contains(QLatin1Char('&')));
        // The menus keep them.
        EXPECT_TRUE(main->Action(QStringLiteral("mnuChannelInfo"))->text().contains(QLatin1Char('&')));
        // Each pass destroys the window, so the next language starts from a fresh Load.
        main.reset();
    }
    EXPECT_EQ(main, nullptr);
}

TEST_F(DesktopFitTest, PortPanelShowsComNumbersAndDevicePathsAsTheyStand)
{
    Start();
    auto* panel = main->statusBar()->findChild<QLabel*>(QStringLiteral("Panel3"));
    // Every case expects the port name unchanged, covering a COM name, two device paths and a COM
    // name without a number.
    const std::pair<const char*, const char*> cases[] = {
        {"COM3", "COM3"}, {"/dev/ttyUSB0", "/dev/ttyUSB0"}, {"/dev/pts/7", "/dev/pts/7"}, {"COMX", "COMX"}};
    for (const auto& [port, shown] : cases) {
        ctx.Settings.PortName = port;
        // Called after each change of PortName to refresh the panel's text.
        main->ShowPortPanel();
        EXPECT_EQ(panel->text(), QString::fromUtf8(shown));
    }
}

TEST_F(DesktopFitTest, ToolbarHasNoContextMenuThatHidesIt)
{
    Start();
    auto* bar = main->findChild<QToolBar*>(QStringLiteral("tbToolBar"));
    ASSERT_NE(bar, nullptr);
    // A mouse-type context-menu request at (5, 5) on the bar, with the matching global position.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), bar->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(bar, &event);
    // No popup opened and the bar still shows, so the request offered no way to hide the toolbar.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(bar->isVisible());
}

}  // namespace
}  // namespace mv::gui::test
