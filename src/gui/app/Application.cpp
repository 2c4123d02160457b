#include "app/Application.h"

#include "CodePageQt.h"
#include "InstallLocator.h"
#include "PortList.h"
#include "RecoveryFile.h"
#include "app/QtText.h"
#include "app/GuiStartUp.h"
#include "main/frmMain.h"

namespace mv::gui {

Application::Application() : prompt_(ctx_.Settings.LanguageIndex)
{
    ctx_.Paths = platform::DiscoverInstallPaths();
    platform::EnsureUserSettingsFile(ctx_.Paths);
    store_ = std::make_unique<IniSettingsStore>(ctx_.Paths.SettingsFile, QString());
    ctx_.RecoveryFolder = platform::RecoveryFolder();
    ctx_.Prompt = &prompt_;
    ctx_.Dialogs = &dialogs_;
    ctx_.Store = store_.get();
    ctx_.ListPorts = [this] {
        QStringList ports;
        for (const std::string& port : ListSerialPorts(ConfiguredExtraPorts(ctx_.Paths.SettingsFile))) ports << Q(port);
        return ports;
    };
    codes_ = MakeCodePage(SystemCodePageName());
    if (!codes_) codes_ = std::make_unique<Latin1CodePage>();
    ctx_.Codes = codes_.get();
}

Application::~Application() = default;

void Application::Start(bool demo)
{
    QString demoPort;
    QString demoError;
    if (demo) {
        demoPort = demo_.Start(Q(ctx_.Paths.ProgramFolder), demoError);
        // The port search and the port dialog list the simulator's port too.
        if (!demoPort.isEmpty()) qputenv(ExtraPortsVariable, demoPort.toLocal8Bit());
    }
    main_ = StartUp(ctx_);
    prompt_.SetParentWindow(main_.get());
    if (!demoPort.isEmpty()) {
        ctx_.Settings.PortName = U(demoPort);
        main_->ShowPortPanel();
    } else if (demo) {
        ctx_.Prompt->Tell(U(demoError), PromptIcon::Error);
    }
}

}  // namespace mv::gui
