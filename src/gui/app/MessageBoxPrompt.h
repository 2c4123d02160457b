#pragma once
// Everything the program asks or tells the user, shown as a message box with
// the application's title. Tests put a scripted prompt in its place.

#include <QPointer>
#include <QWidget>

#include "core/base/UserPrompt.h"

namespace mv::gui {

class MessageBoxPrompt : public UserPrompt {
public:
    // languageIndex is read at every question, so the buttons follow a language change.
    explicit MessageBoxPrompt(const int& languageIndex) : languageIndex_(languageIndex) {}
    void SetParentWindow(QWidget* parent) { parent_ = parent; }

    using UserPrompt::Ask;
    PromptAnswer Ask(const std::string& text, PromptButtons buttons, PromptIcon icon, QuestionId /*id*/) override;

private:
    const int& languageIndex_;
    QPointer<QWidget> parent_;
};

}  // namespace mv::gui
