#pragma once
// Start-up as the desktop program runs it, before its main window exists.

#include "platform/LocaleLayer.h"
#include "core/document/StartUp.h"

namespace mv::platform {

struct StartedApplication {
    InstallPaths Paths;
    SavedDecimalSeparator Separator;  // give back to RestoreDecimalSeparator on exit
};

// Finds the installation, creates the user's settings file on a first start in
// the system layout, records the decimal separator and switches the C library
// to ".", then runs core's StartUp with the system locale and today's date.
// Call it after the QApplication exists.
StartedApplication StartApplication(AppState& state);
// The same for a given program folder (tests, tools).
StartedApplication StartApplicationIn(AppState& state, const std::string& programFolder);

}  // namespace mv::platform
