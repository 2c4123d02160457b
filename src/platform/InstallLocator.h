#pragma once
// Finds the installation the running program belongs to.

#include <string>

#include "core/app/InstallPaths.h"

namespace mv::platform {

// The folder and file name of the running program.
std::string RunningProgramFolder();
std::string RunningProgramFileName();

// The user's config folder: $XDG_CONFIG_HOME, else $HOME/.config.
std::string UserConfigHome();
// The user's data folder: $XDG_DATA_HOME, else $HOME/.local/share.
std::string UserDataHome();
// The user's own channel plans: <data>/mv8273/plans.
std::string UserPlansFolder();

// The layout around programFolder: side by side when it holds "Init/", else the
// system layout (see app/InstallPaths.h).
InstallPaths DiscoverInstallPathsFor(const std::string& programFolder);
InstallPaths DiscoverInstallPaths();

// In the system layout, creates the user's settings file from the shipped copy
// when it does not exist yet (the folder too). True when the file exists afterwards.
bool EnsureUserSettingsFile(const InstallPaths& paths);

}  // namespace mv::platform
