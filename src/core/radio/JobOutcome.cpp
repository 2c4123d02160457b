/*
 * Builds the closing text of a job that did not complete. JobEndMessage chooses it by kind,
 * outcome and whether any block was written; only a partly written radio gets the restore advice,
 * which RestoreAdviceText fills in either for the window or as a command whose path and port
 * ShellWord quotes.
 */
#include "core/radio/JobOutcome.h"

#include "core/base/FillText.h"
#include "core/text/TransferTexts.h"

namespace mv {

namespace {

// A word the shell passes on as it is; anything else in single quotes.
std::string ShellWord(const std::string& word)
{
    // An empty word is not plain, so it comes out as '' and still reaches the shell as one
    // argument.
    bool plain = !word.empty();
    for (char c : word)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '/' || c == '.' ||
              c == '_' || c == '-' || c == '+' || c == ':'))
            plain = false;
    if (plain) return word;
    std::string quoted = "'";
    // A single quote ends the quoting, adds an escaped quote and reopens it: it's becomes
    // 'it'\''s'.
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

std::string RestoreAdviceText(const RestoreAdvice& advice, int lang)
{
    if (!advice.BackupPath) return texts::AdviceNoBackup.In(lang);
    if (advice.InWindow) return FillText(texts::AdviceRestoreWindow.In(lang), {*advice.BackupPath});
    return FillText(texts::AdviceRestoreCommand.In(lang), {ShellWord(*advice.BackupPath), ShellWord(advice.Port)});
}

std::string JobEndMessage(JobKind kind, JobOutcome outcome, bool wroteBlocks, const RestoreAdvice& advice, int lang)
{
    if (outcome == JobOutcome::Completed || outcome == JobOutcome::None) return {};
    const bool cancelled = outcome == JobOutcome::Cancelled;
    // A read or radio-information read speaks only of a cancellation; a failure gets an empty
    // message.
    if (kind != JobKind::Write) return cancelled ? texts::MsgReadCancelled.In(lang) : std::string();
    if (!wroteBlocks)
        return (cancelled ? texts::MsgWriteCancelledUnchanged : texts::MsgWriteFailedUnchanged).In(lang);
    return FillText((cancelled ? texts::MsgWriteCancelledPartly : texts::MsgWriteFailedPartly).In(lang),
                    {RestoreAdviceText(advice, lang)});
}

}  // namespace mv
