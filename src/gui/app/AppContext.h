#pragma once
// The application's state, owned by main() (or by a test) and handed to every
// window: the document, the settings and the version list (AppState), the last
// radio information read, where the installation keeps its files, and the seams
// to the user and the host.

#include <QMap>
#include <QStringList>

#include <functional>

#include "platform/LocaleLayer.h"
#include "core/app/InstallPaths.h"
#include "core/document/StartUp.h"
#include "core/base/UserPrompt.h"
#include "core/radio/CodePage.h"
#include "core/radio/EmbeddedInfo.h"

namespace mv::gui {

class DocumentEdits;
class FileDialogs;
class SettingsStore;

struct AppContext : AppState {
    EmbeddedInfo RadioInfo;
    InstallPaths Paths;
    // The user's decimal separator, given back when the main window unloads.
    platform::SavedDecimalSeparator SavedSeparator;

    UserPrompt* Prompt = nullptr;
    FileDialogs* Dialogs = nullptr;
    SettingsStore* Store = nullptr;
    // The edit history's entry point (app/DocumentEdits.h); set by the main window.
    DocumentEdits* Edits = nullptr;
    // Where the recovery copy is kept ($XDG_STATE_HOME/mv8273); empty keeps none.
    QString RecoveryFolder;
    const CodePage* Codes = nullptr;
    // ListSerialPorts: the serial ports as the port dialog lists them.
    std::function<QStringList()> ListPorts;
    // What the system says about its ports (adapter name, maker, serial number), by device path.
    std::function<QMap<QString, QString>()> PortDescriptions;
    // Where reads keep their backups; empty: the user's ($XDG_DATA_HOME/mv8273/backups).
    QString BackupFolder;
    // The user's own channel plans; empty: $XDG_DATA_HOME/mv8273/plans.
    QString UserPlansFolder;

    int Lang() const { return Settings.LanguageIndex; }
};

}  // namespace mv::gui
