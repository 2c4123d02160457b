#pragma once
// How a programming job ended, and the message that tells the user what the
// radio holds afterwards.

#include <optional>
#include <string>

#include "core/radio/BackupStore.h"
#include "core/radio/JobPlan.h"

namespace mv {

enum class JobOutcome { None, Completed, Failed, Cancelled };

// The closing message of a job that did not complete; empty when the job says
// nothing of its own (a failed read or radio-information read: the message that
// explains it came before). wroteBlocks: at least one block write was sent.
std::string JobEndMessage(JobKind kind, JobOutcome outcome, bool wroteBlocks,
                          const std::optional<BackupTime>& newestBackup, int languageIndex);

}  // namespace mv
