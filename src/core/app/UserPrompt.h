#pragma once
// Everything the system asks or tells the user goes through this interface:
// the GUI answers with a message box, the command line with non-interactive
// defaults, tests with a scripted fake. Core never blocks on a real dialog.

#include <string>

namespace mv {

// RestoreDiscard: "Restore" answers Yes, "Discard" No.
enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, RestoreDiscard };
enum class PromptIcon { None, Warning, Question, Error, Information };
enum class PromptAnswer { Ok, Cancel, Yes, No, Retry };

class UserPrompt {
public:
    virtual ~UserPrompt() = default;
    // Shows text (UTF-8) with the given buttons and icon and returns the answer.
    virtual PromptAnswer Ask(const std::string& text, PromptButtons buttons, PromptIcon icon) = 0;
    // A message with only an OK button.
    void Tell(const std::string& text, PromptIcon icon = PromptIcon::None)
    {
        Ask(text, PromptButtons::Ok, icon);
    }
};

}  // namespace mv
