#pragma once
// A prompt where nobody is asked: it keeps what it was told instead of showing
// it (the grid's checks run on imported text and their messages become
// problems; the port doctor reports why a port did not open) and answers as a
// box closed without a choice would: OK to a message, No to Yes/No and
// Yes/No/Cancel, Cancel otherwise.

#include <string>
#include <vector>

#include "core/base/UserPrompt.h"

namespace mv {

class CollectingPrompt : public UserPrompt {
public:
    std::vector<std::string> Messages;

    using UserPrompt::Ask;
    PromptAnswer Ask(const std::string& text, PromptButtons buttons, PromptIcon /*icon*/, QuestionId /*id*/) override
    {
        Messages.push_back(text);
        switch (buttons) {
        case PromptButtons::Ok: return PromptAnswer::Ok;
        case PromptButtons::YesNo:
        case PromptButtons::YesNoCancel: return PromptAnswer::No;
        case PromptButtons::OkCancel:
        case PromptButtons::RetryCancel:
        case PromptButtons::RestoreDiscard:
        case PromptButtons::ReplaceAppendMerge: return PromptAnswer::Cancel;
        }
        return PromptAnswer::Cancel;
    }
};

}  // namespace mv
