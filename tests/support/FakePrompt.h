#pragma once
// The scripted user of every test: records each message and question, gives the
// scripted answers in order and, when they run out, the answer of a box closed
// without a choice (OK for a message, No for Yes/No, Cancel otherwise) or, when
// told to accept, its first button.

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/base/UserPrompt.h"

namespace mv::test {

class FakePrompt : public UserPrompt {
public:
    struct Shown {
        std::string Text;
        PromptButtons Buttons;
        PromptIcon Icon;
        QuestionId Id;
    };
    enum class Unscripted { Close, Accept };

    std::vector<Shown> Messages;
    std::deque<PromptAnswer> Answers;
    Unscripted WhenUnscripted = Unscripted::Close;
    // Runs while a message is shown (a test can act "during" a modal box).
    std::function<void()> DuringAsk;

    using UserPrompt::Ask;
    PromptAnswer Ask(const std::string& text, PromptButtons buttons, PromptIcon icon, QuestionId id) override
    {
        Messages.push_back({text, buttons, icon, id});
        if (DuringAsk) DuringAsk();
        if (!Answers.empty()) {
            const PromptAnswer a = Answers.front();
            Answers.pop_front();
            return a;
        }
        return WhenUnscripted == Unscripted::Accept ? FirstButton(buttons) : Closed(buttons);
    }
    void Then(PromptAnswer a) { Answers.push_back(a); }

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> t;
        for (const auto& m : Messages) t.push_back(m.Text);
        return t;
    }
    bool AskedText(const std::string& text) const
    {
        return std::any_of(Messages.begin(), Messages.end(), [&](const Shown& m) { return m.Text == text; });
    }

    static PromptAnswer Closed(PromptButtons buttons)
    {
        return buttons == PromptButtons::Ok ? PromptAnswer::Ok
               : buttons == PromptButtons::YesNo ? PromptAnswer::No
                                                 : PromptAnswer::Cancel;
    }
    static PromptAnswer FirstButton(PromptButtons buttons)
    {
        switch (buttons) {
        case PromptButtons::Ok:
        case PromptButtons::OkCancel: return PromptAnswer::Ok;
        case PromptButtons::RetryCancel: return PromptAnswer::Retry;
        case PromptButtons::YesNo:
        case PromptButtons::YesNoCancel:
        case PromptButtons::RestoreDiscard:
        case PromptButtons::ReplaceAppendMerge: return PromptAnswer::Yes;
        }
        return PromptAnswer::Ok;
    }
};

}  // namespace mv::test
