// The main window's child windows and dialogs.

#include <QMdiArea>
#include <QMdiSubWindow>

#include "gui/app/AppContext.h"
#include "gui/app/WindowFitting.h"
#include "gui/dialogs/FrmAbout2.h"
#include "gui/dialogs/FrmComSet.h"
#include "gui/dialogs/FrmPrintList.h"
#include "gui/dialogs/FrmSetLanguage.h"
#include "gui/dialogs/frmAbout.h"
#include "gui/main/RadioCommands.h"
#include "gui/main/frmMain.h"

namespace mv::gui {

void frmMain::OpenEditorWindow(const QString& name)
{
    for (QMdiSubWindow* sub : mdiArea_->subWindowList()) {
        if (sub->widget() && sub->widget()->objectName() == name) {
            mdiArea_->setActiveSubWindow(sub);
            sub->widget()->setFocus();
            return;
        }
    }
    QWidget* editor = editors_.Create(name, ctx_, *this);
    if (!editor) return;
    QMdiSubWindow* sub = mdiArea_->addSubWindow(editor);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowIcon(windowIcon());
    editor->show();
    CascadeEditorWindows();
}

void frmMain::CloseEditorWindows()
{
    // Taken out of the area at once, so a window opened right after is a new one.
    for (QMdiSubWindow* sub : mdiArea_->subWindowList()) {
        sub->close();
        if (mdiArea_->subWindowList().contains(sub)) {
            mdiArea_->removeSubWindow(sub);
            sub->deleteLater();
        }
    }
}

void frmMain::CascadeEditorWindows()
{
    mdiArea_->cascadeSubWindows();
    FitEditorWindows();
}

void frmMain::FitEditorWindows()
{
    // Every window keeps inside the visible area and scrolls its own controls
    // (the channel window its grid), after the channel window has followed
    // the area's size (FollowChildArea).
    for (QMdiSubWindow* sub : mdiArea_->subWindowList())
        if (sub->widget() && !sub->isMaximized() && !sub->isMinimized()) FitInArea(sub, mdiArea_);
}

void frmMain::OnTreeNode(const QString& key)
{
    if (key == QLatin1String("N1"))
        OpenEditorWindow(NameChannelWindow);
    else if (key == QLatin1String("N2"))
        OpenEditorWindow(NameOptFeatures);
    else if (key == QLatin1String("N8"))
        OpenEditorWindow(NameLocalInformation);
    else if (key == QLatin1String("N9"))
        EmbeddedMessage();
}

void frmMain::EmbeddedMessage()
{
    ReadRMGDataFromRadio();
}

void frmMain::ReadRMGDataFromRadio()
{
    radio_->StartRadioInfoRead();
}

void frmMain::CommunicationPort()
{
    FrmComSet dialog(ctx_, this);
    dialog.exec();
    ShowPortPanel();
}

void frmMain::LanguageSetup()
{
    FrmSetLanguage dialog(ctx_, this);
    dialog.exec();
    // The new language applies when the main window is active again; it may
    // already be, when the activation came before the dialog returned.
    if (isActiveWindow()) OnActivated();
}

void frmMain::PrintList()
{
    FrmPrintList dialog(ctx_, this);
    dialog.exec();
}

void frmMain::About()
{
    if (ctx_.Lang() == 1) {
        FrmAbout2 dialog(this);
        dialog.exec();
    } else {
        frmAbout dialog(ctx_, this);
        dialog.exec();
    }
}

}  // namespace mv::gui
