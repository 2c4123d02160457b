// StartUp: settings, the decimal point while the program runs, the main window.

#include <QMdiArea>
#include <QMdiSubWindow>

#include "gui/app/GuiStartUp.h"
#include "gui/GuiFixture.h"
#include "gui/main/frmMain.h"
#include "support/CommaLocale.h"

namespace mv::gui::test {
namespace {

using StartUpTest = GuiTest;

// The first start rewrites IsFirstRun to 0 and keeps comPort=4. The language becomes 1 despite
// CurrentLanguage=2, one editor is open, and the radio type is 8273.
TEST_F(StartUpTest, FirstStartWritesTheSettingsAndShowsTheMainWindow)
{
    WriteSettingsFile(QStringLiteral("[language]\nIsFirstRun=1\nCurrentLanguage=2\ncomPort=4\nHandshaking=0\nStopBit=1\n"));
    auto main = StartUp(ctx);
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    const QByteArray settings = ReadSettingsFile();
    EXPECT_TRUE(settings.contains("IsFirstRun=0")) << settings.toStdString();
    EXPECT_TRUE(settings.contains("comPort=4")) << settings.toStdString();
    // The test runs under the C locale: the first start is English whatever the file says.
    EXPECT_EQ(ctx.Settings.LanguageIndex, 1);
    EXPECT_EQ(main->windowTitle(), QStringLiteral("8273[28.000000 - 29.700000 MHz][File Name:new.dat]"));
    ASSERT_EQ(main->WindowArea()->subWindowList().size(), 1);
    EXPECT_EQ(ctx.RadioInfo.RadioType, "8273");
    main->close();
}

// With IsFirstRun=0 the saved language 2 is taken, so the caption's file-name label is Chinese.
TEST_F(StartUpTest, LaterStartTakesTheSavedLanguage)
{
    WriteSettingsFile(QStringLiteral("[language]\nIsFirstRun=0\nCurrentLanguage=2\ncomPort=1\nHandshaking=0\nStopBit=1\n"));
    auto main = StartUp(ctx);
    EXPECT_EQ(ctx.Settings.LanguageIndex, 2);
    EXPECT_EQ(main->windowTitle(), QStringLiteral("8273[28.000000 - 29.700000 MHz][文件名:new.dat]"));
    main->close();
}

// UseCommaLocale returns a reason when the comma locale is not available, which skips the test.
// While the window runs the comma separator is off, and it is back after close. The classic locale
// is then restored for later tests.
TEST_F(StartUpTest, DecimalPointWhileRunningAndTheUsersSeparatorAfterwards)
{
    const std::string why = mv::test::UseCommaLocale();
    if (!why.empty()) GTEST_SKIP() << why;
    auto main = StartUp(ctx);
    EXPECT_FALSE(mv::test::CommaSeparatorActive());
    main->close();
    EXPECT_TRUE(mv::test::CommaSeparatorActive());
    mv::test::UseClassicLocale();
}

}  // namespace
}  // namespace mv::gui::test
