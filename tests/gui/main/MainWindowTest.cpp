// The main window as it starts: caption, menus, toolbar, status bar, tree.

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QKeySequence>
#include <QMap>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>

#include "gui/MainFixture.h"
#include "gui/main/TreePane.h"
#include "gui/main/frmMain.h"

namespace mv::gui::test {
namespace {

class MainWindowTest : public MainWindowFixture {
protected:
    // Returns the captions of the menu with this object name, '&' markers included and each
    // separator as "-". It returns an empty list when no such menu exists, so a missing menu fails
    // the comparison instead of dereferencing null.
    QStringList MenuItems(const char* menuName) const
    {
        auto* menu = main->findChild<QMenu*>(QString::fromLatin1(menuName));
        QStringList items;
        if (!menu) return items;
        for (QAction* a : menu->actions()) items << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return items;
    }
};

// The caption joins model, band and the untitled document's name, and the channel window is the
// only editor open at start.
TEST_F(MainWindowTest, StartsWithTheUntitledDocumentsCaptionAndTheChannelWindow)
{
    EXPECT_EQ(main->windowTitle(), QStringLiteral("8273[28.000000 - 29.700000 MHz][File Name:new.dat]"));
    EXPECT_EQ(SubWindowNames(), QStringList{QStringLiteral("frmCommChInfo")});
}

// Besides order and separators, every item's shortcut list is compared. Actions not named in the
// key map must have none, because QMap::value gives an empty list for an absent name.
TEST_F(MainWindowTest, MenuBarHoldsEveryItemInOrderWithSeparatorsAsListed)
{
    QStringList bar;
    for (QAction* a : main->menuBar()->actions()) bar << a->text();
    EXPECT_EQ(bar, (QStringList{"&File", "&Edit", "&Program", "&Setup", "&View", "&Window", "&Help"}));
    EXPECT_EQ(MenuItems("mnuFile"),
              (QStringList{"&New", "New from Channel P&lan...", "&Open", "&Save", "Save &As", "-", "&Import Channels...",
                           "&Export Channels...", "-", "Recent &Files", "-", "E&xit"}));
    // Two separators in a row are expected here exactly as listed.
    EXPECT_EQ(MenuItems("mnuEdit"), (QStringList{"&Undo", "&Redo", "-", "Find by Fre&quency or Tone...", "-",
                                                 "&Channel Information", "-",
                                                 "&Option Features", "-", "-", "Local &Information",
                                                 "Embedded &Message", "-", "Cu&t", "Cop&y", "&Paste",
                                                 "Paste S&hifting Down", "-", "Insert Empty Ro&w", "&Delete Rows",
                                                 "&Blank Rows (Leave a Gap)", "-", "Mo&ve Rows Up", "Move Rows Dow&n",
                                                 "Move Rows to Channe&l...", "-", "Select &All Rows",
                                                 "Sort by RX &Frequency, Ascending", "Sort by RX Frequency, D&escending",
                                                 "&Set Column of Rows...", "Copy, Move, Swap or Clear &Group..."}));
    EXPECT_EQ(MenuItems("mnuProgram"),
              (QStringList{"&Read from Radio", "&Write to Radio", "-", "Restore &Backup...", "-",
                           "&Compare with the Radio before Writing", "&Verify after Writing"}));
    EXPECT_EQ(MenuItems("mnuSet"), (QStringList{"&Communication Port", "&Language Setup", "&Initial Setting"}));
    EXPECT_EQ(MenuItems("mnuView"), (QStringList{"Tree &View", "-", "&Toolbar", "&Status Bar", "-", "T&heme"}));
    EXPECT_EQ(MenuItems("mnuViewTheme"), (QStringList{"&System", "&Light", "&Dark"}));
    EXPECT_EQ(MenuItems("mnuWindow"), (QStringList{"&Cascade", "-", "Close All &Windows", "-"}));
    EXPECT_EQ(MenuItems("mnuHelp"),
              (QStringList{"&User Guide", "-", "&Check Connection...", "Save &Diagnostic Report...", "-",
                           "&About MV-8273"}));
    // The three view toggles start checked, matching the visible tree, toolbar and status bar.
    for (const char* name : {"mnuTreeView", "mnuViewToolbar", "mnuViewStatusBar"})
        EXPECT_TRUE(main->Action(QString::fromLatin1(name))->isChecked()) << name;
    // Only the file commands, the history, the channel grid's row commands
    // (keys shown here, taken by the grid itself), Find and the guide carry keys.
    const QMap<QString, QStringList> keys{{"mnuFileNew", {"Ctrl+N"}},          {"mnuFileOpen", {"Ctrl+O"}},
                                          {"mnuFileSave", {"Ctrl+S"}},         {"mnuFileSaveAs", {"Ctrl+Shift+S"}},
                                          {"mnuFileExit", {"Ctrl+Q"}},         {"mnuUndo", {"Ctrl+Z"}},
                                          {"mnuRedo", {"Ctrl+Shift+Z", "Ctrl+Y"}},
                                          {"mnuEditCut", {"Ctrl+X"}},          {"mnuEditCopy", {"Ctrl+C"}},
                                          {"mnuEditPaste", {"Ctrl+V"}},        {"mnuEditPasteInsert", {"Ctrl+Shift+V"}},
                                          {"mnuEditInsertRow", {"Ins"}},       {"mnuEditDeleteRows", {"Del"}},
                                          {"mnuEditMoveUp", {"Alt+Up"}},       {"mnuEditMoveDown", {"Alt+Down"}},
                                          {"mnuEditSelectAll", {"Ctrl+A"}},    {"mnuEditFind", {"Ctrl+F"}},
                                          {"mnuHelpUserGuide", {"F1"}}};
    // Only one level is walked: submenus such as Recent Files and Theme are checked as their own
    // action, not their items.
    for (QAction* menu : main->menuBar()->actions())
        for (QAction* a : menu->menu()->actions()) {
            QStringList shortcuts;
            // PortableText gives the same spelling on every platform, and order matters, so
            // mnuRedo must carry Ctrl+Shift+Z before Ctrl+Y.
            for (const QKeySequence& k : a->shortcuts()) shortcuts << k.toString(QKeySequence::PortableText);
            EXPECT_EQ(shortcuts, keys.value(a->objectName())) << a->text().toStdString();
        }
}

// Each toolbar action's data holds its key. Positions show separators as "-", visible buttons by
// key, and one hidden button as "(hidden)". The tooltips equal the menu captions with the '&'
// markers removed.
TEST_F(MainWindowTest, ToolbarButtonsByKeyWithSeparatorsAndTooltipsFromTheMenuCaptions)
{
    auto* bar = main->findChild<QToolBar*>(QStringLiteral("tbToolBar"));
    ASSERT_NE(bar, nullptr);
    QStringList positions;
    for (QAction* a : bar->actions())
        positions << (a->isSeparator() ? QStringLiteral("-") : a->isVisible() ? a->data().toString() : QStringLiteral("(hidden)"));
    EXPECT_EQ(positions, (QStringList{"新建", "打开", "保存", "-", "打印", "-", "ReadRadio", "CommSet", "WriteRadio",
                                      "-", "(hidden)", "-", "About"}));
    // Keys are taken as they stand, some of them Chinese, and are looked up through ToolButton.
    const std::pair<const char*, const char*> tips[] = {
        {"新建", "New"},          {"打开", "Open"},
        {"保存", "Save"},         {"打印", "Print"},
        {"ReadRadio", "Read from Radio"}, {"CommSet", "Communication Port"},
        {"WriteRadio", "Write to Radio"}, {"About", "About MV-8273"}};
    for (const auto& [key, tip] : tips) EXPECT_EQ(main->ToolButton(QString::fromUtf8(key))->toolTip(), QString::fromUtf8(tip));
}

// Panel2 repeats the model and band of the caption, Panel3 shows the fixture's port, and Panel4
// and Panel5 are only required to be non-empty.
TEST_F(MainWindowTest, StatusBarShowsModelBandAndPort)
{
    auto* bar = main->findChild<QStatusBar*>(QStringLiteral("sbStatusBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->findChild<QLabel*>(QStringLiteral("Panel2"))->text(), QStringLiteral("8273[28.000000 - 29.700000 MHz]"));
    EXPECT_EQ(bar->findChild<QLabel*>(QStringLiteral("Panel3"))->text(), QStringLiteral("COM1"));
    EXPECT_FALSE(bar->findChild<QLabel*>(QStringLiteral("Panel4"))->text().isEmpty());
    EXPECT_FALSE(bar->findChild<QLabel*>(QStringLiteral("Panel5"))->text().isEmpty());
}

// Each child of the single expanded root carries its node key in UserRole of column 0; the test
// joins it to the caption as "key=caption".
TEST_F(MainWindowTest, TreeListsTheEditorAreasWithTheirMenuCaptions)
{
    auto* tree = main->findChild<QTreeWidget*>(QStringLiteral("TreeView1"));
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* root = tree->topLevelItem(0);
    EXPECT_EQ(root->text(0), QStringLiteral("MV-8273"));
    EXPECT_TRUE(root->isExpanded());
    QStringList children;
    for (int i = 0; i < root->childCount(); ++i)
        children << root->child(i)->data(0, Qt::UserRole).toString() + QLatin1Char('=') + root->child(i)->text(0);
    EXPECT_EQ(children, (QStringList{"N1=Channel Information", "N2=Option Features", "N8=Local Information",
                                     "N9=Embedded Message"}));
}

// The click goes to the viewport at the centre of the second child's rectangle, as a user's click
// would.
TEST_F(MainWindowTest, ClickingATreeNodeOpensItsWindow)
{
    auto* tree = main->findChild<QTreeWidget*>(QStringLiteral("TreeView1"));
    QTreeWidgetItem* features = tree->topLevelItem(0)->child(1);
    const QRect r = tree->visualItemRect(features);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_TRUE(SubWindowNames().contains(QStringLiteral("FrmOptFeatures")));
}

// The pane's own button and the menu item stay in step both ways: hiding through the button clears
// the check, and triggering the item shows the pane and sets it again.
TEST_F(MainWindowTest, ThePanesOwnButtonHidesItAndClearsTheCheckMark)
{
    main->Pane()->HideButton()->trigger();
    EXPECT_TRUE(main->Pane()->isHidden());
    EXPECT_FALSE(main->Action(QStringLiteral("mnuTreeView"))->isChecked());
    main->Action(QStringLiteral("mnuTreeView"))->trigger();
    EXPECT_FALSE(main->Pane()->isHidden());
    EXPECT_TRUE(main->Action(QStringLiteral("mnuTreeView"))->isChecked());
}

// Each trigger toggles once, so the second trigger of mnuViewToolbar restores only the toolbar
// while the status bar stays hidden.
TEST_F(MainWindowTest, ViewItemsToggleToolbarAndStatusBar)
{
    main->Action(QStringLiteral("mnuViewToolbar"))->trigger();
    main->Action(QStringLiteral("mnuViewStatusBar"))->trigger();
    EXPECT_TRUE(main->findChild<QToolBar*>(QStringLiteral("tbToolBar"))->isHidden());
    EXPECT_TRUE(main->statusBar()->isHidden());
    EXPECT_FALSE(main->Action(QStringLiteral("mnuViewToolbar"))->isChecked());
    EXPECT_FALSE(main->Action(QStringLiteral("mnuViewStatusBar"))->isChecked());
    main->Action(QStringLiteral("mnuViewToolbar"))->trigger();
    EXPECT_FALSE(main->findChild<QToolBar*>(QStringLiteral("tbToolBar"))->isHidden());
    EXPECT_TRUE(main->Action(QStringLiteral("mnuViewToolbar"))->isChecked());
}

// The features window is second in the list because it opened after the start-up channel window.
// Triggering Channel Information in between moves focus away, so the final check shows that the
// repeated trigger reactivated the existing window instead of opening a second one.
TEST_F(MainWindowTest, OpeningAnEditorTwiceFocusesTheFirst)
{
    main->Action(QStringLiteral("mnuOptFeature"))->trigger();
    main->Action(QStringLiteral("mnuChannelInfo"))->trigger();
    QMdiSubWindow* features = main->WindowArea()->subWindowList().at(1);
    main->Action(QStringLiteral("mnuOptFeature"))->trigger();
    EXPECT_EQ(SubWindowNames(), (QStringList{"frmCommChInfo", "FrmOptFeatures"}));
    EXPECT_EQ(main->WindowArea()->activeSubWindow(), features);
}

// After Close All the list is empty, and a later trigger must yield a single new FrmEmbMsg.
TEST_F(MainWindowTest, CloseAllWindowsClosesEveryEditor)
{
    main->Action(QStringLiteral("mnuOptFeature"))->trigger();
    main->Action(QStringLiteral("mnuEmbeddedMsg"))->trigger();
    main->Action(QStringLiteral("mnuCloseAll"))->trigger();
    EXPECT_TRUE(SubWindowNames().isEmpty());
    // A window opened right after is a new one, not a closing one brought to front.
    main->Action(QStringLiteral("mnuEmbeddedMsg"))->trigger();
    EXPECT_EQ(SubWindowNames(), QStringList{QStringLiteral("FrmEmbMsg")});
}

// Emitting aboutToShow fills the Window menu without showing it. After the four fixed items come
// one numbered entry per open window, "&1 " and "&2 ", and the entry of the second window, the one
// opened last, is checked.
TEST_F(MainWindowTest, WindowMenuListsTheOpenChildWindows)
{
    main->Action(QStringLiteral("mnuOptFeature"))->trigger();
    auto* menu = main->findChild<QMenu*>(QStringLiteral("mnuWindow"));
    Q_EMIT menu->aboutToShow();
    QStringList items;
    for (QAction* a : menu->actions()) items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    ASSERT_EQ(items.size(), 6);
    EXPECT_TRUE(items[4].startsWith(QStringLiteral("&1 ")));
    EXPECT_TRUE(items[5].startsWith(QStringLiteral("&2 ")));
    EXPECT_TRUE(menu->actions()[5]->isChecked());
}

}  // namespace
}  // namespace mv::gui::test
