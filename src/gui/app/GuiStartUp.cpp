#include "gui/app/GuiStartUp.h"

#include <QDate>

#include "gui/app/AppTheme.h"
#include "gui/app/QtText.h"
#include "gui/app/SettingsStore.h"
#include "gui/main/frmMain.h"

namespace mv::gui {

std::unique_ptr<frmMain> StartUp(AppContext& ctx)
{
    // Numbers as text use "." from here on, before the settings are read.
    ctx.SavedSeparator = platform::ForceDotDecimalSeparator();
    const std::string today = U(QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
    mv::StartUp(ctx, ctx.Paths, platform::SystemLocaleName(), today);
    // The radio information is not part of the document; it starts with its defaults too.
    ctx.RadioInfo = NewEmbeddedInfo(ctx.Doc.ModelName);
    // The user's theme before the first window is made, so none is drawn twice.
    if (ctx.Store) ApplyTheme(ctx.Store->ReadTheme());
    auto main = std::make_unique<frmMain>(ctx);
    main->Load();
    main->show();
    if (!ctx.StartUpMessage.empty()) ctx.Prompt->Tell(ctx.StartUpMessage);
    return main;
}

}  // namespace mv::gui
