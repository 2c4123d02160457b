// The main window's document commands: new, open, save, save as, exit, and the
// template loads behind them.

#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "gui/app/AppContext.h"
#include "gui/app/DocumentEdits.h"
#include "gui/app/FileDialogs.h"
#include "gui/app/QtText.h"
#include "core/app/RecentFiles.h"
#include "gui/app/SettingsStore.h"
#include "core/document/DocumentOps.h"
#include "gui/editors/EditorWindow.h"
#include "gui/main/frmMain.h"
#include "core/text/HistoryTexts.h"
#include "core/text/MainTexts.h"
#include "core/text/SharedTexts.h"

namespace mv::gui {

QString frmMain::TemplatePath(const std::string& name) const
{
    return Q(ctx_.Paths.InitFolder) + QLatin1Char('/') + Q(name);
}

void frmMain::LoadTemplateAndShow(const std::string& templateName, const QString& stepCaption)
{
    StoreOpenEdits();
    CloseEditorWindows();
    LoadTemplate(ctx_.Doc, U(TemplatePath(templateName)));
    // A template is no file of the user's: Save must ask for a name rather than
    // overwrite the file the previous document came from.
    ctx_.Doc.DocumentPath = UntitledName;
    ctx_.Doc.IsUntitled = true;
    ShowReplacedDocument(stepCaption);
}

void frmMain::ShowReplacedDocument(const QString& stepCaption)
{
    ApplyMainCaptions();
    OpenEditorWindow(NameChannelWindow);
    ShowDocumentCaption();
    CascadeEditorWindows();
    // The whole replacement is one step: Undo brings back the previous document and its title.
    edits_->RecordNewDocument(stepCaption);
}

void frmMain::LoadNewDoc()
{
    LoadTemplateAndShow(NewTemplateName(ctx_.Doc), Q(texts::PlainCaption(texts::MenuCaptionOf("mnuFileNew")[ctx_.Lang()])));
}

void frmMain::LoadNewDoc1()
{
    LoadTemplateAndShow(StartTemplateName(ctx_.Doc),
                        Q(texts::PlainCaption(texts::MenuCaptionOf("MnuInitial")[ctx_.Lang()])));
}

void frmMain::LoadNewDoc_()
{
    timerReNew_.start();
}

void frmMain::InitialSetting()
{
    if (!SaveChangesFirst()) return;
    LoadNewDoc1();
}

void frmMain::FileNew()
{
    if (ctx_.Prompt->Ask(texts::MsgClearDocument.In(ctx_.Lang()), PromptButtons::OkCancel, PromptIcon::Warning) ==
        PromptAnswer::Ok)
        LoadNewDoc();
}

void frmMain::ToolbarNew()
{
    if (!SaveChangesFirst()) return;
    LoadNewDoc();
}

bool frmMain::SaveAsDialog()
{
    const QString chosen = ctx_.Dialogs->GetSaveFileName(this, Q(ctx_.Doc.DocumentPath), fileFilter_);
    if (chosen.isEmpty()) return false;
    const std::string previousPath = ctx_.Doc.DocumentPath;
    ctx_.Doc.DocumentPath = U(QDir::toNativeSeparators(chosen));
    const bool saved = SaveDataFile(ctx_.Doc, *ctx_.Prompt, ctx_.Lang());
    // A failed save leaves the document named as it was, not after a file that was never written.
    if (saved) {
        DocumentSaved();
        NoteRecentFile(chosen);
    } else {
        ctx_.Doc.DocumentPath = previousPath;
    }
    ShowDocumentCaption();
    return saved;
}

bool frmMain::SaveForLeaving()
{
    // An untitled document has no file yet: the user names one rather than
    // having "new.dat" written into whatever the current folder is.
    if (ctx_.Doc.IsUntitled) return SaveAsDialog();
    const bool saved = SaveDataFile(ctx_.Doc, *ctx_.Prompt, ctx_.Lang());
    if (saved) {
        DocumentSaved();
        NoteRecentFile(Q(ctx_.Doc.DocumentPath));
    }
    ShowDocumentCaption();
    return saved;
}

bool frmMain::SaveChangesFirst()
{
    // An edit still open in an editor window is a change like any other.
    StoreOpenEdits();
    if (!IsDocumentModified(ctx_.Doc)) return true;
    switch (ctx_.Prompt->Ask(texts::MsgUnsavedChanges.In(ctx_.Lang()), PromptButtons::YesNoCancel,
                             PromptIcon::Warning)) {
    case PromptAnswer::Yes: return SaveForLeaving();
    case PromptAnswer::No: return true;
    default: return false;
    }
}

void frmMain::FileOpen()
{
    if (!SaveChangesFirst()) return;
    const QString chosen = ctx_.Dialogs->GetOpenFileName(this, fileFilter_);
    if (chosen.isEmpty()) return;
    OpenChosenFile(chosen);
}

bool frmMain::OpenChosenFile(const QString& chosen)
{
    // Opened beside the live document: a file that is refused leaves the
    // document and its windows as they were.
    Document opened = ctx_.Doc;
    const OpenContext open{ctx_.Versions, switcher_.get(), *ctx_.Prompt, ctx_.Lang()};
    if (!OpenDataFile(opened, U(QDir::toNativeSeparators(chosen)), open)) return false;
    CloseEditorWindows();
    ctx_.Doc = std::move(opened);
    NoteRecentFile(chosen);
    OpenEditorWindow(NameChannelWindow);
    ShowDocumentCaption();
    Change_Language();
    CascadeEditorWindows();
    edits_->RecordNewDocument(Q(texts::PlainCaption(texts::MenuCaptionOf("mnuFileOpen")[ctx_.Lang()])));
    return true;
}

bool frmMain::OpenFileFromOutside(const QString& path)
{
    if (!SaveChangesFirst()) return false;
    // On failure the message was given and the document and its windows are as they were.
    return OpenChosenFile(QFileInfo(path).absoluteFilePath());
}

QStringList frmMain::RecentFiles() const
{
    return ctx_.Store->ReadRecentFiles();
}

void frmMain::NoteRecentFile(const QString& path)
{
    std::vector<std::string> list;
    for (const QString& f : RecentFiles()) list.push_back(U(f));
    QStringList out;
    for (const std::string& f : AddRecentFile(list, U(QFileInfo(path).absoluteFilePath()))) out << Q(f);
    ctx_.Store->WriteRecentFiles(out);
}

void frmMain::OpenRecentFile(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        std::vector<std::string> list;
        for (const QString& f : RecentFiles()) list.push_back(U(f));
        QStringList out;
        for (const std::string& f : RemoveRecentFile(list, U(path))) out << Q(f);
        ctx_.Store->WriteRecentFiles(out);
        ctx_.Prompt->Tell(U(Q(texts::MsgRecentFileMissing, ctx_.Lang()).arg(path)), PromptIcon::Warning);
        return;
    }
    OpenFileFromOutside(path);
}

void frmMain::FileSave()
{
    StoreOpenEdits();
    if (ctx_.Doc.IsUntitled) {
        FileSaveAs();
        return;
    }
    const QString name = QFileInfo(Q(ctx_.Doc.DocumentPath)).fileName();
    const std::string question = '"' + U(name) + '"' + texts::MsgOverwrite.In(ctx_.Lang());
    if (ctx_.Prompt->Ask(question, PromptButtons::OkCancel, PromptIcon::Question) != PromptAnswer::Ok) return;
    if (SaveDataFile(ctx_.Doc, *ctx_.Prompt, ctx_.Lang())) {
        DocumentSaved();
        NoteRecentFile(Q(ctx_.Doc.DocumentPath));
    }
    ShowDocumentCaption();
}

void frmMain::FileSaveAs()
{
    StoreOpenEdits();
    SaveAsDialog();
}

void frmMain::FileExit()
{
    close();
}

}  // namespace mv::gui
