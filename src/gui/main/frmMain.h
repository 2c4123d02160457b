#pragma once
// The main window: a multiple-document frame hosting the editor windows, with
// the menus, the toolbar, the status bar, the tree pane, the timers of the
// radio link and every command of the program.

#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <string>

#include "platform/ProgramStarter.h"
#include "core/app/Theme.h"
#include "core/app/VersionList.h"
#include "core/document/DataFileRecord.h"
#include "gui/editors/EditorRegistry.h"

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace mv::platform {
class RecoveryFile;
}

namespace mv::gui {

struct AppContext;
class Diagnostics;
class ChannelFinder;
class DocumentEdits;
class FrmFind;
class FrmUserGuide;
class RadioCommands;
class SignalClose;
class SplitterBar;
class TreePane;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(AppContext& ctx, QWidget* parent = nullptr);
    ~frmMain() override;

    // Loading the main window: placement, captions, tree, start template.
    void Load();

    // Public procedures used by the other windows and the radio link.
    void Change_Language();
    void LoadNewDoc();
    void LoadNewDoc1();
    void LoadNewDoc_();
    void ReadRMGDataFromRadio();
    void LoadBKPic();
    void OpenEditorWindow(const QString& name);
    void CloseEditorWindows();
    void CascadeEditorWindows();
    // Every editor window inside the visible child area.
    void FitEditorWindows();
    // Sets the window caption to the document's caption.
    void ShowDocumentCaption();
    // Status-bar panel 3: the port.
    void ShowPortPanel();

    AppContext& Context() { return ctx_; }
    EditorRegistry& Editors() { return editors_; }
    QMdiArea* WindowArea() const { return mdiArea_; }
    QAction* Action(const QString& name) const { return actions_.value(name); }
    QAction* ToolButton(const QString& key) const { return toolButtons_.value(key); }
    TreePane* Pane() const { return pane_; }
    QTimer& TimerReNew() { return timerReNew_; }
    QTimer& TimerWrite() { return timerWrite_; }
    RadioCommands& Radio() { return *radio_; }
    Diagnostics& Diag() { return *diag_; }
    QString FileFilter() const { return fileFilter_; }

    // Commands of the menus and the toolbar.
    void FileNew();      // menu: asks first
    void ToolbarNew();   // toolbar: no question
    void FileOpen();
    // A file from outside the Open dialog (the command line, a dropped file, the
    // recent files): the unsaved-changes question, then as File > Open. When the
    // file cannot be opened, the channel window shows the document kept.
    bool OpenFileFromOutside(const QString& path);
    // File > Recent Files, newest first.
    QStringList RecentFiles() const;
    void OpenRecentFile(const QString& path);
    void FileSave();
    void FileSaveAs();
    void FileExit();
    // The system asked the program to end (SIGTERM, SIGHUP; SignalClose.h): closes
    // as File > Exit does, without the unsaved-changes question, keeping the
    // recovery copy of a modified document.
    void CloseForSignal();
    void InitialSetting();
    void CommunicationPort();
    void LanguageSetup();
    void PrintList();
    void About();
    void ToggleTreeView();
    void ToggleToolbar();
    void ToggleStatusBar();
    void EmbeddedMessage();
    void NewFromChannelPlan();  // File > New from Channel Plan...: a new untitled document from a plan
    void ImportChannels();  // File > Import Channels...: CSV into the selected group
    void ExportChannels();  // File > Export Channels...: the selected group as CSV
    // frmMainViewHelp.cpp, frmMainFind.cpp: View > Theme (applied at once, kept for the next start),
    // Help > User Guide (F1), Edit > Find (Ctrl+F) with F3 / Shift+F3.
    void ChooseTheme(ThemeChoice theme);
    void UserGuide();
    void EditFind();
    void FindNext();
    void FindPrevious();
    // Shows group (0..5) in the channel window with channel (1..60) current.
    void ShowChannel(int group, int channel);
    ChannelFinder& Finder() { return *finder_; }
    FrmFind* FindWindow() const;
    FrmUserGuide* GuideWindow() const;

    // The edit history (app/DocumentEdits.h; also reachable as Context().Edits).
    DocumentEdits& Edits() { return *edits_; }
    // Edit > Undo / Redo (Ctrl+Z; Ctrl+Shift+Z, Ctrl+Y).
    void UndoEdit();
    void RedoEdit();
    // Stores the edit still open in any editor window (a cell, a message line).
    // Every command that saves, writes, replaces or closes the document calls it first.
    void StoreOpenEdits();
    // The unsaved-changes question and its save; false when the caller must stop.
    bool SaveChangesFirst();
    // A completed read from the radio: one undo step.
    void RecordDocumentRead();

    // The main window was activated: applies a language chosen since.
    void OnActivated();

    // Handing over to another program version: asks the unsaved-changes
    // question, closes the port, then ends this process at once.
    ProgramSwitcher& Switcher() { return *switcher_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // The toolbar's own context menu would hide it behind the View menu's back.
    QMenu* createPopupMenu() override { return nullptr; }
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    // frmMainEdit.cpp: the Edit menu's row commands of the channel grid.
    void BuildRowCommandItems();
    void ApplyRowCommandCaptions();
    void BuildFindThemeAndGuide();
    void ApplyFindThemeAndGuideCaptions();
    void BuildToolbar();
    void BuildStatusBar();
    void BuildCentralArea();
    void ApplyMainCaptions();
    void UpdateWindowMenu();
    void UpdateClock();
    void OnTreeNode(const QString& key);
    void OnSplitterDragged(int dx);
    void LoadTemplateAndShow(const std::string& templateName, const QString& stepCaption = QString());
    // The document just put in place, shown as a new untitled one: one undo step.
    void ShowReplacedDocument(const QString& stepCaption);
    // frmMainHistory.cpp: the Edit menu's history items and the recovery copy.
    void BuildHistory();
    void UpdateUndoActions();
    void ShowChangedDocument(QWidget* source);
    void DocumentSaved();
    void KeepRecoveryCopy();
    void OfferRecovery();
    // Saves under DocumentPath, through Save As while untitled; false when not saved.
    bool SaveForLeaving();
    bool SaveAsDialog();
    void StorePlacement();
    // The stored placement where it still fits the screens; on a first start a
    // size that holds the channel window, centred.
    // Returns whether the stored placement was used.
    bool PlaceMainWindow(bool firstStart);
    // The primary screen's scale in percent (200 at QT_SCALE_FACTOR=2).
    int ScalePercent() const;
    bool OpenChosenFile(const QString& chosen);
    void NoteRecentFile(const QString& path);
    void UpdateRecentMenu();
    // The channel window reaching the child area's right or bottom edge follows
    // that edge when the area changes size, down to its first size.
    void FollowChildArea(const QSize& oldSize, const QSize& newSize);
    QString TemplatePath(const std::string& name) const;
    // The one place a command replaces the whole record (an import): one undo
    // step named caption.
    void ReplaceDocumentRecord(const DataFileRecord& record, const std::string& caption);

    AppContext& ctx_;
    EditorRegistry editors_;
    QMdiArea* mdiArea_ = nullptr;
    TreePane* pane_ = nullptr;
    SplitterBar* commandMove_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QMap<QString, QAction*> actions_;
    QMap<QString, QMenu*> menus_;
    QMap<QString, QAction*> toolButtons_;
    QMenu* windowMenu_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QList<QAction*> windowListActions_;
    QLabel* panels_[5] = {};
    QTimer timerReNew_;
    QTimer timerWrite_;
    QTimer clock_;
    QString fileFilter_;
    RadioCommands* radio_ = nullptr;
    Diagnostics* diag_ = nullptr;
    std::unique_ptr<platform::ProcessSwitcher> switcher_;
    bool leavingAtOnce_ = false;
    SignalClose* signalClose_ = nullptr;
    bool leavingBySignal_ = false;
    bool keepRecoveryCopy_ = false;  // a modified document left by a signal
    DocumentEdits* edits_ = nullptr;
    std::unique_ptr<platform::RecoveryFile> recovery_;
    QTimer recoveryTimer_;
    std::unique_ptr<ChannelFinder> finder_;
    QPointer<FrmFind> findWindow_;
    QPointer<FrmUserGuide> guideWindow_;
};

}  // namespace mv::gui
