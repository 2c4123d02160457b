#pragma once
// A user prompt that keeps what it was told instead of showing it, so the
// grid's checks can run on imported text and their messages become problems.

#include <string>
#include <vector>

#include "core/base/UserPrompt.h"

namespace mv {

class CollectingPrompt : public UserPrompt {
public:
    std::vector<std::string> Messages;
    PromptAnswer Ask(const std::string& text, PromptButtons buttons, PromptIcon /*icon*/, QuestionId /*id*/) override
    {
        Messages.push_back(text);
        return buttons == PromptButtons::YesNo || buttons == PromptButtons::YesNoCancel ? PromptAnswer::No
                                                                                         : PromptAnswer::Ok;
    }
};

}  // namespace mv
