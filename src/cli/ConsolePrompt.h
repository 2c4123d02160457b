#pragma once
// The command line's answer to the system's questions, chosen by what is asked
// (QuestionId), never by the wording: nobody is there to ask.
// - The command's own "start reading / writing the radio?" is answered OK: the
//   command was the request.
// - The connection prompt gets OK or Retry while --retry N leaves retries, then
//   Cancel.
// - Every other question takes the cautious answer (No, Cancel).
// The text goes to the error stream with the answer: after a question the command
// answers, " -> OK" on the same line; after one answered for want of a user,
// "(answered No: not an interactive run)" below it.

#include <iosfwd>

#include "core/base/UserPrompt.h"

namespace mv::cli {

class ConsolePrompt : public UserPrompt {
public:
    explicit ConsolePrompt(std::ostream& err, int retries = 0);
    PromptAnswer Ask(const std::string& text, PromptButtons buttons, PromptIcon icon, QuestionId id) override;
    int RetriesLeft() const { return retries_; }
    // Quiet: only warnings and errors are printed.
    void SetQuiet(bool quiet) { quiet_ = quiet; }

private:
    std::ostream& err_;
    bool quiet_ = false;
    int retries_;
};

}  // namespace mv::cli
