#pragma once
// The seam through which a completed read keeps the radio's memory, and the
// time of a backup as the job's closing message names it. The job declares what
// it needs; transfer/ names and prunes the backups, the platform keeps the files.

#include <optional>
#include <string>

#include "core/radio/RadioImage.h"

namespace mv {

// A moment of local time, as a backup's name records it.
struct BackupTime {
    int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
    bool operator==(const BackupTime& o) const
    {
        return Year == o.Year && Month == o.Month && Day == o.Day && Hour == o.Hour && Minute == o.Minute &&
               Second == o.Second;
    }
};

// "2026-12-13 15:02:45"
std::string BackupTimeText(const BackupTime& time);

// A backup as the job names it to the user.
struct StoredBackup {
    std::string Path;  // the full path
    BackupTime Time;
};

// Where the job keeps the radio's memory after a completed read.
class BackupStore {
public:
    virtual ~BackupStore() = default;
    // Stores the image; the file's name, or nullopt with error set.
    virtual std::optional<std::string> Keep(const RadioImage& image, const std::string& model, int band,
                                            std::string& error) = 0;
    // The newest backup taken from a radio of this model and band, if there is
    // one: a partly written radio is restored from its own memory, never from
    // another radio's.
    virtual std::optional<StoredBackup> NewestOf(const std::string& model, int band) = 0;
};

}  // namespace mv
