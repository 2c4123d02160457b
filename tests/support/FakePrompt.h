#pragma once
// A scripted user: records every message and gives the next scripted answer
// (or the first button's cautious default when the script is empty).

#include <deque>
#include <string>
#include <vector>

#include "core/base/UserPrompt.h"

namespace mv::test {

class FakePrompt : public UserPrompt {
public:
    struct Shown {
        std::string Text;
        PromptButtons Buttons;
    };
    std::vector<Shown> Messages;
    std::deque<PromptAnswer> Answers;

    PromptAnswer Ask(const std::string& text, PromptButtons buttons, PromptIcon /*icon*/, QuestionId /*id*/) override
    {
        Messages.push_back({text, buttons});
        if (!Answers.empty()) {
            const PromptAnswer a = Answers.front();
            Answers.pop_front();
            return a;
        }
        return buttons == PromptButtons::Ok ? PromptAnswer::Ok
               : buttons == PromptButtons::YesNo ? PromptAnswer::No
                                                 : PromptAnswer::Cancel;
    }

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> t;
        for (const auto& m : Messages) t.push_back(m.Text);
        return t;
    }
};

}  // namespace mv::test
