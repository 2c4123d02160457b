#pragma once
// The captions of the buttons many windows share, found on the window by name.

class QWidget;

namespace mv::gui {

// Command1 / Command2 := "&OK" / "&Cancel" in the language.
void SetOkCancelCaptions(QWidget* window, int languageIndex);
// CommandOK / CommandCancel := "&OK" / "&Cancel".
void SetCommandOkCancelCaptions(QWidget* window, int languageIndex);
// CommandClose / CommandHelp := "&Close" / "&Help".
void SetCloseHelpCaptions(QWidget* window, int languageIndex);

}  // namespace mv::gui
