#include "app/Application.h"

#include "app/StartUp.h"
#include "main/frmMain.h"

namespace mv::gui {

Application::Application() : prompt_(ctx_.Settings.LanguageIndex)
{
    ctx_.Paths = InstalledPaths();
    store_ = std::make_unique<IniSettingsStore>(ctx_.Paths.InstallationRoot + QStringLiteral("/language/mysetup.ini"),
                                                QString());
    ctx_.Prompt = &prompt_;
    ctx_.Dialogs = &dialogs_;
    ctx_.Store = store_.get();
}

Application::~Application() = default;

void Application::Start()
{
    main_ = StartUp(ctx_);
    prompt_.SetParentWindow(main_.get());
}

}  // namespace mv::gui
