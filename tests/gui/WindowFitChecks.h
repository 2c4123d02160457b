#pragma once
// Every window of the program opened on the screen
// the test program set up, each checked to fit: the main window inside the
// screen, its editor windows inside the child area, each dialog inside the
// screen, and every button of each inside what can be seen of it.

#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>

#include <functional>
#include <memory>
#include <string>

#include "gui/MainFixture.h"
#include "gui/dialogs/FrmAbout2.h"
#include "gui/dialogs/FrmCheckConnection.h"
#include "gui/dialogs/FrmComSet.h"
#include "gui/dialogs/FrmCompare.h"
#include "gui/dialogs/FrmEMG.h"
#include "gui/dialogs/FrmPrintList.h"
#include "gui/dialogs/FrmProgress.h"
#include "gui/dialogs/FrmRestoreBackup.h"
#include "gui/dialogs/FrmSetLanguage.h"
#include "gui/dialogs/frmAbout.h"
#include "gui/main/Diagnostics.h"
#include "gui/main/frmMain.h"

namespace mv::gui::test {

inline QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// The visible buttons of w that do not lie wholly inside `visible` (global coordinates).
inline std::string ButtonsOutside(QWidget* w, const QRect& visible)
{
    std::string outside;
    for (QPushButton* b : w->findChildren<QPushButton*>()) {
        if (!b->isVisibleTo(w)) continue;
        const QRect global(b->mapToGlobal(QPoint(0, 0)), b->size());
        if (!visible.contains(global)) outside += " " + b->objectName().toStdString();
    }
    return outside;
}

// A started main window with its channel window, Option Features and Local
// Information open (as a first start places them): the window inside the
// screen, each editor and its buttons inside the visible child area.
inline void ExpectEditorsFit(frmMain& main)
{
    EXPECT_TRUE(Available().contains(main.frameGeometry()))
        << main.frameGeometry().width() << "x" << main.frameGeometry().height();
    QWidget* viewport = main.WindowArea()->viewport();
    const QRect area(viewport->mapToGlobal(QPoint(0, 0)), viewport->size());
    for (const QString& name : {NameChannelWindow, NameOptFeatures, NameLocalInformation}) {
        main.OpenEditorWindow(name);
        for (QMdiSubWindow* sub : main.WindowArea()->subWindowList()) {
            if (sub->widget()->objectName() != name) continue;
            const QRect inArea(sub->mapToGlobal(QPoint(0, 0)), sub->size());
            EXPECT_TRUE(area.contains(inArea)) << name.toStdString();
            EXPECT_EQ(ButtonsOutside(sub, area), "") << name.toStdString();
        }
    }
}

// One dialog shown over the main window: inside the screen, its buttons too.
inline void ExpectDialogFits(QDialog& dialog, const char* what)
{
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog)) << what;
    const QRect screen = Available();
    EXPECT_TRUE(screen.contains(dialog.frameGeometry())) << what << " " << dialog.width() << "x" << dialog.height();
    const QRect inside(dialog.mapToGlobal(QPoint(0, 0)), dialog.size());
    EXPECT_EQ(ButtonsOutside(&dialog, inside.intersected(screen)), "") << what;
    dialog.hide();
}

// Every dialog of the program in the context's language.
inline void ExpectDialogsFit(AppContext& ctx, frmMain& main)
{
    const auto each = [&](auto&& dialog, const char* what) { ExpectDialogFits(dialog, what); };
    each(FrmComSet(ctx, &main), "port");
    each(FrmSetLanguage(ctx, &main), "language");
    each(FrmPrintList(ctx, &main), "print list");
    if (ctx.Lang() == 1)
        each(FrmAbout2(&main), "about");
    else
        each(frmAbout(ctx, &main), "about");
    each(FrmEMG(ctx, &main), "radio information");
    each(FrmProgress(1, ctx.Lang(), nullptr, &main), "progress");
    each(FrmCheckConnection(ctx, &main.Diag().Trace(), &main), "check connection");
    std::vector<DocumentChange> changes;
    for (int ch = 1; ch <= 40; ++ch)
        changes.push_back({ChangeKind::Channel, 0, ch, "RX Frequency", "28.125000", "28.135000"});
    each(FrmCompare(changes, ctx.Lang(), &main), "compare");
    each(FrmRestoreBackup({}, ctx.Lang(), &main), "restore backup");
}

}  // namespace mv::gui::test
