#pragma once
// Numbers this program reads or writes as text use "." whatever the user's
// locale. The process's numeric locale is switched to the C locale while the
// program runs and given back when the main window unloads.

namespace mv::gui {

// Remembers the user's decimal separator and forces ".".
void ForceDecimalPoint();
// Gives the user's decimal separator back (RestoreDecimalSeparator).
void RestoreDecimalSeparator();
// The separator remembered by ForceDecimalPoint ("." before it ran).
char SavedDecimalSeparator();

}  // namespace mv::gui
