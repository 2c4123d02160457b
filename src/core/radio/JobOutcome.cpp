#include "core/radio/JobOutcome.h"

#include "core/base/FillText.h"
#include "core/text/TransferTexts.h"

namespace mv {

std::string JobEndMessage(JobKind kind, JobOutcome outcome, bool wroteBlocks,
                          const std::optional<BackupTime>& newestBackup, int lang)
{
    if (outcome == JobOutcome::Completed || outcome == JobOutcome::None) return {};
    const bool cancelled = outcome == JobOutcome::Cancelled;
    if (kind != JobKind::Write) return cancelled ? texts::MsgReadCancelled.In(lang) : std::string();
    if (!wroteBlocks)
        return (cancelled ? texts::MsgWriteCancelledUnchanged : texts::MsgWriteFailedUnchanged).In(lang);
    if (!newestBackup)
        return (cancelled ? texts::MsgWriteCancelledPartlyNoBackup : texts::MsgWriteFailedPartlyNoBackup).In(lang);
    return FillText((cancelled ? texts::MsgWriteCancelledPartly : texts::MsgWriteFailedPartly).In(lang),
                    {BackupTimeText(*newestBackup)});
}

}  // namespace mv
