#pragma once
// The running program: the application state and the real seams (message
// boxes, file dialogs, settings files) around one main window.

#include <memory>

#include "gui/app/AppContext.h"
#include "gui/app/DemoRadio.h"
#include "gui/app/FileDialogs.h"
#include "gui/app/MessageBoxPrompt.h"
#include "gui/app/SettingsStore.h"

namespace mv::gui {

class frmMain;

class Application {
public:
    Application();
    ~Application();

    // StartUp; the main window is shown afterwards. With demo, a simulated radio
    // is started first and its port selected (for this run only: the settings
    // file keeps the user's port). A file given is opened once the window shows.
    void Start(bool demo, const QString& file = QString());
    AppContext& Context() { return ctx_; }
    frmMain* MainWindow() const { return main_.get(); }

private:
    AppContext ctx_;
    MessageBoxPrompt prompt_;
    QtFileDialogs dialogs_;
    std::unique_ptr<IniSettingsStore> store_;
    std::unique_ptr<DemoSettingsStore> demoStore_;
    std::unique_ptr<CodePage> codes_;
    DemoRadio demo_;
    std::unique_ptr<frmMain> main_;
};

}  // namespace mv::gui
