#pragma once
// The start-up steps that need no window: version list, settings, the model
// and band defaults, and the reset document. The host does the rest (decimal
// separator through the platform layer, then the main window). It lives beside
// the document it starts, above app/ whose settings and version list it reads.

#include <string>
#include <string_view>

#include "core/app/InstallPaths.h"
#include "core/app/Settings.h"
#include "core/app/VersionList.h"
#include "core/document/Document.h"

namespace mv {

struct AppState {
    AppSettings Settings;
    VersionManager Versions;
    Document Doc;
    // For the user once the main window shows: why the settings file was left
    // alone (empty when it was read).
    std::string StartUpMessage;
};

// localeName: the system locale's name ("zh_CN", "de_DE", ...); today: "YYYYMMDD".
void StartUp(AppState& state, const InstallPaths& paths, std::string_view localeName, const std::string& today);

}  // namespace mv
