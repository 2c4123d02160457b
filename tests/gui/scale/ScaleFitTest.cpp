// Every window at double scale on a 1920x1080 screen
// (960x540 logical pixels), in both languages: the main window and its
// editors inside the screen, every dialog inside it, all buttons in sight.

#include "gui/OneScreen.h"
#include "gui/WindowFitChecks.h"

namespace mv::gui::test {
namespace {

// Set before the application starts, for the whole program.
const bool ScreenSet = [] {
    qputenv("QT_SCALE_FACTOR", "2");
    return UseOneScreen(1920, 1080);
}();

class ScaleFitTest : public GuiTest {
protected:
    void TearDown() override { main.reset(); }
    std::unique_ptr<frmMain> main;
};

TEST_F(ScaleFitTest, EveryWindowFitsAtDoubleScaleInBothLanguages)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(960, 540));
    ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
    for (int lang : {1, 2}) {
        SCOPED_TRACE(lang);
        ctx.Settings.LanguageIndex = ctx.Settings.PreviousLanguageIndex = lang;
        main = std::make_unique<frmMain>(ctx);
        main->Load();
        main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
        ExpectEditorsFit(*main);
        ExpectDialogsFit(ctx, *main);
        main.reset();
    }
}

}  // namespace
}  // namespace mv::gui::test
