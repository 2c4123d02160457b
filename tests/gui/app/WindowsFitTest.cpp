// Every window on the 1280x800 screen of this test
// program (DesktopFitTest.cpp sets it), in both languages: the main window and
// its editors inside the screen, every dialog inside it, all buttons in sight;
// and a placement stored at another scale or for a larger screen not reused.

#include <QComboBox>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>

#include "gui/app/Twips.h"
#include "gui/features/FrmOptFeatures.h"
#include "gui/WindowFitChecks.h"

namespace mv::gui::test {
namespace {

class WindowsFitTest : public GuiTest {
protected:
    void Start(int lang)
    {
        ctx.Settings.LanguageIndex = ctx.Settings.PreviousLanguageIndex = lang;
        main = std::make_unique<frmMain>(ctx);
        main->Load();
        main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    }
    void TearDown() override { main.reset(); }

    std::unique_ptr<frmMain> main;
};

TEST_F(WindowsFitTest, EveryWindowFitsInChineseAndInEnglish)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1280, 800));
    for (int lang : {2, 1}) {
        SCOPED_TRACE(lang);
        Start(lang);
        ExpectEditorsFit(*main);
        ExpectDialogsFit(ctx, *main);
        main.reset();
    }
}

TEST_F(WindowsFitTest, OptionFeaturesScrollsItsListsWithCloseInSight)
{
    // A main window too small for the whole window: the lists scroll, Close stays.
    store->WritePlacement({300, 300, 9000, 6000});
    Start(2);
    main->OpenEditorWindow(NameOptFeatures);
    QMdiSubWindow* sub = main->WindowArea()->activeSubWindow();
    ASSERT_NE(sub, nullptr);
    ASSERT_EQ(sub->widget()->objectName(), NameOptFeatures);
    QWidget* viewport = main->WindowArea()->viewport();
    EXPECT_TRUE(viewport->rect().contains(QRect(sub->mapTo(viewport, QPoint(0, 0)), sub->size())));
    auto* scroll = sub->widget()->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return scroll->verticalScrollBar()->isVisible(); }, 2000));
    const QRect area(viewport->mapToGlobal(QPoint(0, 0)), viewport->size());
    EXPECT_EQ(ButtonsOutside(sub, area), "");
    // The last list can be scrolled to.
    auto* features = qobject_cast<FrmOptFeatures*>(sub->widget());
    QComboBox* last = features->Combo1(27);
    scroll->ensureWidgetVisible(last);
    EXPECT_TRUE(scroll->viewport()->rect().contains(QRect(last->mapTo(scroll->viewport(), QPoint(0, 0)), last->size())));
}

TEST_F(WindowsFitTest, PlacementOfAnotherScaleOrALargerScreenIsNotReused)
{
    Start(1);
    const QRect firstStart = main->frameGeometry();
    main.reset();
    // Stored at another scale.
    store->WritePlacement({PixelsToTwips(20), PixelsToTwips(20), PixelsToTwips(700), PixelsToTwips(500), 200});
    Start(1);
    EXPECT_EQ(main->frameGeometry(), firstStart);
    main.reset();
    // Larger than this screen (a 1920x1080 screen's window).
    store->WritePlacement({PixelsToTwips(20), PixelsToTwips(20), PixelsToTwips(1800), PixelsToTwips(1000), 100});
    Start(1);
    EXPECT_EQ(main->frameGeometry(), firstStart);
    main.reset();
    // Stored at this scale and fitting: kept.
    store->WritePlacement({PixelsToTwips(20), PixelsToTwips(20), PixelsToTwips(700), PixelsToTwips(500), 100});
    Start(1);
    EXPECT_EQ(main->pos(), QPoint(20, 20));
    EXPECT_EQ(main->size(), QSize(700, 500));
    main->close();
    EXPECT_EQ(store->ReadPlacement().ScalePercent, 100);
}

}  // namespace
}  // namespace mv::gui::test
