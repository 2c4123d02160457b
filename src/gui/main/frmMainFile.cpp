// The main window's document commands: new, open, save, save as, exit, and the
// template loads behind them.

#include <QDir>
#include <QFileInfo>

#include "app/AppContext.h"
#include "app/FileDialogs.h"
#include "app/QtText.h"
#include "document/DocumentOps.h"
#include "main/frmMain.h"
#include "text/SharedTexts.h"

namespace mv::gui {

QString frmMain::TemplatePath(const std::string& name) const
{
    return Q(ctx_.Paths.InitFolder) + QLatin1Char('/') + Q(name);
}

void frmMain::LoadTemplateAndShow(const std::string& templateName)
{
    CloseEditorWindows();
    LoadTemplate(ctx_.Doc, U(TemplatePath(templateName)));
    ApplyMainCaptions();
    OpenEditorWindow(NameChannelWindow);
    ShowDocumentCaption();
    CascadeEditorWindows();
}

void frmMain::LoadNewDoc()
{
    LoadTemplateAndShow(NewTemplateName(ctx_.Doc));
}

void frmMain::LoadNewDoc1()
{
    LoadTemplateAndShow(StartTemplateName(ctx_.Doc));
}

void frmMain::LoadNewDoc_()
{
    timerReNew_.start();
}

void frmMain::InitialSetting()
{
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
    LoadNewDoc();
}

bool frmMain::SaveAsDialog()
{
    const QString chosen = ctx_.Dialogs->GetSaveFileName(this, Q(ctx_.Doc.DocumentPath), fileFilter_);
    if (chosen.isEmpty()) return false;
    ctx_.Doc.DocumentPath = U(QDir::toNativeSeparators(chosen));
    const bool saved = SaveDataFile(ctx_.Doc, *ctx_.Prompt, ctx_.Lang());
    ShowDocumentCaption();
    return saved;
}

bool frmMain::SaveForLeaving()
{
    // An untitled document has no file yet: the user names one rather than
    // having "new.dat" written into whatever the current folder is.
    if (ctx_.Doc.IsUntitled) return SaveAsDialog();
    const bool saved = SaveDataFile(ctx_.Doc, *ctx_.Prompt, ctx_.Lang());
    ShowDocumentCaption();
    return saved;
}

bool frmMain::SaveChangesFirst()
{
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
    CloseEditorWindows();
    const OpenContext open{ctx_.Versions, switcher_.get(), *ctx_.Prompt, ctx_.Lang()};
    if (!OpenDataFile(ctx_.Doc, U(QDir::toNativeSeparators(chosen)), open)) return;
    OpenEditorWindow(NameChannelWindow);
    ShowDocumentCaption();
    Change_Language();
    CascadeEditorWindows();
}

void frmMain::FileSave()
{
    if (ctx_.Doc.IsUntitled) {
        FileSaveAs();
        return;
    }
    const QString name = QFileInfo(Q(ctx_.Doc.DocumentPath)).fileName();
    const std::string question = '"' + U(name) + '"' + texts::MsgOverwrite.In(ctx_.Lang());
    if (ctx_.Prompt->Ask(question, PromptButtons::OkCancel, PromptIcon::Question) != PromptAnswer::Ok) return;
    SaveDataFile(ctx_.Doc, *ctx_.Prompt, ctx_.Lang());
    ShowDocumentCaption();
}

void frmMain::FileSaveAs()
{
    SaveAsDialog();
}

void frmMain::FileExit()
{
    close();
}

}  // namespace mv::gui
