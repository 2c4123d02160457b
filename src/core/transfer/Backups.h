#pragma once
// Backups of the radio's memory: what a backup file is called, which ones are
// kept, and the seam through which the job stores them (the files themselves are
// the platform's business).

#include <optional>
#include <string>
#include <vector>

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

inline constexpr int BackupsKept = 50;
inline constexpr const char* BackupExtension = ".img";

// "2026-12-13_150245_8273_band0.img". Characters of the model code that do not
// belong in a file name become "_".
std::string BackupFileName(const BackupTime& time, const std::string& model, int band);
// The name itself when it is free, else "<stem>-2.img", "<stem>-3.img", ...
template <class Taken>
std::string FreeBackupName(const std::string& name, Taken taken)
{
    if (!taken(name)) return name;
    const std::string stem = name.substr(0, name.size() - std::string(BackupExtension).size());
    for (int n = 2;; ++n) {
        std::string candidate = stem + "-" + std::to_string(n) + BackupExtension;
        if (!taken(candidate)) return candidate;
    }
}

struct BackupName {
    BackupTime Time;
    std::string Model;
    int Band = 0;
    int Suffix = 1;  // 1: no suffix
};
// Reads a name made by BackupFileName / FreeBackupName; nullopt for anything else.
std::optional<BackupName> ParseBackupName(const std::string& fileName);

// Backup names newest first (by the time in the name, then the suffix); other
// names are left out.
std::vector<std::string> BackupsNewestFirst(const std::vector<std::string>& fileNames);
// The backups beyond the newest `keep`: the ones to delete.
std::vector<std::string> BackupsToPrune(const std::vector<std::string>& fileNames, int keep = BackupsKept);

// "2026-12-13 15:02:45"
std::string BackupTimeText(const BackupTime& time);

// The channels a backup holds: the sum of the six groups' counts once decoded.
int ChannelsInUse(const RadioImage& image);

// Where the job keeps the radio's memory after a completed read.
class BackupStore {
public:
    virtual ~BackupStore() = default;
    // Stores the image; the file's name, or nullopt with error set.
    virtual std::optional<std::string> Keep(const RadioImage& image, const std::string& model, int band,
                                            std::string& error) = 0;
    // The time of the newest backup, if there is one.
    virtual std::optional<BackupTime> Newest() = 0;
};

}  // namespace mv
