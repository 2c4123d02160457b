#pragma once
// The command line's answer to every question: the text goes to the error
// stream and the cautious answer is taken (No, Cancel), since nobody is there
// to ask.

#include <iosfwd>

#include "core/base/UserPrompt.h"

namespace mv::cli {

class StderrPrompt : public UserPrompt {
public:
    explicit StderrPrompt(std::ostream& err) : err_(err) {}
    PromptAnswer Ask(const std::string& text, PromptButtons buttons, PromptIcon icon, QuestionId /*id*/) override;

private:
    std::ostream& err_;
};

}  // namespace mv::cli
