/*
 * Turns the end of a transfer job into the message shown to the user, choosing the text by the
 * job's kind, its outcome, whether any block was written and whether a backup exists.
 */
#include "core/transfer/JobOutcome.h"

#include "core/text/TransferTexts.h"

namespace mv {

std::string FillIn(std::string text, const std::string& first, const std::string& second)
{
    // Only the first "%1" and the first "%2" are replaced.
    if (const auto at = text.find("%1"); at != std::string::npos) text.replace(at, 2, first);
    if (const auto at = text.find("%2"); at != std::string::npos) text.replace(at, 2, second);
    return text;
}

std::string JobEndMessage(JobKind kind, JobOutcome outcome, bool wroteBlocks,
                          const std::optional<BackupTime>& newestBackup, int lang)
{
    if (outcome == JobOutcome::Completed || outcome == JobOutcome::None) return {};
    const bool cancelled = outcome == JobOutcome::Cancelled;
    // Any job other than a write gets a message only when it was cancelled.
    if (kind != JobKind::Write) return cancelled ? texts::MsgReadCancelled.In(lang) : std::string();
    if (!wroteBlocks)
        return (cancelled ? texts::MsgWriteCancelledUnchanged : texts::MsgWriteFailedUnchanged).In(lang);
    if (!newestBackup)
        return (cancelled ? texts::MsgWriteCancelledPartlyNoBackup : texts::MsgWriteFailedPartlyNoBackup).In(lang);
    // A write that sent blocks and has a backup names the newest backup's time in place of %1.
    return FillIn((cancelled ? texts::MsgWriteCancelledPartly : texts::MsgWriteFailedPartly).In(lang),
                  BackupTimeText(*newestBackup));
}

}  // namespace mv
