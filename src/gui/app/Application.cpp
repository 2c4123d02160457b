/*
 * Builds the application context and its seams, then starts the main window from them. The
 * constructor finds the install paths, opens the settings store and wires the prompt, dialogs,
 * port lists and code page into ctx_, which holds plain pointers into this object's members. Start
 * can swap in a demo settings store and a simulated radio, then runs StartUp, and only after that
 * selects the demo port and opens any file given.
 */
#include "gui/app/Application.h"

#include "platform/CodePageQt.h"
#include "platform/InstallLocator.h"
#include "platform/LogCategories.h"
#include "platform/PortList.h"
#include "platform/RecoveryFile.h"
#include "gui/app/QtText.h"
#include "gui/app/GuiStartUp.h"
#include "gui/main/frmMain.h"

namespace mv::gui {

// ctx_ is declared before prompt_, so it already exists when prompt_ is given its language index.
Application::Application() : prompt_(ctx_.Settings.LanguageIndex)
{
    ctx_.Paths = platform::DiscoverInstallPaths();
    // The user's settings file is ensured before the store is opened on it.
    platform::EnsureUserSettingsFile(ctx_.Paths);
    store_ = std::make_unique<IniSettingsStore>(ctx_.Paths.SettingsFile, QString());
    ctx_.RecoveryFolder = platform::RecoveryFolder();
    ctx_.Prompt = &prompt_;
    ctx_.Dialogs = &dialogs_;
    ctx_.Store = store_.get();
    ctx_.ListPorts = [this] {
        QStringList ports;
        // The extra ports are read from the settings file on every call, so later edits to it are
        // picked up.
        for (const std::string& port : ListSerialPorts(ConfiguredExtraPorts(ctx_.Paths.SettingsFile))) ports << Q(port);
        return ports;
    };
    ctx_.PortDescriptions = [] {
        QMap<QString, QString> descriptions;
        for (const auto& [port, text] : SerialPortDescriptions()) descriptions.insert(Q(port), Q(text));
        return descriptions;
    };
    codes_ = MakeCodePage(SystemCodePageName());
    // When MakeCodePage gives nothing for the system's code page name, Latin-1 is used instead.
    if (!codes_) codes_ = std::make_unique<Latin1CodePage>();
    ctx_.Codes = codes_.get();
}

// Members are destroyed in reverse order of declaration. So main_ goes first, while the stores,
// prompt, dialogs and code page it was handed still exist.
Application::~Application() = default;

void Application::Start(bool demo, const QString& file)
{
    QString demoPort;
    QString demoError;
    if (demo) {
        // Neither the simulator's port nor one a port search finds on it is the user's.
        demoStore_ = std::make_unique<DemoSettingsStore>(*store_);
        ctx_.Store = demoStore_.get();
        demoPort = demo_.Start(Q(ctx_.Paths.ProgramFolder), demoError);
        // The port search and the port dialog list the simulator's port too.
        if (!demoPort.isEmpty()) qputenv(ExtraPortsVariable, demoPort.toLocal8Bit());
    }
    main_ = StartUp(ctx_);
    prompt_.SetParentWindow(main_.get());
    qCInfo(lcStartUp).noquote() << "program folder" << Q(ctx_.Paths.ProgramFolder);
    qCInfo(lcStartUp).noquote() << "templates" << Q(ctx_.Paths.InitFolder) << "pictures" << Q(ctx_.Paths.PicFolder);
    qCInfo(lcStartUp).noquote() << "version list" << Q(ctx_.Paths.VersionListFile);
    qCInfo(lcSettings).noquote() << "settings file" << Q(ctx_.Paths.SettingsFile) << "language"
                                 << ctx_.Settings.LanguageIndex << "port" << Q(ctx_.Settings.PortName) << "handshaking"
                                 << ctx_.Settings.HandshakeMode << "stop bits" << ctx_.Settings.StopBits;
    if (!demoPort.isEmpty()) {
        // The demo port goes only into the running settings, after StartUp has run.
        ctx_.Settings.PortName = U(demoPort);
        main_->ShowPortPanel();
    } else if (demo) {
        qCWarning(lcStartUp).noquote() << "demo radio not started:" << demoError;
        // A failed demo start is logged and shown to the user, and the program carries on without
        // the simulated radio.
        ctx_.Prompt->Tell(U(demoError), PromptIcon::Error);
    }
    if (!file.isEmpty()) main_->OpenFileFromOutside(file);
}

}  // namespace mv::gui
