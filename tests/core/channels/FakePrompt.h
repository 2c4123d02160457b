#pragma once
// A prompt that records every message and answers from a script.

#include <string>
#include <vector>

#include "core/base/UserPrompt.h"

namespace mv::test {

struct ShownMessage {
    std::string Text;
    PromptButtons Buttons;
    PromptIcon Icon;
};

class FakePrompt : public UserPrompt {
public:
    std::vector<ShownMessage> Messages;
    PromptAnswer Answer = PromptAnswer::Ok;

    PromptAnswer Ask(const std::string& text, PromptButtons buttons, PromptIcon icon, QuestionId /*id*/) override
    {
        Messages.push_back({text, buttons, icon});
        return Answer;
    }
};

}  // namespace mv::test
