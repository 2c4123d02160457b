#pragma once
// How a programming job ended, and the message that tells the user what the
// radio holds afterwards.

#include <optional>
#include <string>

#include "core/radio/BackupStore.h"
#include "core/radio/JobPlan.h"

namespace mv {

enum class JobOutcome { None, Completed, Failed, Cancelled };

// What a radio that does not hold what was meant for it can be given back: the
// newest backup taken from it, and how the user restores that.
struct RestoreAdvice {
    std::optional<std::string> BackupPath;  // full path; nothing when this radio has no backup
    std::string Port;                       // named in the command line's restore command
    bool InWindow = false;  // the desktop program opens Program > Restore Backup with it selected
};
// "write again, or restore the backup taken from this radio, PATH, with: ..."
std::string RestoreAdviceText(const RestoreAdvice& advice, int languageIndex);

// The closing message of a job that did not complete; empty when the job says
// nothing of its own (a failed read or radio-information read: the message that
// explains it came before). wroteBlocks: at least one block write was sent.
std::string JobEndMessage(JobKind kind, JobOutcome outcome, bool wroteBlocks, const RestoreAdvice& advice,
                          int languageIndex);

}  // namespace mv
