#pragma once
// Everything the system asks or tells the user goes through this interface:
// the GUI answers with a message box, the command line with non-interactive
// defaults, tests with a scripted fake. Core never blocks on a real dialog.

#include <string>

namespace mv {

// RestoreDiscard: "Restore" answers Yes, "Discard" No.
// ReplaceAppendMerge (how imported rows go into a group): "Replace" answers
// Yes, "Append" No, "Merge" Retry, closing the box Cancel.
enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, RestoreDiscard, ReplaceAppendMerge };
enum class PromptIcon { None, Warning, Question, Error, Information };
enum class PromptAnswer { Ok, Cancel, Yes, No, Retry };

// What a question asks, so that an answer that nobody types (the command line,
// a script) is chosen by what is asked and never by the wording, which
// changes with the language.
enum class QuestionId {
    None,           // a message, or a question nobody answers unattended
    ReadQuestion,   // start reading the radio?
    WriteQuestion,  // start writing the radio?
    LinkRetry,      // the radio did not answer: try again?
};

class UserPrompt {
public:
    virtual ~UserPrompt() = default;
    // Shows text (UTF-8) with the given buttons and icon and returns the answer;
    // id says what is asked.
    virtual PromptAnswer Ask(const std::string& text, PromptButtons buttons, PromptIcon icon, QuestionId id) = 0;
    PromptAnswer Ask(const std::string& text, PromptButtons buttons, PromptIcon icon)
    {
        return Ask(text, buttons, icon, QuestionId::None);
    }
    // A message with only an OK button.
    void Tell(const std::string& text, PromptIcon icon = PromptIcon::None)
    {
        Ask(text, PromptButtons::Ok, icon, QuestionId::None);
    }
};

}  // namespace mv
