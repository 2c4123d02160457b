#pragma once
// The application's state, owned by main() (or by a test) and handed to every
// window: the live document, the program-wide settings, the version list, the
// last radio information read, and the seams to the user and the host.

#include <QString>
#include <QStringList>

#include <functional>

#include "app/Settings.h"
#include "app/UserPrompt.h"
#include "app/VersionList.h"
#include "document/Document.h"
#include "radio/CodePage.h"
#include "radio/EmbeddedInfo.h"

namespace mv::gui {

class FileDialogs;
class SettingsStore;

struct AppPaths {
    QString ProgramDir;        // the version folder: the program, Init/, PIC/
    QString InstallationRoot;  // Version.ini, language/mysetup.ini
};

struct AppContext {
    Document Doc;
    AppSettings Settings;
    VersionManager Versions;
    EmbeddedInfo RadioInfo;
    AppPaths Paths;

    UserPrompt* Prompt = nullptr;
    FileDialogs* Dialogs = nullptr;
    SettingsStore* Store = nullptr;
    const CodePage* Codes = nullptr;
    // ListSerialPorts: the serial ports as the port dialog lists them.
    std::function<QStringList()> ListPorts;

    int Lang() const { return Settings.LanguageIndex; }
};

}  // namespace mv::gui
