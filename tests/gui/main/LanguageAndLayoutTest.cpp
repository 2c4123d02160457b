// The language change at the next activation, the splitter, the background.

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>

#include "gui/app/Twips.h"
#include "gui/dialogs/FrmSetLanguage.h"
#include "gui/MainFixture.h"
#include "gui/main/Background.h"
#include "gui/main/TreePane.h"

namespace mv::gui::test {
namespace {

using LanguageChangeTest = MainWindowFixture;

// Sends the activation event directly after activateWindow(), so the main window's activation
// handling has run by the time this returns, whatever the window system does with the activation
// request.
void Activate(frmMain& main)
{
    QEvent activation(QEvent::ActivationChange);
    main.activateWindow();
    QApplication::sendEvent(&main, &activation);
}

// With no language chosen, an activation keeps every open editor: the channel window shown at
// start plus the features window opened here.
TEST_F(LanguageChangeTest, ActivationWithoutAChangeClosesNoWindow)
{
    main->Action(QStringLiteral("mnuOptFeature"))->trigger();
    main->OnActivated();
    EXPECT_EQ(SubWindowNames(), (QStringList{"frmCommChInfo", "FrmOptFeatures"}));
}

// Combo index 1 ends up as setting 2 in both LanguageIndex and PreviousLanguageIndex. After the
// activation, captions, tooltips, the caption's file-name label and the tree switch to Chinese.
// The two extra editors are closed and only the channel window is open again, and the choice is
// written to the settings file.
TEST_F(LanguageChangeTest, ChosenLanguageRecaptionsMenusAndTooltipsAndReopensOnlyTheChannelWindow)
{
    main->Action(QStringLiteral("mnuOptFeature"))->trigger();
    main->Action(QStringLiteral("mnuEmbeddedMsg"))->trigger();
    // The handler is armed before the menu item that opens the dialog; it fails the test if the
    // modal widget is not a FrmSetLanguage, and confirms with the Command1 button.
    WhenModal([](QWidget* w) {
        auto* dialog = qobject_cast<FrmSetLanguage*>(w);
        ASSERT_NE(dialog, nullptr);
        dialog->Combo()->setCurrentIndex(1);  // "Chinese"
        dialog->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });
    main->Action(QStringLiteral("mnuLanguage"))->trigger();
    Activate(*main);

    EXPECT_EQ(ctx.Settings.LanguageIndex, 2);
    EXPECT_EQ(ctx.Settings.PreviousLanguageIndex, 2);
    EXPECT_EQ(main->menuBar()->actions().first()->text(), QStringLiteral("文件&F"));
    EXPECT_EQ(main->Action(QStringLiteral("mnuReadFromRadio"))->text(), QStringLiteral("从对讲机读取数据(&R)"));
    EXPECT_EQ(main->ToolButton(QStringLiteral("WriteRadio"))->toolTip(), QStringLiteral("向对讲机写入数据"));
    // The tool button is looked up by its key as it stands; this key and its Chinese tooltip are
    // the same text.
    EXPECT_EQ(main->ToolButton(QStringLiteral("打印"))->toolTip(), QStringLiteral("打印"));
    EXPECT_EQ(main->windowTitle(), QStringLiteral("8273[28.000000 - 29.700000 MHz][文件名:new.dat]"));
    EXPECT_EQ(main->Pane()->Tree()->topLevelItem(0)->child(0)->text(0), QStringLiteral("信道信息"));
    EXPECT_EQ(SubWindowNames(), QStringList{QStringLiteral("frmCommChInfo")});
    EXPECT_TRUE(ReadSettingsFile().contains("CurrentLanguage=2"));
}

// Command2 leaves the dialog without effect: the setting stays 1, the settings file keeps every
// byte, and the captions stay English even after an activation.
TEST_F(LanguageChangeTest, CancelChangesNothing)
{
    // A whole-file snapshot, so any write at all, not just a changed language entry, fails the
    // comparison.
    const QByteArray before = ReadSettingsFile();
    WhenModal([](QWidget* w) {
        auto* dialog = qobject_cast<FrmSetLanguage*>(w);
        ASSERT_NE(dialog, nullptr);
        dialog->Combo()->setCurrentIndex(1);
        dialog->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    });
    main->Action(QStringLiteral("mnuLanguage"))->trigger();
    Activate(*main);
    EXPECT_EQ(ctx.Settings.LanguageIndex, 1);
    EXPECT_EQ(ReadSettingsFile(), before);
    EXPECT_EQ(main->Action(QStringLiteral("mnuFileNew"))->text(), QStringLiteral("&New"));
}

using LayoutTest = MainWindowFixture;

// The drag offset minimum - start takes the pane to exactly TwipsToPixels(300), shrinking it if it
// started wider. Then one pixel narrower is refused and the width stays, and a 50 px drag to the
// right grows it to minimum + 50.
TEST_F(LayoutTest, SplitterRefusesAPaneNarrowerThan300Twips)
{
    auto* bar = main->findChild<SplitterBar*>(QStringLiteral("CommandMove"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->cursor().shape(), Qt::SizeHorCursor);
    const int minimum = TwipsToPixels(300);
    const int start = main->Pane()->width();

    // Offsets are relative to the press point inside the bar, so each drag is measured from the
    // pane's width at that moment. For example, a pane at 200 px with a 20 px minimum first moves
    // by -180.
    const QPoint grab(2, bar->height() / 2);
    QTest::mousePress(bar, Qt::LeftButton, {}, grab);
    QTest::mouseMove(bar, grab + QPoint(minimum - start, 0));  // exactly the minimum
    QTest::mouseRelease(bar, Qt::LeftButton, {}, grab + QPoint(minimum - start, 0));
    EXPECT_EQ(main->Pane()->width(), minimum);

    QTest::mousePress(bar, Qt::LeftButton, {}, grab);
    QTest::mouseMove(bar, grab + QPoint(-1, 0));  // one pixel less: refused
    QTest::mouseRelease(bar, Qt::LeftButton, {}, grab + QPoint(-1, 0));
    EXPECT_EQ(main->Pane()->width(), minimum);

    QTest::mousePress(bar, Qt::LeftButton, {}, grab);
    QTest::mouseMove(bar, grab + QPoint(50, 0));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, grab + QPoint(50, 0));
    EXPECT_EQ(main->Pane()->width(), minimum + 50);
}

// A move with no button pressed must leave the pane's width unchanged.
TEST_F(LayoutTest, SplitterMovesOnlyWhileDragged)
{
    auto* bar = main->findChild<SplitterBar*>(QStringLiteral("CommandMove"));
    const int start = main->Pane()->width();
    QTest::mouseMove(bar, QPoint(40, 5));
    EXPECT_EQ(main->Pane()->width(), start);
}

// A 6x5 red picture with a 4x3 inside whose blue value is x*10+y. The tile's (0,0) comes from
// source (1,1), giving blue 11, and its (3,2) from source (4,3), giving blue 43.
TEST(BackgroundTile, CutsTheOnePixelFrameOff)
{
    QImage picture(6, 5, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (int y = 1; y < 4; ++y)
        for (int x = 1; x < 5; ++x) picture.setPixel(x, y, qRgb(0, 0, x * 10 + y));
    const QImage tile = BackgroundTile(picture);
    ASSERT_EQ(tile.size(), QSize(4, 3));
    EXPECT_EQ(tile.pixel(0, 0), qRgb(0, 0, 11));
    EXPECT_EQ(tile.pixel(3, 2), qRgb(0, 0, 43));
}

// Both a null image and a 2x2 image, which has no inside left once its one-pixel frame is cut off,
// give a null tile.
TEST(BackgroundTile, MissingPictureGivesNoTile)
{
    EXPECT_TRUE(BackgroundTile(QImage()).isNull());
    EXPECT_TRUE(BackgroundTile(QImage(2, 2, QImage::Format_RGB32)).isNull());
}

// With the picture folder at a path named nowhere, LoadBKPic gives the MDI area a solid brush
// instead of a texture.
TEST_F(LayoutTest, MissingPictureFallsBackToAPlainBackground)
{
    ctx.Paths.PicFolder = TempFile(QStringLiteral("nowhere")).toStdString();
    main->LoadBKPic();
    EXPECT_EQ(main->WindowArea()->background().style(), Qt::SolidPattern);
}

// With the fixture's default paths the picture is found and becomes a texture brush.
TEST_F(LayoutTest, InstalledPictureIsTiled)
{
    main->LoadBKPic();
    EXPECT_EQ(main->WindowArea()->background().style(), Qt::TexturePattern);
}

}  // namespace
}  // namespace mv::gui::test
