/*
 * Loads the version list and the settings, keeping any settings message for the caller. It then
 * stamps the document with this program's model, band and data version and resets it from the Init
 * templates.
 */
#include "app/StartUp.h"

#include "document/DocumentOps.h"

namespace mv {

void StartUp(AppState& state, const InstallPaths& paths, std::string_view localeName, const std::string& today)
{
    state.Versions.LoadVersionList(paths.VersionListFile);
    state.StartUpMessage = ReadSettings(state.Settings, paths.SettingsFile, localeName);
    Document& doc = state.Doc;
    doc.ModelName = OwnModelCode;
    doc.ModelCode = OwnModelCode;
    doc.BandText = Band0Text;
    doc.DataVersion = ProgramDataVersion;
    SetBandLimits(doc);
    ResetDocument(doc, paths.InitFolder, today);
}

}  // namespace mv
