/*
 * The command line's answers to the job's questions. Each answer is chosen from the button set and
 * the QuestionId alone. The text is logged with its line breaks reduced to LF, then echoed to the
 * error stream with the answer unless quiet mode hides it.
 */
#include "cli/ConsolePrompt.h"

#include <ostream>

#include "platform/LogCategories.h"

namespace mv::cli {

namespace {

// Message boxes use CR LF between lines; a terminal wants LF.
std::string OneLineBreaks(const std::string& text)
{
    std::string out;
    for (char c : text)
        if (c != '\r') out.push_back(c);
    return out;
}

const char* AnswerName(PromptAnswer a)
{
    switch (a) {
    case PromptAnswer::Ok: return "OK";
    case PromptAnswer::Cancel: return "Cancel";
    case PromptAnswer::Yes: return "Yes";
    case PromptAnswer::No: return "No";
    case PromptAnswer::Retry: return "Retry";
    }
    // Reached only for a value outside the enum, which then prints as an empty name.
    return "";
}

// The questions whose answer the command line decides: the command's own request
// to start a job, and the connection prompt (--retry).
bool CommandAnswers(QuestionId id)
{
    return id == QuestionId::ReadQuestion || id == QuestionId::WriteQuestion || id == QuestionId::LinkRetry;
}

}  // namespace

ConsolePrompt::ConsolePrompt(std::ostream& err, int retries) : err_(err), retries_(retries) {}

PromptAnswer ConsolePrompt::Ask(const std::string& text, PromptButtons buttons, PromptIcon icon, QuestionId id)
{
    // Cancel is also the answer for any button set that the switch does not name.
    PromptAnswer answer = PromptAnswer::Cancel;
    switch (buttons) {
    case PromptButtons::Ok:
        answer = PromptAnswer::Ok;
        break;
    case PromptButtons::OkCancel:
    case PromptButtons::RetryCancel: {
        // With OkCancel, a read or write question gets Ok. With RetryCancel, a LinkRetry gets
        // Retry while retries_ is above 0, and each such answer uses up one retry; with --retry 2,
        // for example, the third connection prompt gets Cancel.
        const bool confirmed = id == QuestionId::ReadQuestion || id == QuestionId::WriteQuestion;
        const bool retry = id == QuestionId::LinkRetry && retries_ > 0;
        if (retry) --retries_;
        const PromptAnswer yes = buttons == PromptButtons::OkCancel ? PromptAnswer::Ok : PromptAnswer::Retry;
        answer = confirmed || retry ? yes : PromptAnswer::Cancel;
        break;
    }
    case PromptButtons::YesNo:
    case PromptButtons::RestoreDiscard:
        answer = PromptAnswer::No;
        break;
    case PromptButtons::YesNoCancel:
    case PromptButtons::ReplaceAppendMerge:
        answer = PromptAnswer::Cancel;
        break;
    }
    const std::string shown = OneLineBreaks(text);
    qCInfo(lcJob).noquote() << "message:" << QString::fromStdString(shown);
    // Quiet mode hides only the echo: the answer and the log line stay the same, and warnings and
    // errors still print.
    if (quiet_ && icon != PromptIcon::Error && icon != PromptIcon::Warning) return answer;
    err_ << shown;
    if (buttons == PromptButtons::Ok)
        err_ << '\n';
    else if (CommandAnswers(id))
        err_ << " -> " << AnswerName(answer) << '\n';
    else
        err_ << "\n(answered " << AnswerName(answer) << ": not an interactive run)\n";
    return answer;
}

}  // namespace mv::cli
