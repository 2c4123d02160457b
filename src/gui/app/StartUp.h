#pragma once
// The process entry's steps, in order: version list, decimal point, settings,
// document defaults, then the main window.

#include <memory>

#include "app/AppContext.h"

namespace mv::gui {

class frmMain;

// The installation this program runs in: its own folder and the parent of it.
AppPaths InstalledPaths();
// 2 when the system locale is Chinese (China), else 1.
int LocaleLanguage();

// Reads "Version.ini" of the installation root into ctx.Versions.
void LoadVersionList(AppContext& ctx);
// ReadSettings: the settings file into ctx.Settings (and the start values it writes back).
void ReadSettings(AppContext& ctx, int localeLanguage);

// Runs every step and returns the shown main window.
std::unique_ptr<frmMain> StartUp(AppContext& ctx);

}  // namespace mv::gui
