#pragma once
// The process entry's steps, in order: version list, decimal point, settings,
// document defaults, then the main window.

#include <memory>

#include "gui/app/AppContext.h"

namespace mv::gui {

class frmMain;

// Runs every step and returns the shown main window.
std::unique_ptr<frmMain> StartUp(AppContext& ctx);

}  // namespace mv::gui
