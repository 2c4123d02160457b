// View > Theme (applied, remembered, taken at the next start, readable) and
// Help > User Guide (F1, the interface's language where there is a translation).

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>

#include <set>

#include "gui/MainFixture.h"
#include "gui/app/AppTheme.h"
#include "gui/app/GuiStartUp.h"
#include "gui/channels/ChannelDelegates.h"
#include "gui/channels/frmCommChInfo.h"
#include "gui/dialogs/FrmUserGuide.h"

namespace mv::gui::test {
namespace {

// WCAG's contrast ratio of two colours (1 to 21).
double Contrast(const QColor& a, const QColor& b)
{
    // Relative luminance: each sRGB channel is linearised, linearly below 0.03928 and by the 2.4
    // power above, then weighted 0.2126, 0.7152 and 0.0722.
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    // Adding 0.05 and dividing the larger value by the smaller makes the order of the arguments
    // irrelevant. Black on white gives 1.05 / 0.05 = 21, and equal colours give 1.
    const double la = luminance(a) + 0.05;
    const double lb = luminance(b) + 0.05;
    return la > lb ? la / lb : lb / la;
}

class ThemeTest : public MainWindowFixture {
protected:
    // The platform's style name is recorded before any theme change, so the test can check that
    // System gives it back.
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        platformStyle = QApplication::style()->name();
    }
    // The application is shared by every test of the program.
    void TearDown() override
    {
        MainWindowFixture::TearDown();
        ApplyTheme(ThemeChoice::System);
    }
    frmCommChInfo* ChannelWindow(frmMain& window) const
    {
        return window.findChild<frmCommChInfo*>(QStringLiteral("frmCommChInfo"));
    }
    QString platformStyle;
};

// Dark switches to the Fusion style with DarkPalette's Window and Base colours. The open grid
// follows once posted events arrive, the menu check moves from System to Dark, and the store
// records Dark.
TEST_F(ThemeTest, DarkIsAppliedRememberedAndTakenAtTheNextStart)
{
    EXPECT_TRUE(main->Action(QStringLiteral("mnuViewThemeSystem"))->isChecked());
    main->Action(QStringLiteral("mnuViewThemeDark"))->trigger();
    EXPECT_EQ(QApplication::style()->name().toLower(), QStringLiteral("fusion"));
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), DarkPalette().color(QPalette::Window));
    EXPECT_EQ(QApplication::palette().color(QPalette::Base), DarkPalette().color(QPalette::Base));
    // The windows already open follow.
    frmCommChInfo* grid = ChannelWindow(*main);
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(QTest::qWaitFor(
        [grid] { return grid->Grid()->palette().color(QPalette::Base) == DarkPalette().color(QPalette::Base); }))
        << grid->Grid()->palette().color(QPalette::Base).name().toStdString();
    EXPECT_TRUE(main->Action(QStringLiteral("mnuViewThemeDark"))->isChecked());
    EXPECT_FALSE(main->Action(QStringLiteral("mnuViewThemeSystem"))->isChecked());
    EXPECT_EQ(store->ReadTheme(), ThemeChoice::Dark);

    // A second start: a fresh store over the same per-user file, the platform's look until then.
    main.reset();
    // Back to the platform's look before the second start, so the dark look seen afterwards can
    // only come from StartUp reading the stored choice.
    ApplyTheme(ThemeChoice::System);
    store = std::make_unique<IniSettingsStore>(ctx.Paths.SettingsFile, root.filePath(QStringLiteral("placement.ini")));
    ctx.Store = store.get();
    auto second = StartUp(ctx);
    EXPECT_EQ(QApplication::style()->name().toLower(), QStringLiteral("fusion"));
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), DarkPalette().color(QPalette::Window));
    EXPECT_TRUE(second->Action(QStringLiteral("mnuViewThemeDark"))->isChecked());

    // System gives the platform's style back.
    second->Action(QStringLiteral("mnuViewThemeSystem"))->trigger();
    EXPECT_EQ(QApplication::style()->name(), platformStyle);
    EXPECT_EQ(store->ReadTheme(), ThemeChoice::System);
    second->close();
}

// For each theme it waits until the grid has the application's Base colour. It then checks five
// text and background pairs both in the grid's Active palette and in the window's own palette.
TEST_F(ThemeTest, EveryThemeKeepsTextSelectionAndTheCurrentCellReadable)
{
    for (const char* item : {"mnuViewThemeLight", "mnuViewThemeDark", "mnuViewThemeSystem"}) {
        main->Action(QString::fromLatin1(item))->trigger();
        frmCommChInfo* window = ChannelWindow(*main);
        ASSERT_NE(window, nullptr);
        // The palette reaches the widgets through posted events.
        ASSERT_TRUE(QTest::qWaitFor([window] {
            return window->Grid()->palette().color(QPalette::Base) == QApplication::palette().color(QPalette::Base);
        })) << item;
        // What the grid paints with: cells, the selection and the current cell
        // (highlight), the window's labels and buttons.
        const QPalette grid = window->Grid()->palette();
        const QPalette own = window->palette();
        const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
            {QPalette::Text, QPalette::Base},           {QPalette::HighlightedText, QPalette::Highlight},
            {QPalette::WindowText, QPalette::Window},   {QPalette::ButtonText, QPalette::Button},
            {QPalette::ToolTipText, QPalette::ToolTipBase}};
        for (const auto& [fore, back] : pairs) {
            // Text at 4.5:1 (WCAG AA); a selection's larger blocks at 3:1, as Fusion's own light one.
            const double least = back == QPalette::Highlight ? 3.0 : 4.5;
            EXPECT_GE(Contrast(grid.color(QPalette::Active, fore), grid.color(QPalette::Active, back)), least)
                << item << " role " << fore;
            EXPECT_GE(Contrast(own.color(fore), own.color(back)), least) << item << " role " << fore;
        }
    }
}

// How the grid paints cell (row, col) of the view (row 0 = channel 1).
QStyleOptionViewItem PaintOf(frmCommChInfo* window, int row, int col)
{
    // Falls back to a default option when the delegate is not a ChannelCellDelegate, so the colour
    // checks fail instead of dereferencing null.
    const QModelIndex index = window->Grid()->model()->index(row, col);
    auto* delegate = dynamic_cast<ChannelCellDelegate*>(window->Grid()->itemDelegateForIndex(index));
    return delegate ? delegate->PaintOption(index) : QStyleOptionViewItem();
}

// The CH No. column and a selected row keep no colours of the theme before.
TEST_F(ThemeTest, TheNumberColumnAndTheSelectionTakeTheNewThemesColours)
{
    // Channel 2 is selected, which is view row 1. Going Dark, Light, Dark catches colours that
    // stay from the theme before, in either direction. After each change the number column paints
    // with Button and ButtonText, and the selected cell with Highlight and HighlightedText.
    frmCommChInfo* window = ChannelWindow(*main);
    ASSERT_NE(window, nullptr);
    window->SelectRows({2});
    for (const char* item : {"mnuViewThemeDark", "mnuViewThemeLight", "mnuViewThemeDark"}) {
        main->Action(QString::fromLatin1(item))->trigger();
        const QPalette now = QApplication::palette();
        // The window's palette updates through posted events, so the test waits until its Button
        // colour matches the new application palette.
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->palette().color(QPalette::Button) == now.color(QPalette::Button); }))
            << item;
        const QStyleOptionViewItem number = PaintOf(window, 0, 0);
        EXPECT_EQ(number.backgroundBrush.color(), now.color(QPalette::Button)) << item;
        EXPECT_EQ(number.palette.color(QPalette::Text), now.color(QPalette::ButtonText)) << item;
        const QStyleOptionViewItem chosen = PaintOf(window, 1, 3);
        EXPECT_EQ(chosen.backgroundBrush.color(), now.color(QPalette::Highlight)) << item;
        EXPECT_EQ(chosen.palette.color(QPalette::Text), now.color(QPalette::HighlightedText)) << item;
    }
    EXPECT_EQ(PaintOf(window, 0, 0).backgroundBrush.color(), DarkPalette().color(QPalette::Button));
    // A channel window opened after the change.
    std::unique_ptr<QWidget> reopened(frmCommChInfo::Create(ctx, *main));
    const QStyleOptionViewItem number = PaintOf(static_cast<frmCommChInfo*>(reopened.get()), 0, 0);
    EXPECT_EQ(number.backgroundBrush.color(), DarkPalette().color(QPalette::Button));
    EXPECT_EQ(number.palette.color(QPalette::Text), DarkPalette().color(QPalette::ButtonText));
}

// Both languages are applied through Change_Language. The letter is the character after the first
// '&', compared in upper case, and must be unique within each listed menu and submenu; every
// non-separator item must have an '&'.
TEST_F(ThemeTest, LettersUniqueInEveryMenuAndSubmenuInBothLanguages)
{
    for (int lang : {1, 2}) {
        ctx.Settings.LanguageIndex = lang;
        main->Change_Language();
        for (const char* name : {"mnuEdit", "mnuView", "mnuViewTheme", "mnuHelp"}) {
            auto* menu = main->findChild<QMenu*>(QString::fromLatin1(name));
            ASSERT_NE(menu, nullptr) << name;
            std::set<QChar> letters;
            for (QAction* a : menu->actions()) {
                if (a->isSeparator()) continue;
                const int amp = a->text().indexOf(QLatin1Char('&'));
                ASSERT_GE(amp, 0) << a->text().toStdString();
                EXPECT_TRUE(letters.insert(a->text().at(amp + 1).toUpper()).second)
                    << name << ": " << a->text().toStdString();
            }
        }
    }
}

class UserGuideTest : public MainWindowFixture {
protected:
    // The main window is made active so that F1 reaches its shortcut.
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    }
    FrmUserGuide* PressF1()
    {
        // F1 goes to the focused widget, or to the main window when nothing has focus; the result
        // is the guide window, null when none was shown.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : main.get();
        QTest::keyClick(target, Qt::Key_F1);
        return main->GuideWindow();
    }
    void WriteGuide(const QString& name, const QByteArray& text)
    {
        // Creates the doc folder under the test root and writes the guide file there.
        QDir(root.path()).mkpath(QStringLiteral("doc"));
        QFile f(root.filePath(QStringLiteral("doc/") + name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
};

// The default doc folder's user-guide.md is shown as rendered text, with no "## " heading markers
// left, under an English title. After hiding it, a second F1 returns the same window and shows it
// again.
TEST_F(UserGuideTest, F1ShowsTheBuildTreesGuideAsRenderedMarkdown)
{
    FrmUserGuide* guide = PressF1();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isVisible());
    EXPECT_EQ(guide->File(), Q(ctx.Paths.DocFolder) + QStringLiteral("/user-guide.md"));
    const QString text = guide->Browser()->toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("MV-8273 Programming Tool"))) << text.left(80).toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("## "))) << "headings shown as Markdown source";
    EXPECT_EQ(guide->windowTitle(), QStringLiteral("MV-8273 User Guide"));
    // A second F1 brings the same window up again.
    guide->hide();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    EXPECT_EQ(PressF1(), guide);
    EXPECT_TRUE(guide->isVisible());
}

TEST_F(UserGuideTest, TheInterfacesLanguageWhereThereIsATranslationElseEnglishElseAMessage)
{
    ctx.Paths.DocFolder = U(root.filePath(QStringLiteral("doc")));
    ctx.Settings.LanguageIndex = 2;
    // Nothing installed: told where the guide was looked for.
    EXPECT_EQ(PressF1(), nullptr);
    ASSERT_EQ(prompt.Messages.size(), 1u);
    EXPECT_NE(prompt.Messages[0].Text.find(ctx.Paths.DocFolder + "/user-guide.zh.md"), std::string::npos);
    EXPECT_NE(prompt.Messages[0].Text.find(ctx.Paths.DocFolder + "/user-guide.md"), std::string::npos);

    WriteGuide(QStringLiteral("user-guide.md"), "# English guide\n");
    FrmUserGuide* guide = PressF1();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->Browser()->toPlainText(), QStringLiteral("English guide"));
    EXPECT_EQ(guide->windowTitle(), QStringLiteral("MV-8273 用户指南"));

    WriteGuide(QStringLiteral("user-guide.zh.md"), "# 中文指南\n");
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    EXPECT_EQ(PressF1()->Browser()->toPlainText(), QStringLiteral("中文指南"));
    ctx.Settings.LanguageIndex = 1;
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    EXPECT_EQ(PressF1()->Browser()->toPlainText(), QStringLiteral("English guide"));
}

}  // namespace
}  // namespace mv::gui::test
