/*
 * Fills the result in the order the steps depend on one another: the paths are found first because
 * the settings file and core's StartUp both need them. StartApplication only supplies the running
 * program's folder.
 */
#include "platform/AppStartUp.h"

#include "platform/InstallLocator.h"
#include "core/document/DateStamp.h"

namespace mv::platform {

StartedApplication StartApplicationIn(AppState& state, const std::string& programFolder)
{
    StartedApplication started;
    started.Paths = DiscoverInstallPathsFor(programFolder);
    EnsureUserSettingsFile(started.Paths);
    started.Separator = ForceDotDecimalSeparator();
    StartUp(state, started.Paths, SystemLocaleName(), TodayStamp());
    return started;
}

StartedApplication StartApplication(AppState& state) { return StartApplicationIn(state, RunningProgramFolder()); }

}  // namespace mv::platform
