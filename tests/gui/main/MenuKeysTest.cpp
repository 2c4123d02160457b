// The menus from the keyboard: Alt and each menu's letter in both languages,
// and File > Print... with Ctrl+P.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <memory>
#include <set>

#include "gui/dialogs/FrmPrintList.h"
#include "gui/MainFixture.h"

namespace mv::gui::test {
namespace {

class MenuKeysTest : public MainWindowFixture {
protected:
    // Sets the language setting and calls OnActivated directly, which applies the change without
    // going through the language dialog.
    void InChinese()
    {
        ctx.Settings.LanguageIndex = 2;
        main->OnActivated();
    }
    // Waits until the window is really active, because Alt and Ctrl key clicks reach menu and
    // shortcut handling only in the active window.
    void ActivateMain()
    {
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    }
    // The accelerator letter of a caption (lower case), or a null character.
    static QChar Letter(const QString& caption)
    {
        // The loop bound skips a trailing '&', and "&&" is an escaped ampersand that is stepped
        // over. For example, "Save &As" gives 'a', "编辑(&E)" gives 'e', and "R&&D" gives the null
        // character.
        for (int i = 0; i + 1 < caption.size(); ++i) {
            if (caption[i] != QLatin1Char('&')) continue;
            if (caption[i + 1] == QLatin1Char('&')) {
                ++i;
                continue;
            }
            return caption[i + 1].toLower();
        }
        return {};
    }
};

// Each language gets its own set, so letters must be unique among the top-level menus of one
// language, and no menu may lack a letter.
TEST_F(MenuKeysTest, EveryMenuOfBothLanguagesHasItsOwnLetter)
{
    for (int lang : {1, 2}) {
        if (lang == 2) InChinese();
        std::set<QChar> letters;
        for (QAction* menu : main->menuBar()->actions()) {
            const QChar letter = Letter(menu->text());
            EXPECT_FALSE(letter.isNull()) << menu->text().toStdString();
            EXPECT_TRUE(letters.insert(letter).second) << menu->text().toStdString();
        }
    }
    EXPECT_EQ(main->Action(QStringLiteral("mnuEdit"))->text(), QStringLiteral("编辑(&E)"));
}

// Alt+E on the active window must pop up the Edit menu within 2 s as the active popup. It is
// hidden at the end so no popup remains for later tests.
TEST_F(MenuKeysTest, AltEOpensTheChineseEditMenu)
{
    InChinese();
    ActivateMain();
    auto* edit = main->findChild<QMenu*>(QStringLiteral("mnuEdit"));
    ASSERT_NE(edit, nullptr);
    QTest::keyClick(main.get(), Qt::Key_E, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return edit->isVisible(); }, 2000));
    EXPECT_EQ(QApplication::activePopupWidget(), edit);
    edit->hide();
}

// Separators are skipped; every other File item needs a letter that no other File item of the same
// language uses.
TEST_F(MenuKeysTest, FileMenuLettersAreUniqueInBothLanguages)
{
    for (int lang : {1, 2}) {
        if (lang == 2) InChinese();
        std::set<QChar> letters;
        for (QAction* a : main->findChild<QMenu*>(QStringLiteral("mnuFile"))->actions()) {
            if (a->isSeparator()) continue;
            const QChar letter = Letter(a->text());
            ASSERT_FALSE(letter.isNull()) << a->text().toStdString();
            EXPECT_TRUE(letters.insert(letter).second) << a->text().toStdString();
        }
    }
    EXPECT_EQ(main->Action(QStringLiteral("mnuFilePrint"))->text(), QStringLiteral("打印(&P)..."));
}

// Runs twice, first through the menu item and then through Ctrl+P. Each pass expects a
// FrmPrintList to open, records its name and closes it.
TEST_F(MenuKeysTest, FilePrintAndCtrlPOpenThePrintList)
{
    for (int way = 0; way < 2; ++way) {
        ActivateMain();
        // Shared: a dialog that never came must not leave the handler a dead reference.
        auto opened = std::make_shared<QString>();
        WhenModal([opened](QWidget* w) {
            // The handler ignores a null widget; it closes the dialog so the command that opened
            // it can finish.
            if (!w) return;
            *opened = w->objectName();
            w->close();
        });
        if (way == 0)
            main->Action(QStringLiteral("mnuFilePrint"))->trigger();
        else
            QTest::keyClick(main.get(), Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(*opened, QStringLiteral("FrmPrintList")) << way;
    }
}

}  // namespace
}  // namespace mv::gui::test
