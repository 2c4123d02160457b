/*
 * Gives a window's shared buttons their captions in the chosen language. Each public function
 * names two buttons and their text tables, and SetCaption looks each button up among the window's
 * children by object name.
 */
#include "gui/app/ButtonCaptions.h"

#include <QAbstractButton>
#include <QWidget>

#include "gui/app/QtText.h"
#include "core/text/SharedTexts.h"

namespace mv::gui {

namespace {

void SetCaption(QWidget* window, const char* name, const TextTable& text, int languageIndex)
{
    // A window without a button of that name is left as it is, so a pair may be applied to a
    // window that has only one of its buttons.
    if (auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(name)))
        button->setText(Q(text, languageIndex));
}

}  // namespace

void SetOkCancelCaptions(QWidget* window, int languageIndex)
{
    SetCaption(window, "Command1", texts::CapOk, languageIndex);
    SetCaption(window, "Command2", texts::CapCancel, languageIndex);
}

void SetCommandOkCancelCaptions(QWidget* window, int languageIndex)
{
    SetCaption(window, "CommandOK", texts::CapOk, languageIndex);
    SetCaption(window, "CommandCancel", texts::CapCancel, languageIndex);
}

void SetCloseHelpCaptions(QWidget* window, int languageIndex)
{
    SetCaption(window, "CommandClose", texts::CapClose, languageIndex);
    SetCaption(window, "CommandHelp", texts::CapHelp, languageIndex);
}

}  // namespace mv::gui
