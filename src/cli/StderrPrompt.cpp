/*
 * Answers questions without waiting for input. The text goes to the error stream with each CR LF
 * pair reduced to LF. A lone Ok button is answered Ok; every other set of buttons gets No or
 * Cancel, and the choice is noted on the stream.
 */
#include "cli/StderrPrompt.h"

#include <ostream>

namespace mv::cli {

PromptAnswer StderrPrompt::Ask(const std::string& text, PromptButtons buttons, PromptIcon /*icon*/, QuestionId /*id*/)
{
    // Message boxes use CR LF between lines; a terminal wants LF.
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only the CR of a CR LF pair is dropped; a lone CR stays.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        shown += text[i];
    }
    err_ << shown << '\n';
    switch (buttons) {
    case PromptButtons::Ok:
        return PromptAnswer::Ok;
    case PromptButtons::YesNo:
    case PromptButtons::RestoreDiscard:
        err_ << "(answered No: not an interactive run)\n";
        return PromptAnswer::No;
    case PromptButtons::OkCancel:
    case PromptButtons::YesNoCancel:
    case PromptButtons::RetryCancel:
        err_ << "(answered Cancel: not an interactive run)\n";
        return PromptAnswer::Cancel;
    }
    return PromptAnswer::Cancel;
}

}  // namespace mv::cli
