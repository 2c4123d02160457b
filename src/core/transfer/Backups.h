#pragma once
// Backups of the radio's memory: what a backup file is called and which ones
// are kept. The seam through which the job stores them is the job's own
// (core/radio/BackupStore.h); the files themselves are the platform's business.

#include <optional>
#include <string>
#include <vector>

#include "core/radio/BackupStore.h"
#include "core/radio/RadioImage.h"

namespace mv {

inline constexpr int BackupsKept = 50;
inline constexpr const char* BackupExtension = ".img";

// "2026-12-13_150245_8273_band0.img". Characters of the model code that do not
// belong in a file name become "_".
std::string BackupFileName(const BackupTime& time, const std::string& model, int band);
// The model code as a backup's name holds it ("8273"; "_" for characters a file
// name should not carry).
std::string BackupModelName(const std::string& model);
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
// The newest backup taken from a radio of this model and band; nothing when
// there is none.
std::optional<std::string> NewestBackupOf(const std::vector<std::string>& fileNames, const std::string& model,
                                          int band);
// The backups beyond the newest `keep`: the ones to delete.
std::vector<std::string> BackupsToPrune(const std::vector<std::string>& fileNames, int keep = BackupsKept);

// The channels a backup holds: the sum of the six groups' counts once decoded.
int ChannelsInUse(const RadioImage& image);

}  // namespace mv
