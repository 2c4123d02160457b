#include "main/RadioCommands.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/AppContext.h"
#include "dialogs/FrmProgress.h"
#include "editors/EditorWindow.h"
#include "main/frmMain.h"
#include "text/SharedTexts.h"

namespace mv::gui {

RadioCommands::RadioCommands(frmMain& main) : QObject(&main), main_(main) {}

RadioCommands::~RadioCommands() = default;

void RadioCommands::ReadFromRadio()
{
    AppContext& ctx = main_.Context();
    ctx.Prompt->Tell(texts::MsgPortFailure.In(ctx.Lang()), PromptIcon::Error);
}

void RadioCommands::WriteToRadio()
{
    for (QMdiSubWindow* sub : main_.WindowArea()->subWindowList())
        if (auto* editor = dynamic_cast<EditorWindow*>(sub->widget())) editor->CommitEdit();
    main_.TimerWrite().start();
}

void RadioCommands::TimerWrite_Timer()
{
    AppContext& ctx = main_.Context();
    ctx.Prompt->Tell(texts::MsgPortFailure.In(ctx.Lang()), PromptIcon::Error);
}

void RadioCommands::StartRadioInfoRead()
{
    AppContext& ctx = main_.Context();
    ctx.Prompt->Tell(texts::MsgPortFailure.In(ctx.Lang()), PromptIcon::Error);
}

}  // namespace mv::gui
