// The main window's menus, toolbar and captions.

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include "gui/app/AppContext.h"
#include "gui/app/QtText.h"
#include "core/document/DocumentOps.h"
#include "gui/main/Diagnostics.h"
#include "gui/main/RadioCommands.h"
#include "gui/main/ToolbarIcons.h"
#include "gui/main/TreePane.h"
#include "gui/main/frmMain.h"
#include "core/text/Accelerator.h"
#include "core/text/DiagTexts.h"
#include "core/text/ExchangeTexts.h"
#include "core/text/MainTexts.h"
#include "core/text/PlanTexts.h"
#include "core/text/SharedTexts.h"

namespace mv::gui {

namespace {

// A menu and its items in order; an empty name is a separator line.
struct MenuSpec {
    // The menu's object name, which is also its key in menus_ and actions_, so the caption tables
    // can find it.
    const char* Name;
    // Action object names in menu order; an empty string becomes a separator, found by its first
    // character being '\0'.
    std::initializer_list<const char*> Items;
};

// Every non-empty name here becomes an action that the lookups below, the caption tables and other
// files find by name. A renamed item must be renamed there too. The trailing separators of View
// and Window stand above the Theme submenu and the window list that are appended later.
const MenuSpec MenuBar[] = {
    {"mnuFile", {"mnuFileNew", "mnuFileNewFromPlan", "mnuFileOpen", "mnuFileSave", "mnuFileSaveAs", "", "mnuFileImport", "mnuFileExport", "",
                 "mnuFileExit"}},
    {"mnuEdit", {"mnuUndo", "mnuRedo", "", "mnuEditFind", "", "mnuChannelInfo", "", "mnuOptFeature", "", "", "mnuEmbeddedMsg", "mnuEMG",
                 // The channel grid's row commands (frmMainEdit.cpp).
                 "", "mnuEditCut", "mnuEditCopy", "mnuEditPaste", "mnuEditPasteInsert", "", "mnuEditInsertRow",
                 "mnuEditDeleteRows", "mnuEditBlankRows", "", "mnuEditMoveUp", "mnuEditMoveDown", "mnuEditMoveTo", "",
                 "mnuEditSelectAll", "mnuEditSortAsc", "mnuEditSortDesc", "mnuEditSetColumn", "mnuEditGroups"}},
    {"mnuProgram",
     {"mnuReadFromRadio", "mnuWriteToRadio", "", "mnuRestoreBackup", "", "mnuCompareBeforeWrite", "mnuVerifyAfterWrite"}},
    {"mnuSet", {"mnuComm", "mnuLanguage", "MnuInitial"}},
    {"mnuView", {"mnuTreeView", "", "mnuViewToolbar", "mnuViewStatusBar", ""}},  // Theme below (frmMainViewHelp.cpp)
    {"mnuWindow", {"mnuWindowCascade", "", "mnuCloseAll", ""}},
    {"mnuHelp", {"mnuHelpUserGuide", "", "mnuHelpCheckConnection", "mnuHelpDiagnosticReport", "", "mnuHelpAbout"}},
};

// Toolbar positions 1..13: a key with its icon and the menu caption its tooltip
// copies, "-" a separator; position 11 holds a button that is never visible.
struct ButtonSpec {
    // Object name, data and toolButtons_ key of the button; "-" makes a separator and "" the
    // hidden button.
    const char* Key;
    // Drawn by DrawIcon at ToolbarIconSize; separators ignore it.
    IconKind Icon;
    // Menu item whose caption, with its accelerator stripped, becomes the tooltip; null leaves no
    // tooltip.
    const char* TooltipFrom;
};

// Thirteen entries: four separators, one hidden button and eight buttons. ApplyMainCaptions walks
// the same table for tooltips, so the keys in BuildToolbar's connections must match these strings
// exactly.
const ButtonSpec Toolbar[] = {
    {"新建", IconKind::New, "mnuFileNew"},
    {"打开", IconKind::Open, "mnuFileOpen"},
    {"保存", IconKind::Save, "mnuFileSave"},
    {"-", IconKind::New, nullptr},
    {"打印", IconKind::Print, "Print"},
    {"-", IconKind::New, nullptr},
    {"ReadRadio", IconKind::Read, "mnuReadFromRadio"},
    {"CommSet", IconKind::Comm, "mnuComm"},
    {"WriteRadio", IconKind::Write, "mnuWriteToRadio"},
    {"-", IconKind::New, nullptr},
    {"", IconKind::New, nullptr},
    {"-", IconKind::New, nullptr},
    {"About", IconKind::Help, "mnuHelpAbout"},
};

// Serves as both the toolbar's icon size and the pixel size DrawIcon draws, so icons are shown at
// the size they were drawn.
constexpr int ToolbarIconSize = 24;

}  // namespace

// Creates every menu and action with empty text and registers each by object name in menus_ and
// actions_. ApplyMainCaptions later finds them by those names and fills in the captions. radio_
// must already exist, because the transfer-flag items read it here.
void frmMain::BuildMenus()
{
    menuBar()->setObjectName(QStringLiteral("menuBar"));
    for (const auto& menuSpec : MenuBar) {
        // The title stays empty until ApplyMainCaptions sets the text of the menu's action, found
        // under the same name.
        QMenu* menu = menuBar()->addMenu(QString());
        menu->setObjectName(QString::fromLatin1(menuSpec.Name));
        // Separators stand exactly as listed, two in a row included.
        menu->setSeparatorsCollapsible(false);
        // The menu and its menuAction share one name, so a caption entry for that name titles the
        // menu.
        menus_.insert(menu->objectName(), menu);
        actions_.insert(menu->objectName(), menu->menuAction());
        for (const char* item : menuSpec.Items) {
            if (*item == '\0') {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(QString());
            action->setObjectName(QString::fromLatin1(item));
            actions_.insert(action->objectName(), action);
        }
    }
    // File > Recent Files, above Exit.
    QMenu* fileMenu = menus_.value(QStringLiteral("mnuFile"));
    QAction* exitItem = actions_.value(QStringLiteral("mnuFileExit"));
    recentMenu_ = new QMenu(fileMenu);
    recentMenu_->setObjectName(QStringLiteral("mnuFileRecent"));
    fileMenu->insertMenu(exitItem, recentMenu_);
    fileMenu->insertSeparator(exitItem);
    // The submenu's action carries the name too, so actions_ can find it; its title comes from
    // CapRecentFiles in ApplyMainCaptions.
    recentMenu_->menuAction()->setObjectName(QStringLiteral("mnuFileRecent"));
    actions_.insert(recentMenu_->objectName(), recentMenu_->menuAction());
    // The recent list is read from the settings store afresh each time File opens, so entries
    // noted or removed since the last open show up.
    connect(fileMenu, &QMenu::aboutToShow, this, &frmMain::UpdateRecentMenu);

    windowMenu_ = menus_.value(QStringLiteral("mnuWindow"));
    connect(windowMenu_, &QMenu::aboutToShow, this, &frmMain::UpdateWindowMenu);

    // These start checked; each Toggle method later sets the mark from the widget's actual
    // visibility.
    for (const char* name : {"mnuTreeView", "mnuViewToolbar", "mnuViewStatusBar"}) {
        QAction* a = actions_.value(QString::fromLatin1(name));
        a->setCheckable(true);
        a->setChecked(true);
    }

    // Connects a menu item, looked up by object name, to any callable.
    const auto on = [this](const char* name, auto slot) {
        connect(actions_.value(QString::fromLatin1(name)), &QAction::triggered, this, slot);
    };
    // The platform's standard keys; the captions and their "&" letters stay as they are.
    const auto keys = [this](const char* name, QKeySequence key) { actions_.value(QString::fromLatin1(name))->setShortcut(key); };
    keys("mnuFileNew", QKeySequence(Qt::CTRL | Qt::Key_N));
    keys("mnuFileOpen", QKeySequence(Qt::CTRL | Qt::Key_O));
    keys("mnuFileSave", QKeySequence(Qt::CTRL | Qt::Key_S));
    keys("mnuFileSaveAs", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    keys("mnuFileExit", QKeySequence(Qt::CTRL | Qt::Key_Q));

    on("mnuFileNew", [this] { FileNew(); });
    on("mnuFileOpen", [this] { FileOpen(); });
    on("mnuFileSave", [this] { FileSave(); });
    on("mnuFileSaveAs", [this] { FileSaveAs(); });
    on("mnuFileExit", [this] { FileExit(); });
    on("mnuFileNewFromPlan", [this] { NewFromChannelPlan(); });
    on("mnuFileImport", [this] { ImportChannels(); });
    on("mnuFileExport", [this] { ExportChannels(); });
    on("mnuChannelInfo", [this] { OpenEditorWindow(NameChannelWindow); });
    on("mnuOptFeature", [this] { OpenEditorWindow(NameOptFeatures); });
    on("mnuEmbeddedMsg", [this] { OpenEditorWindow(NameLocalInformation); });
    on("mnuEMG", [this] { EmbeddedMessage(); });
    on("mnuReadFromRadio", [this] { radio_->ReadFromRadio(); });
    on("mnuWriteToRadio", [this] { radio_->WriteToRadio(); });
    on("mnuRestoreBackup", [this] { radio_->RestoreBackup(); });
    // The name doubles as the flag key for radio_. The connection is made after setChecked, so the
    // initial value read from radio_ is not written back to it.
    for (const char* name : {"mnuCompareBeforeWrite", "mnuVerifyAfterWrite"}) {
        QAction* a = actions_.value(QString::fromLatin1(name));
        a->setCheckable(true);
        a->setChecked(radio_->TransferFlag(name));
        connect(a, &QAction::toggled, this, [this, name](bool on) { radio_->SetTransferFlag(name, on); });
    }
    on("mnuComm", [this] { CommunicationPort(); });
    on("mnuLanguage", [this] { LanguageSetup(); });
    on("MnuInitial", [this] { InitialSetting(); });
    on("mnuTreeView", [this] { ToggleTreeView(); });
    on("mnuViewToolbar", [this] { ToggleToolbar(); });
    on("mnuViewStatusBar", [this] { ToggleStatusBar(); });
    on("mnuWindowCascade", [this] { CascadeEditorWindows(); });
    on("mnuCloseAll", [this] { CloseEditorWindows(); });
    on("mnuHelpAbout", [this] { About(); });
    on("mnuHelpCheckConnection", [this] { diag_->CheckConnection(); });
    on("mnuHelpDiagnosticReport", [this] { diag_->SaveDiagnosticReport(); });
    // Both add to menus and actions created above and look them up by name, so they must come
    // after the loop.
    BuildRowCommandItems();
    BuildFindThemeAndGuide();
}

// Builds the toolbar from the Toolbar table in its order; separators and the hidden button add no
// entry to toolButtons_.
void frmMain::BuildToolbar()
{
    toolbar_ = addToolBar(QString());
    toolbar_->setObjectName(QStringLiteral("tbToolBar"));
    toolbar_->setMovable(false);
    toolbar_->setIconSize(QSize(ToolbarIconSize, ToolbarIconSize));
    for (const auto& spec : Toolbar) {
        const QString key = QString::fromUtf8(spec.Key);
        if (key == QLatin1String("-")) {
            toolbar_->addSeparator();
            continue;
        }
        QAction* button = toolbar_->addAction(DrawIcon(spec.Icon, ToolbarIconSize), QString());
        button->setObjectName(key);
        button->setData(key);
        // The empty-key button still takes its place in the toolbar's action order, but it is
        // hidden and never connected.
        if (key.isEmpty()) {
            button->setVisible(false);
            continue;
        }
        toolButtons_.insert(key, button);
    }
    const auto on = [this](const char* key, auto slot) {
        connect(toolButtons_.value(QString::fromUtf8(key)), &QAction::triggered, this, slot);
    };
    // New here runs ToolbarNew, which first offers to save changes; File > New runs FileNew, which
    // asks whether to clear the document.
    on("新建", [this] { ToolbarNew(); });
    on("打开", [this] { FileOpen(); });
    on("保存", [this] { FileSave(); });
    on("打印", [this] { PrintList(); });
    on("ReadRadio", [this] { radio_->ReadFromRadio(); });
    on("CommSet", [this] { CommunicationPort(); });
    on("WriteRadio", [this] { radio_->WriteToRadio(); });
    on("About", [this] { About(); });
}

// Runs again on each language change through Change_Language, so everything it sets must be safe
// to set twice.
void frmMain::ApplyMainCaptions()
{
    const int lang = ctx_.Lang();
    // Rebuilt here so the open and save dialogs show the file type in the current language.
    fileFilter_ = Q(texts::CapDataFile, lang) + QStringLiteral(" (*.dat)");
    ShowPortPanel();
    panels_[1]->setText(Q(ctx_.Doc.ModelName) + QLatin1Char('[') + Q(ctx_.Doc.BandText) + QLatin1Char(']'));
    LoadBKPic();
    ShowDocumentCaption();
    // Names that have no action in actions_ are skipped.
    for (const auto& caption : texts::MenuCaptions)
        if (QAction* a = actions_.value(Q(caption.Name))) a->setText(Q(caption.Text, lang));
    for (const auto& caption : texts::DiagMenuCaptions)
        if (QAction* a = actions_.value(Q(caption.Name))) a->setText(Q(caption.Text, lang));
    for (const auto& [name, caption] : texts::ExchangeMenuCaptions)
        if (QAction* a = actions_.value(Q(name))) a->setText(Q(caption, lang));
    for (const auto& [name, caption] : texts::PlanMenuCaptions)
        if (QAction* a = actions_.value(Q(name))) a->setText(Q(caption, lang));
    ApplyRowCommandCaptions();
    ApplyFindThemeAndGuideCaptions();
    // edits_ stays null until BuildHistory runs, so the Undo and Redo captions are only refreshed
    // once it exists.
    if (edits_) UpdateUndoActions();
    // Every entry with a TooltipFrom has a key that is in toolButtons_, so the lookup finds a
    // button.
    for (const auto& spec : Toolbar)
        if (spec.TooltipFrom)
            toolButtons_.value(QString::fromUtf8(spec.Key))
                ->setToolTip(Q(StripAccelerator(texts::MenuCaptionOf(spec.TooltipFrom)[lang])));
    recentMenu_->setTitle(Q(texts::CapRecentFiles, lang));
    UpdateRecentMenu();
}

// For example, "C:/a&b/x.dat" as item one shows as "&1 C:\a&&b\x.dat": the doubled & shows as a
// literal character, and the leading &1 gives the item its key. The click opens the stored path,
// not the shown text.
void frmMain::UpdateRecentMenu()
{
    recentMenu_->clear();
    const QStringList files = RecentFiles();
    for (int i = 0; i < files.size(); ++i) {
        QString shown = QDir::toNativeSeparators(files[i]);
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* item = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        item->setObjectName(QStringLiteral("mnuFileRecent%1").arg(i + 1));
        connect(item, &QAction::triggered, this, [this, path = files[i]] { OpenRecentFile(path); });
    }
    // With no recent files the submenu stays, but greyed out.
    recentMenu_->menuAction()->setEnabled(!files.isEmpty());
}

void frmMain::Change_Language()
{
    ApplyMainCaptions();
    pane_->Rebuild(ctx_.Lang());
}

void frmMain::ShowDocumentCaption()
{
    setWindowTitle(Q(DocumentCaption(ctx_.Doc, ctx_.Lang())));
}

// The MenuSpec items stay; the entries added on the previous opening are removed, then rebuilt
// from the current child windows.
void frmMain::UpdateWindowMenu()
{
    // The fixed items, then one checkable item per open child window.
    for (QAction* a : windowListActions_) {
        windowMenu_->removeAction(a);
        a->deleteLater();
    }
    windowListActions_.clear();
    const auto windows = mdiArea_->subWindowList();
    for (int i = 0; i < windows.size(); ++i) {
        QMdiSubWindow* sub = windows[i];
        QAction* a = windowMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(sub->windowTitle()));
        a->setCheckable(true);
        a->setChecked(sub == mdiArea_->activeSubWindow());
        // QPointer turns null if the child window closes before the item is clicked, and the click
        // then does nothing.
        connect(a, &QAction::triggered, this, [this, sub = QPointer<QMdiSubWindow>(sub)] {
            if (sub) mdiArea_->setActiveSubWindow(sub);
        });
        windowListActions_.append(a);
    }
}

// commandMove_ is shown and hidden with the tree pane; the check mark follows the pane's actual
// state.
void frmMain::ToggleTreeView()
{
    QAction* item = actions_.value(QStringLiteral("mnuTreeView"));
    const bool show = pane_->isHidden();
    pane_->setVisible(show);
    commandMove_->setVisible(show);
    item->setChecked(show);
}

void frmMain::ToggleToolbar()
{
    const bool show = toolbar_->isHidden();
    toolbar_->setVisible(show);
    actions_.value(QStringLiteral("mnuViewToolbar"))->setChecked(show);
}

void frmMain::ToggleStatusBar()
{
    const bool show = statusBar()->isHidden();
    statusBar()->setVisible(show);
    actions_.value(QStringLiteral("mnuViewStatusBar"))->setChecked(show);
}

}  // namespace mv::gui
