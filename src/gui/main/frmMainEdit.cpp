// The main window's Edit menu items of the channel grid's row commands: each
// goes to the channel window when it is the active window, and is disabled
// otherwise. The keys shown beside them are handled by the grid itself, so
// they never reach other windows' text boxes.

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include "gui/app/AppContext.h"
#include "gui/app/QtText.h"
#include "gui/channels/RowCommands.h"
#include "gui/channels/ChannelRowController.h"
#include "gui/channels/frmCommChInfo.h"
#include "gui/main/frmMain.h"
#include "core/text/ChannelOpsTexts.h"

namespace mv::gui {

namespace {

frmCommChInfo* ActiveChannelWindow(QMdiArea* area)
{
    QMdiSubWindow* sub = area->activeSubWindow();
    return sub ? qobject_cast<frmCommChInfo*>(sub->widget()) : nullptr;
}

}  // namespace

void frmMain::BuildRowCommandItems()
{
    for (const RowCommandSpec& spec : RowCommandSpecs()) {
        QAction* a = actions_.value(QString::fromLatin1(spec.Name));
        if (!a) continue;
        if (spec.Key.key() != Qt::Key_unknown) {
            a->setShortcut(QKeySequence(spec.Key));
            a->setShortcutContext(Qt::WidgetShortcut);
        }
        const RowCommand command = spec.Command;
        connect(a, &QAction::triggered, this, [this, command] {
            if (frmCommChInfo* grid = ActiveChannelWindow(mdiArea_)) grid->Rows().Run(command);
        });
    }
    QMenu* edit = menus_.value(QStringLiteral("mnuEdit"));
    connect(edit, &QMenu::aboutToShow, this, [this] {
        frmCommChInfo* grid = ActiveChannelWindow(mdiArea_);
        for (const RowCommandSpec& spec : RowCommandSpecs())
            if (QAction* a = actions_.value(QString::fromLatin1(spec.Name)))
                a->setEnabled(grid != nullptr && grid->Rows().Enabled(spec.Command));
    });
}

void frmMain::ApplyRowCommandCaptions()
{
    for (const auto& caption : texts::RowMenuCaptions)
        if (QAction* a = actions_.value(Q(caption.Name))) a->setText(Q(caption.Text, ctx_.Lang()));
}

}  // namespace mv::gui
