// mv8273-tour: shows the program's windows one after another for screenshots.
//
// For each scene it prints "SCENE <name>" on its standard output once the
// windows are drawn, then waits for a line on its standard input before it
// goes on, so a script can take the picture in between (scripts/screenshots.sh).
// It works on a temporary copy of the settings and never on the user's files.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <iostream>
#include <string>

#include "platform/CodePageQt.h"
#include "platform/InstallLocator.h"
#include "gui/app/AppContext.h"
#include "gui/app/DocumentEdits.h"
#include "gui/app/MessageBoxPrompt.h"
#include "gui/app/QtText.h"
#include "gui/app/FileDialogs.h"
#include "gui/app/DemoRadio.h"
#include "gui/app/SettingsStore.h"
#include "core/channels/ChannelOps.h"
#include "core/channels/FreqText.h"
#include "gui/channels/ChannelRowController.h"
#include "gui/channels/frmCommChInfo.h"
#include "gui/dialogs/FrmAbout2.h"
#include "gui/dialogs/FrmComSet.h"
#include "gui/dialogs/FrmEMG.h"
#include "gui/dialogs/FrmPrintList.h"
#include "gui/dialogs/FrmCompare.h"
#include "gui/dialogs/FrmProgress.h"
#include "gui/dialogs/FrmRestoreBackup.h"
#include "gui/dialogs/FrmSetLanguage.h"
#include "gui/dialogs/frmAbout.h"
#include "core/document/DocumentOps.h"
#include "core/features/MessageLine.h"
#include "core/features/OptFeatureTable.h"
#include "gui/dialogs/FrmCheckConnection.h"
#include "gui/dialogs/FrmFind.h"
#include "gui/dialogs/FrmUserGuide.h"
#include "gui/main/Diagnostics.h"
#include "gui/main/RadioCommands.h"
#include "gui/main/frmMain.h"
#include "core/text/ChannelTexts.h"
#include "core/text/HistoryTexts.h"

namespace {

using namespace mv::gui;

// Lets the windows draw, then hands over to the script until it answers.
void Scene(const char* name)
{
    QEventLoop loop;
    QTimer::singleShot(400, &loop, &QEventLoop::quit);
    loop.exec();
    std::printf("SCENE %s\n", name);
    std::fflush(stdout);
    std::string line;
    std::getline(std::cin, line);
}

template <class Dialog>
void ShowOver(Dialog& dialog, QWidget& main, const char* name)
{
    dialog.adjustSize();
    const QRect g = main.geometry();
    dialog.move(g.center() - QPoint(dialog.width() / 2, dialog.height() / 2));
    dialog.show();
    Scene(name);
    dialog.hide();
}

// The tour answers every question with its first button, so nothing waits for a click.
class AnswerOk : public mv::UserPrompt {
public:
    mv::PromptAnswer Ask(const std::string&, mv::PromptButtons buttons, mv::PromptIcon, mv::QuestionId /*id*/) override
    {
        switch (buttons) {
        case mv::PromptButtons::YesNo:
        case mv::PromptButtons::YesNoCancel: return mv::PromptAnswer::Yes;
        case mv::PromptButtons::RetryCancel: return mv::PromptAnswer::Retry;
        default: return mv::PromptAnswer::Ok;
        }
    }
};

// A read from the simulator at the real line speed, pictured when it is under way.
void ReadFromSimulator(AppContext& ctx, frmMain& main, const char* name)
{
    DemoRadio radio;
    QString error;
    const QString port = radio.Start(mv::gui::Q(ctx.Paths.ProgramFolder), error);
    if (port.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return;
    }
    const std::string saved = ctx.Settings.PortName;
    ctx.Settings.PortName = mv::gui::U(port);
    bool pictured = false;
    const auto connection = QObject::connect(&main.Radio(), &RadioCommands::progressShown, [&](int percent) {
        if (pictured || percent < 40) return;
        pictured = true;
        // Not from inside the job's own handler: the scene runs an event loop.
        QTimer::singleShot(0, [name] { Scene(name); });
    });
    main.Radio().ReadFromRadio();
    QEventLoop wait;
    QTimer limit;
    QObject::connect(&limit, &QTimer::timeout, &wait, &QEventLoop::quit);
    QObject::connect(&main.Radio(), &RadioCommands::jobEnded, &wait, &QEventLoop::quit);
    limit.start(60000);
    if (main.Radio().JobRunning()) wait.exec();
    QObject::disconnect(connection);
    ctx.Settings.PortName = saved;
}

// Help > Check Connection with its results against the simulator.
void CheckConnectionScene(AppContext& ctx, frmMain& main, const char* name)
{
    DemoRadio radio;
    QString error;
    const QString port = radio.Start(mv::gui::Q(ctx.Paths.ProgramFolder), error);
    if (port.isEmpty()) return;
    const std::string saved = ctx.Settings.PortName;
    ctx.Settings.PortName = mv::gui::U(port);
    FrmCheckConnection dialog(ctx, &main.Diag().Trace(), &main);
    QEventLoop wait;
    QObject::connect(&dialog, &FrmCheckConnection::checkFinished, &wait, &QEventLoop::quit);
    dialog.move(main.geometry().center() - QPoint(dialog.width() / 2, dialog.height() / 2));
    dialog.show();
    dialog.StartCheck();
    QTimer::singleShot(20000, &wait, &QEventLoop::quit);
    wait.exec();
    Scene(name);
    dialog.hide();
    ctx.Settings.PortName = saved;
}

// A menu of the menu bar opened, as the user sees it after a click on its title.
void MenuScene(frmMain& main, const char* menuName, const char* scene)
{
    QMenu* menu = main.findChild<QMenu*>(QString::fromLatin1(menuName));
    if (menu == nullptr) return;
    main.menuBar()->setActiveAction(menu->menuAction());
    Scene(scene);
    menu->hide();
}

// The Edit menu naming the step Undo takes back, and the question asked at
// start after a run that did not end cleanly.
void HistoryScenes(AppContext& ctx, frmMain& main, const char* menuScene, const char* recoveryScene)
{
    const int lang = ctx.Lang();
    const QString caption = Q(mv::texts::StepChannel, lang) + QStringLiteral("1 ") + Q(mv::texts::ChColumnTitles[1], lang);
    ChangeDocument(ctx, caption, [&] { ctx.Doc.Record.Record(0, 1).RxFreq.Assign("28125000"); });
    main.menuBar()->setActiveAction(main.Action(QStringLiteral("mnuEdit")));
    Scene(menuScene);
    main.menuBar()->setActiveAction(nullptr);
    if (QMenu* menu = main.findChild<QMenu*>(QStringLiteral("mnuEdit"))) menu->hide();

    MessageBoxPrompt prompt(ctx.Settings.LanguageIndex);
    prompt.SetParentWindow(&main);
    QTimer::singleShot(0, [recoveryScene] {
        Scene(recoveryScene);
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) box->done(0);
    });
    prompt.Ask(mv::gui::U(Q(mv::texts::MsgRecoveryFound, lang).arg(QStringLiteral("radio 1.dat"))),
               mv::PromptButtons::RestoreDiscard, mv::PromptIcon::Question);
}

// One editor window alone in the main window, at its own size.
void ShowEditorAlone(frmMain& main, const QString& name, const char* scene)
{
    main.CloseEditorWindows();
    main.OpenEditorWindow(name);
    for (QMdiSubWindow* sub : main.WindowArea()->subWindowList()) {
        sub->adjustSize();
        sub->move(0, 0);
    }
    Scene(scene);
}

// The windows of the radio's settings and texts (the radio information when
// info is given).
void FeatureScenes(AppContext& ctx, frmMain& main, const char* features, const char* message, const char* info)
{
    ShowEditorAlone(main, NameOptFeatures, features);
    ShowEditorAlone(main, NameLocalInformation, message);
    main.CloseEditorWindows();
    main.OpenEditorWindow(NameChannelWindow);
    if (info == nullptr) return;
    FrmEMG window(ctx, &main);
    ShowOver(window, main, info);
}

// Channels with every kind of value, for the pictures of the channel window:
// group A nearly full, the other groups a few channels each.
void FillChannels(mv::Document& doc)
{
    for (int g = 0; g < mv::GroupCount; ++g) {
        doc.Record.ChannelCount[static_cast<std::size_t>(g)] = 0;
        const int channels = g == 0 ? 40 : 3 + g;
        for (int ch = 1; ch <= channels; ++ch) {
            const int step = g * 60 + ch;
            mv::AddChannelRec(doc, ch, g, mv::FormatFreq(28.0 + step * 0.0045));
            mv::ChannelRecord& rec = doc.Record.Record(g, ch);
            rec.TxFreq.Assign(mv::FreqTextToStore(doc, mv::FormatFreq(28.0 + step * 0.0045 + (ch % 3) * 0.01)));
            for (int f = mv::field::Busy; f <= mv::field::Scan; ++f)
                mv::SetChannelField(doc, rec, f, (ch + f) % 3 == 0 ? 0 : 1);
            mv::SetChannelField(doc, rec, mv::field::DecTone, (ch * 5) % 144);
            mv::SetChannelField(doc, rec, mv::field::EncTone, (ch * 11) % 144);
        }
    }
    doc.Record.OptFeatures[mv::opt::SingleChangeData] = 1;
}

// The main window over the whole screen, whatever its size and scale.
void FillScreen(frmMain& main) { main.setGeometry(QGuiApplication::primaryScreen()->availableGeometry()); }

// Rows 4..7 selected and the grid's context menu open beside them.
void RowMenuScene(frmMain& main, const char* name)
{
    for (QMdiSubWindow* sub : main.WindowArea()->subWindowList()) {
        auto* grid = dynamic_cast<frmCommChInfo*>(sub->widget());
        if (!grid) continue;
        grid->SelectRows({4, 5, 6, 7});
        QTableView* table = grid->Grid();
        const QRect cell = table->visualRect(table->model()->index(6, 1));
        QMenu* menu = grid->Rows().Menu();
        menu->popup(table->viewport()->mapToGlobal(cell.center()));
        Scene(name);
        menu->hide();
        grid->SelectRows({});
    }
}

// The channel window on the filled document, first as it opens, then with the
// decode-tone list editor over channel 3.
void ChannelWindowScenes(AppContext& ctx, frmMain& main, const char* opened, const char* editing, const char* rows)
{
    const mv::DataFileRecord saved = ctx.Doc.Record;
    main.CloseEditorWindows();
    FillChannels(ctx.Doc);
    main.OpenEditorWindow(NameChannelWindow);
    Scene(opened);
    for (QMdiSubWindow* sub : main.WindowArea()->subWindowList()) {
        if (auto* grid = dynamic_cast<frmCommChInfo*>(sub->widget())) {
            grid->Grid()->setCurrentIndex(grid->Grid()->model()->index(2, 10));
        }
    }
    Scene(editing);
    RowMenuScene(main, rows);
    // The other pictures show the document as it was.
    main.CloseEditorWindows();
    ctx.Doc.Record = saved;
    main.OpenEditorWindow(NameChannelWindow);
}

// View > Theme: the channel window (rows selected, a current cell, the band
// picture), the theme submenu, Edit > Find and the user guide, in Dark and in
// Light: theme_<dark|light>_<what>_<lang>.
void ThemeScenes(AppContext& ctx, frmMain& main)
{
    const std::string lang = ctx.Lang() == 2 ? "zh" : "en";
    const mv::DataFileRecord saved = ctx.Doc.Record;
    main.CloseEditorWindows();
    FillChannels(ctx.Doc);
    for (const auto& [theme, themeName] : {std::pair{mv::ThemeChoice::Dark, "dark"}, {mv::ThemeChoice::Light, "light"}}) {
        const auto name = [&](const char* what) { return "theme_" + std::string(themeName) + "_" + what + "_" + lang; };
        main.ChooseTheme(theme);
        main.OpenEditorWindow(NameChannelWindow);
        for (QMdiSubWindow* sub : main.WindowArea()->subWindowList())
            if (auto* grid = dynamic_cast<frmCommChInfo*>(sub->widget())) {
                grid->Grid()->setCurrentIndex(grid->Grid()->model()->index(1, 3));
                grid->SelectRows({4, 5, 6, 7});
            }
        Scene(name("grid").c_str());

        QMenu* view = main.findChild<QMenu*>(QStringLiteral("mnuView"));
        QMenu* themes = main.findChild<QMenu*>(QStringLiteral("mnuViewTheme"));
        main.menuBar()->setActiveAction(view->menuAction());
        themes->popup(view->mapToGlobal(view->actionGeometry(themes->menuAction()).topRight()));
        Scene(name("menu").c_str());
        themes->hide();
        view->hide();

        main.EditFind();
        main.FindWindow()->TextBox()->setText(QStringLiteral("28.0"));
        Scene(name("find").c_str());
        main.FindWindow()->hide();

        main.UserGuide();
        if (FrmUserGuide* guide = main.GuideWindow()) {
            guide->move(main.geometry().topLeft() + QPoint(120, 40));
            Scene(name("guide").c_str());
            guide->close();
        }
        main.CloseEditorWindows();
    }
    main.ChooseTheme(mv::ThemeChoice::System);
    ctx.Doc.Record = saved;
    main.OpenEditorWindow(NameChannelWindow);
}

// Every window, each as it opens on this screen, in both languages: the main
// window filling the screen, the channel window (as opened, with a list
// editor open, with rows selected and their menu), Option Features and Local
// Information in it, then each dialog over it. Scene names carry tag
// (the screen: "1280x800", "scale2").
void FitScenes(AppContext& ctx, frmMain& main, const std::string& tag)
{
    const auto name = [&tag](const char* window, int lang) {
        return "fit-" + tag + "-" + window + (lang == 1 ? "_en" : "_zh");
    };
    const auto over = [&](QDialog& dialog, const char* window, int lang) {
        const QRect g = main.geometry();
        dialog.adjustSize();
        dialog.move(g.center() - QPoint(dialog.width() / 2, dialog.height() / 2));
        dialog.show();
        Scene(name(window, lang).c_str());
        dialog.hide();
    };
    for (int lang : {1, 2}) {
        ctx.Settings.LanguageIndex = lang;
        main.OnActivated();
        main.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        Scene(name("main", lang).c_str());
        MenuScene(main, "mnuFile", name("filemenu", lang).c_str());
        ChannelWindowScenes(ctx, main, name("channels", lang).c_str(), name("channels-editing", lang).c_str(),
                            name("channels-rows", lang).c_str());
        for (const auto& [window, scene] : {std::pair{NameOptFeatures, "features"}, {NameLocalInformation, "message"}}) {
            main.CloseEditorWindows();
            main.OpenEditorWindow(window);
            Scene(name(scene, lang).c_str());
        }
        main.CloseEditorWindows();
        main.OpenEditorWindow(NameChannelWindow);
        {
            FrmComSet dialog(ctx, &main);
            over(dialog, "comset", lang);
        }
        {
            FrmSetLanguage dialog(ctx, &main);
            over(dialog, "language", lang);
        }
        {
            FrmPrintList dialog(ctx, &main);
            over(dialog, "printlist", lang);
        }
        if (lang == 1) {
            FrmAbout2 dialog(&main);
            over(dialog, "about", lang);
        } else {
            frmAbout dialog(ctx, &main);
            over(dialog, "about", lang);
        }
        {
            FrmEMG dialog(ctx, &main);
            over(dialog, "emg", lang);
        }
        {
            FrmProgress dialog(1, lang, nullptr, &main);
            dialog.SetProgressValue(40);
            dialog.SetPercentText(QStringLiteral("40%"));
            over(dialog, "progress", lang);
        }
        {
            FrmCheckConnection dialog(ctx, &main.Diag().Trace(), &main);
            over(dialog, "checkconn", lang);
        }
        {
            std::vector<mv::DocumentChange> changes;
            for (int ch = 1; ch <= 30; ++ch)
                changes.push_back({mv::ChangeKind::Channel, 0, ch, "RX Frequency", "28.125000", "28.135000"});
            FrmCompare dialog(changes, lang, &main);
            over(dialog, "compare", lang);
        }
        {
            FrmRestoreBackup dialog({}, lang, &main);
            over(dialog, "restore", lang);
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir root;
    QDir(root.path()).mkpath(QStringLiteral("language"));

    AppContext ctx;
    // The program folder (templates, pictures) is the first argument; the
    // settings are a temporary copy.
    ctx.Paths = mv::platform::DiscoverInstallPathsFor(argc > 1 ? argv[1] : mv::platform::RunningProgramFolder());
    ctx.Paths.SettingsFile = mv::gui::U(root.filePath(QStringLiteral("language/mysetup.ini")));
    AnswerOk prompt;
    QtFileDialogs dialogs;
    IniSettingsStore store(ctx.Paths.SettingsFile, root.filePath(QStringLiteral("placement.ini")));
    ctx.Prompt = &prompt;
    ctx.Dialogs = &dialogs;
    ctx.Store = &store;
    const std::unique_ptr<mv::CodePage> codes = mv::MakeCodePage(mv::SystemCodePageName());
    mv::Latin1CodePage latin1;
    ctx.Codes = codes ? codes.get() : &latin1;
    ctx.ListPorts = [] { return QStringList{QStringLiteral("/dev/ttyS0"), QStringLiteral("/dev/ttyUSB0")}; };
    ctx.Settings.PortName = "/dev/ttyUSB0";
    ctx.Settings.SystemLanguage = 2;
    ctx.Versions.LoadVersionList(ctx.Paths.VersionListFile);
    ResetDocument(ctx.Doc, ctx.Paths.InitFolder, "20260101");
    ctx.RadioInfo = mv::NewEmbeddedInfo(ctx.Doc.ModelName);
    QTemporaryDir backups;  // the tour's reads leave no backups behind
    ctx.BackupFolder = backups.path();

    frmMain main(ctx);
    main.Load();
    // --fit TAG: only the windows as they fit this screen (scripts/screenshots.sh).
    const QStringList args = QCoreApplication::arguments();
    if (const qsizetype fit = args.indexOf(QStringLiteral("--fit")); fit >= 0 && fit + 1 < args.size()) {
        main.show();
        FitScenes(ctx, main, args.at(fit + 1).toStdString());
        main.hide();
        return 0;
    }
    main.setGeometry(40, 30, 1100, 720);
    main.show();
    main.OpenEditorWindow(NameOptFeatures);
    Scene("main_en");
    MenuScene(main, "mnuFile", "filemenu_en");

    {
        FrmComSet dialog(ctx, &main);
        ShowOver(dialog, main, "comset_en");
    }
    ReadFromSimulator(ctx, main, "progress_en");
    CheckConnectionScene(ctx, main, "checkconn_en");
    {
        // What a write would change, as the comparison before a write shows it.
        std::vector<mv::DocumentChange> changes{
            {mv::ChangeKind::Channel, 0, 2, "RX Frequency", "28.125000", "28.135000"},
            {mv::ChangeKind::Channel, 0, 3, "TX Frequency", "28.125000", "28.145000"},
            {mv::ChangeKind::Feature, -1, 0, "Scan Mode", "Squelch Scan", "Time Scan"},
            {mv::ChangeKind::MessageLine, -1, 0, "Message Line 2", "", "CQ CQ DE TOUR"}};
        FrmCompare compare(changes, ctx.Lang(), &main);
        ShowOver(compare, main, "compare_en");
    }
    {
        FrmRestoreBackup restore(mv::platform::BackupFolder(backups.path()).List(), ctx.Lang(), &main);
        ShowOver(restore, main, "restore_en");
    }
    {
        FrmAbout2 about(&main);
        ShowOver(about, main, "about_en");
    }
    {
        FrmPrintList list(ctx, &main);
        ShowOver(list, main, "printlist");
    }
    {
        FrmSetLanguage dialog(ctx, &main);
        ShowOver(dialog, main, "language_en");
    }

    // The new document's settings (the demo radio's memory is blank).
    main.LoadNewDoc();
    StoreMessageLine(ctx.Doc.Record.EmbeddedMessage[0], "MV-8273 10M RADIO");
    StoreMessageLine(ctx.Doc.Record.EmbeddedMessage[1], "CQ CQ DE TOUR");
    FeatureScenes(ctx, main, "features_en", "message_en", "emg_en");
    FillScreen(main);
    ChannelWindowScenes(ctx, main, "grid_en", "grid_edit_en", "grid_rows_en");
    HistoryScenes(ctx, main, "edit_menu_en", "recovery_en");
    ThemeScenes(ctx, main);
    main.setGeometry(40, 30, 1100, 720);

    ctx.Settings.LanguageIndex = 2;
    main.OnActivated();
    FeatureScenes(ctx, main, "features_zh", "message_zh", nullptr);  // FrmEMG: emg_zh below
    Scene("main_zh");
    MenuScene(main, "mnuFile", "filemenu_zh");
    {
        FrmComSet dialog(ctx, &main);
        ShowOver(dialog, main, "comset_zh");
    }
    {
        FrmProgress progress(2, ctx.Lang(), nullptr, &main);
        progress.SetProgressValue(67);
        progress.SetPercentText(QStringLiteral("67%"));
        progress.SetTransfer(5120, 7632, 905.0, 2.8);
        ShowOver(progress, main, "progress_zh");
    }
    {
        frmAbout about(ctx, &main);
        ShowOver(about, main, "about_zh");
    }
    CheckConnectionScene(ctx, main, "checkconn_zh");
    {
        FrmSetLanguage dialog(ctx, &main);
        ShowOver(dialog, main, "language_zh");
    }
    {
        FrmEMG info(ctx, &main);
        ShowOver(info, main, "emg_zh");
    }
    FillScreen(main);
    ChannelWindowScenes(ctx, main, "grid_zh", "grid_edit_zh", "grid_rows_zh");
    HistoryScenes(ctx, main, "edit_menu_zh", "recovery_zh");
    ThemeScenes(ctx, main);
    main.hide();
    return 0;
}
