/*
 * Maps editor window names to factories that build the window. Create looks up a name, calls the
 * factory with the context and the main window, and returns null for an unregistered name.
 */
#include "gui/editors/EditorRegistry.h"

#include "gui/app/AppContext.h"
#include "gui/channels/frmCommChInfo.h"
#include "gui/features/FrmEmbMsg.h"
#include "gui/features/FrmOptFeatures.h"
#include "gui/main/frmMain.h"

namespace mv::gui {

EditorRegistry::EditorRegistry()
{
    Register(NameChannelWindow, &frmCommChInfo::Create);
    // The options window is parented to the main window's window area, while the local-information
    // window gets no parent.
    Register(NameOptFeatures,
             [](AppContext& ctx, frmMain& main) -> QWidget* { return new FrmOptFeatures(ctx, main.WindowArea()); });
    Register(NameLocalInformation, [](AppContext& ctx, frmMain&) -> QWidget* { return new FrmEmbMsg(ctx); });
}

QWidget* EditorRegistry::Create(const QString& name, AppContext& ctx, frmMain& main) const
{
    const auto it = factories_.find(name);
    return it == factories_.end() ? nullptr : it->second(ctx, main);
}

}  // namespace mv::gui
