#include "core/document/StartUp.h"

#include "core/document/DocumentOps.h"

namespace mv {

void StartUp(AppState& state, const InstallPaths& paths, std::string_view localeName, const std::string& today)
{
    state.Versions.LoadVersionList(paths.VersionListFile);
    state.StartUpMessage = ReadSettings(state.Settings, paths.SettingsFile, localeName);
    Document& doc = state.Doc;
    SetStartModel(doc);
    // The main window loads the start template when it opens (see StartDocument).
    ResetDocument(doc, paths.InitFolder, today);
}

}  // namespace mv
