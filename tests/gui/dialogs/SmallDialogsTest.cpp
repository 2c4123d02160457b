// The language dialog, the About windows, the print list and the progress window.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "gui/dialogs/FrmAbout2.h"
#include "gui/dialogs/FrmEMG.h"
#include "gui/dialogs/FrmPrintList.h"
#include "gui/dialogs/FrmProgress.h"
#include "gui/dialogs/FrmSetLanguage.h"
#include "gui/dialogs/SysInfo.h"
#include "gui/dialogs/frmAbout.h"
#include "gui/MainFixture.h"
#include "platform/LocaleLayer.h"

#include <clocale>

namespace mv::gui::test {
namespace {

// Collects every item's text in index order, so the comparisons check both which languages are
// offered and their order; an empty combo gives an empty list.
QStringList Entries(QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
}

using FrmSetLanguageTest = GuiTest;

TEST_F(FrmSetLanguageTest, OffersTheNamesInTheCurrentLanguage)
{
    // Language is the current language index, System the system language and Encoding the system
    // encoding name, all written to the settings. Names is the full list the combo must hold, and
    // Shown is its current text.
    struct Case {
        int Language;
        int System;
        const char* Encoding;
        QStringList Names;
        QString Shown;
    };
    // Chinese is offered on a Chinese system and on any system that writes UTF-8.
    const Case cases[] = {{1, 2, "GB2312", {"English", "Chinese"}, "English"},
                          {2, 2, "UTF-8", {"英语", "中文"}, "中文"},
                          {1, 1, "utf8", {"English", "Chinese"}, "English"},
                          {1, 1, "ANSI_X3.4-1968", {"English"}, "English"},
                          {1, 1, "", {"English"}, "English"}};
    // The dialog is built anew for each case after the three settings are written, because it
    // reads them when constructed. The encoding is streamed into the failure message to tell the
    // cases apart. For example, "ANSI_X3.4-1968" and "" with system 1 offer only English, while
    // "utf8" with the same system offers both.
    for (const auto& c : cases) {
        ctx.Settings.LanguageIndex = c.Language;
        ctx.Settings.SystemLanguage = c.System;
        ctx.Settings.SystemEncoding = c.Encoding;
        FrmSetLanguage dialog(ctx);
        EXPECT_EQ(Entries(dialog.Combo()), c.Names) << c.Encoding;
        EXPECT_EQ(dialog.Combo()->currentText(), c.Shown);
    }
}

TEST_F(FrmSetLanguageTest, ACUtf8SystemOffersBothLanguages)
{
    // The system as the program reads it at start-up; the tests run under C.UTF-8.
    const QByteArray saved = qgetenv("LC_ALL");
    qputenv("LC_ALL", "C.UTF-8");
    // An empty name makes the C library take its locale from the environment just set. A null
    // result means the host lacks C.UTF-8, and the test stops there.
    ASSERT_NE(std::setlocale(LC_ALL, ""), nullptr);
    // Per the expectations below, the C locale maps to language 1 and its encoding reads as
    // "UTF-8". By the rule of the first test, that combination offers both languages.
    ctx.Settings.SystemLanguage = LanguageFromLocaleName(platform::SystemLocaleName());
    ctx.Settings.SystemEncoding = platform::SystemEncodingName();
    EXPECT_EQ(ctx.Settings.SystemLanguage, 1);
    EXPECT_EQ(ctx.Settings.SystemEncoding, "UTF-8");
    FrmSetLanguage dialog(ctx);
    EXPECT_EQ(Entries(dialog.Combo()), (QStringList{"English", "Chinese"}));
    // The variable and the C library locale are both restored so that later tests see the host's
    // own settings.
    qputenv("LC_ALL", saved);
    std::setlocale(LC_ALL, "");
}

TEST_F(FrmSetLanguageTest, CaptionsInChinese)
{
    // Index 2 is the index the first test pairs with the Chinese names.
    ctx.Settings.LanguageIndex = 2;
    FrmSetLanguage dialog(ctx);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("语言设置"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("语言模式"));
    EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("Command1"))->text(), QStringLiteral("确定(&O)"));
    EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("Command2"))->text(), QStringLiteral("取消(&C)"));
}

TEST_F(FrmSetLanguageTest, OkWithTheSameLanguageWritesItAndChangesNothing)
{
    FrmSetLanguage dialog(ctx);
    // The handler is called directly, without showing the dialog. The fixture's language is 1, as
    // the expectations show, so the current and previous indexes both stay 1, yet the key is still
    // written to the settings file.
    dialog.CommandOK_Click();
    EXPECT_EQ(ctx.Settings.LanguageIndex, 1);
    EXPECT_EQ(ctx.Settings.PreviousLanguageIndex, 1);
    EXPECT_TRUE(ReadSettingsFile().contains("CurrentLanguage=1"));
}

TEST_F(FrmSetLanguageTest, EnterInTheBoxMovesTheFocusOn)
{
    FrmSetLanguage dialog(ctx);
    // The dialog must be shown and active before the combo can take focus; the assertion stops the
    // test if it does not.
    dialog.show();
    dialog.activateWindow();
    dialog.Combo()->setFocus();
    ASSERT_EQ(dialog.focusWidget(), dialog.Combo());
    // Return in the combo must not accept or close the dialog; it only passes the focus to the OK
    // button.
    QTest::keyClick(dialog.Combo(), Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.focusWidget(), dialog.findChild<QPushButton*>(QStringLiteral("Command1")));
}

using AboutTest = MainWindowFixture;

TEST_F(AboutTest, EnglishShowsFrmAbout2WithTheVersion)
{
    QString caption, version, name;
    // The callback runs on the next modal widget while trigger() is blocked in that widget's loop.
    // It stores what it reads in locals for the checks after trigger() returns, and clicking cmdOK
    // ends the loop.
    WhenModal([&](QWidget* w) {
        ASSERT_NE(w, nullptr);
        name = w->objectName();
        caption = w->windowTitle();
        version = w->findChild<QLabel*>(QStringLiteral("lblVersion"))->text();
        EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lblTitle"))->text(), QStringLiteral("MV-8273"));
        w->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    // With the fixture's default language 1, the menu item opens FrmAbout2.
    main->Action(QStringLiteral("mnuHelpAbout"))->trigger();
    EXPECT_EQ(name, QStringLiteral("FrmAbout2"));
    EXPECT_EQ(caption, QStringLiteral("About MV-8273"));
    EXPECT_EQ(version, QStringLiteral("Version 7.0.1"));
}

TEST_F(AboutTest, ChineseShowsFrmAboutFromTheToolbar)
{
    // The current and previous indexes are set together so that both read Chinese.
    ctx.Settings.LanguageIndex = ctx.Settings.PreviousLanguageIndex = 2;
    QString caption, version, name, sysInfo;
    WhenModal([&](QWidget* w) {
        ASSERT_NE(w, nullptr);
        name = w->objectName();
        caption = w->windowTitle();
        version = w->findChild<QLabel*>(QStringLiteral("lblVersion"))->text();
        sysInfo = w->findChild<QPushButton*>(QStringLiteral("cmdSysInfo"))->text();
        w->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    // In Chinese the toolbar button opens frmAbout, whose caption carries a different product name
    // than the English window.
    main->ToolButton(QStringLiteral("About"))->trigger();
    EXPECT_EQ(name, QStringLiteral("frmAbout"));
    EXPECT_EQ(caption, QStringLiteral("关于 LN_7373"));
    EXPECT_EQ(version, QStringLiteral("版本 7.0.1"));
    EXPECT_EQ(sysInfo, QStringLiteral("系统信息(&S)..."));
}

TEST_F(AboutTest, SystemInformationOnAHostWithoutTheToolSaysSo)
{
    // The only candidate named is one no host has, so the button finds nothing to run and reports
    // through the fixture's prompt recorder instead of a real message box.
    frmAbout dialog(ctx, nullptr, SystemInfoTool({QStringLiteral("no-such-system-information-tool")}));
    dialog.findChild<QPushButton*>(QStringLiteral("cmdSysInfo"))->click();
    ASSERT_EQ(prompt.Messages.size(), 1u);
    EXPECT_EQ(prompt.Messages[0].Text, "此时系统信息不可用");
    EXPECT_EQ(prompt.Messages[0].Buttons, PromptButtons::Ok);
}

TEST(SystemInfoTool, FindsACandidateOnTheSearchPath)
{
    // With the default search path, a missing name yields an empty string. With "/bin" as the
    // path, "sh" is still found after the first candidate fails, so a later candidate can be the
    // one returned.
    EXPECT_TRUE(SystemInfoTool({QStringLiteral("no-such-tool")}).Find().isEmpty());
    EXPECT_FALSE(SystemInfoTool({QStringLiteral("no-such-tool"), QStringLiteral("sh")}, {QStringLiteral("/bin")})
                     .Find()
                     .isEmpty());
}

using PrintListTest = MainWindowFixture;

TEST_F(PrintListTest, CaptionsInTheCurrentLanguageAndNothingChanges)
{
    struct Case {
        int Language;
        QString Caption;
        QStringList Checks;
        QString Range;
        QStringList Buttons;  // CommandSelAll, CommandClrAll, CommandSet, CommandPreview, CommandPdf, Command1, Command2
    };
    const Case cases[] = {
        {1, "Print List",
         {"Channel Information-Group 1", "Channel Information-Group 2", "Optional Features", "Local Information",
          "Embedded Message"},
         "Start--End",
         {"Select All", "Clear All", "&Setup", "Pre&view", "Save &PDF...", "&OK", "&Cancel"}},
        {2, "打印列表",
         {"信道信息-组1", "信道信息-组2", "可选功能", "本机信息", "嵌入信息"},
         "开始--终止",
         {"选择所有", "清除所有", "设置(&S)", "预览(&V)", "保存PDF(&P)...", "确定(&O)", "取消(&C)"}},
    };
    // The names are in the same order as the texts in Case::Buttons.
    const QStringList buttonNames{"CommandSelAll", "CommandClrAll", "CommandSet", "CommandPreview",
                                  "CommandPdf",    "Command1",      "Command2"};
    for (const auto& c : cases) {
        ctx.Settings.LanguageIndex = c.Language;
        // Snapshots of the settings file and the serialized record prove at the end that ticking,
        // clearing and Cancel change neither.
        const QByteArray settingsBefore = ReadSettingsFile();
        const auto recordBefore = SerializeRecord(ctx.Doc.Record);
        QStringList checks, buttons;
        QString caption, range;
        bool allTicked = false, noneTicked = false;
        WhenModal([&](QWidget* w) {
            ASSERT_NE(w, nullptr);
            caption = w->windowTitle();
            // The check boxes are named with their index in parentheses, 0 to 4; only the first
            // and the last are sampled after Select All and Clear All.
            auto check = [w](int i) { return w->findChild<QCheckBox*>(QStringLiteral("Check1(%1)").arg(i)); };
            for (int i = 0; i < 5; ++i) checks << check(i)->text();
            range = w->findChild<QLabel*>(QStringLiteral("Label2"))->text();
            for (const QString& name : buttonNames) buttons << w->findChild<QPushButton*>(name)->text();
            // These are real mouse events, not click(), so the path a user takes is the one
            // tested.
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("CommandSelAll")), Qt::LeftButton);
            allTicked = check(0)->isChecked() && check(4)->isChecked();
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("CommandClrAll")), Qt::LeftButton);
            noneTicked = !check(0)->isChecked() && !check(4)->isChecked();
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
        });
        // Both languages open the dialog through the same toolbar key.
        main->ToolButton(QStringLiteral("打印"))->trigger();
        EXPECT_EQ(caption, c.Caption);
        EXPECT_EQ(checks, c.Checks);
        EXPECT_EQ(range, c.Range);
        EXPECT_EQ(buttons, c.Buttons);
        EXPECT_TRUE(allTicked);
        EXPECT_TRUE(noneTicked);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);  // Cancel closed it
        EXPECT_EQ(ReadSettingsFile(), settingsBefore);
        EXPECT_EQ(SerializeRecord(ctx.Doc.Record), recordBefore);
        // No message may be raised along the way.
        EXPECT_TRUE(prompt.Messages.empty());
    }
}

TEST(FrmProgressTest, CaptionByJobAndTheLabelLeftOfThePercentage)
{
    // This is a plain TEST without a fixture, so the application object has to be made here.
    test::App();
    // Per these cases, (1, 1) gives the English read caption and (2, 2) the Chinese write caption.
    // The null third argument means no job to run.
    FrmProgress read(1, 1, nullptr);
    EXPECT_EQ(read.windowTitle(), QStringLiteral("Read data from radio"));
    EXPECT_EQ(read.CaptionLabel()->text(), QStringLiteral("Completion percentage:"));
    EXPECT_EQ(read.PercentLabel()->text(), QStringLiteral("0%"));
    EXPECT_EQ(read.Bar()->value(), 0);
    // right() is the caption's last pixel column, so right() + 1 is the first free column. The
    // percentage must start one column after that, which leaves a one-pixel gap: a caption at x 10
    // and 100 wide ends at 109, so the percentage must sit at 111.
    EXPECT_EQ(read.CaptionLabel()->geometry().right() + 1 + 1, read.PercentLabel()->x());
    // At least the size hint, so the caption text is not clipped.
    EXPECT_GE(read.CaptionLabel()->width(), read.CaptionLabel()->sizeHint().width());

    FrmProgress write(2, 2, nullptr);
    EXPECT_EQ(write.windowTitle(), QStringLiteral("向对讲机写入数据"));
    EXPECT_EQ(write.CaptionLabel()->text(), QStringLiteral("完成进度:"));
}

TEST(FrmProgressTest, OnlyTheJobClosesIt)
{
    test::App();
    int loads = 0;
    // The callback counts how often the job is started; showing the window starts it.
    FrmProgress window(1, 1, [&] { ++loads; });
    window.show();
    // Spins the event loop until the job has run once, within qWaitFor's default timeout.
    EXPECT_TRUE(QTest::qWaitFor([&] { return loads == 1; }));
    // Neither close() nor Escape may hide the window while the job owns it.
    window.close();
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    // Only CloseByJob hides the window, and the count staying at 1 shows that none of the close
    // attempts ran the job again.
    window.CloseByJob();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(loads, 1);
}

using FrmEMGTest = GuiTest;

TEST_F(FrmEMGTest, ShowsTheDecodedFieldsCutAtTheirTerminator)
{
    // These are 16 raw bytes: seven characters, a NUL, then eight spaces. The box must stop at the
    // NUL, so the padding never shows.
    ctx.RadioInfo.SerialNumber = std::string("SN12345", 7) + '\0' + std::string(8, ' ');
    ctx.RadioInfo.Version = "V6.00";
    ctx.RadioInfo.RadioType = "8273";
    FrmEMG window(ctx);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Embedded Message"));
    auto text = [&](const char* name) { return window.findChild<QLineEdit*>(QString::fromLatin1(name))->text(); };
    EXPECT_EQ(text("TextSerialNumber"), QStringLiteral("SN12345"));
    EXPECT_EQ(text("TextVersion"), QStringLiteral("V6.00"));
    // Radio type and band are drop-down lists.
    auto list = [&](const char* name) { return window.findChild<QComboBox*>(QString::fromLatin1(name))->currentText(); };
    EXPECT_EQ(list("ComboRadioType"), QStringLiteral("8273"));
    // The test does not set the band, so the expected text is whatever the context holds by
    // default.
    EXPECT_EQ(list("ComboFrequency"), QStringLiteral("28.000000 - 29.700000 MHz"));
    EXPECT_FALSE(window.findChild<QLineEdit*>(QStringLiteral("TextSeller"))->isEnabled());
}

}  // namespace
}  // namespace mv::gui::test
