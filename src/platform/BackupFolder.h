#pragma once
// The backups folder of this user ($XDG_DATA_HOME/mv8273/backups, by default
// ~/.local/share/mv8273/backups): stores the radio's memory after a read, never
// over an existing file, keeps the newest ones and lists them for a restore.

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

#include "core/transfer/Backups.h"

namespace mv::platform {

QString DefaultBackupFolder();

struct BackupEntry {
    QString Path;
    BackupName Name;
    int Channels = -1;  // channels in use; -1 when the file is not a radio image
};

class BackupFolder : public BackupStore {
public:
    explicit BackupFolder(QString folder = DefaultBackupFolder());

    std::optional<std::string> Keep(const RadioImage& image, const std::string& model, int band,
                                    std::string& error) override;
    std::optional<StoredBackup> NewestOf(const std::string& model, int band) override;

    // The backups, newest first.
    std::vector<BackupEntry> List() const;
    const QString& Folder() const { return folder_; }
    // The moment a backup is named after; the local time by default.
    void SetClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }

private:
    std::vector<std::string> FileNames() const;

    QString folder_;
    std::function<QDateTime()> clock_;
};

// Reads an 8192-byte radio image; false with error set otherwise.
bool ReadRadioImageFile(const QString& path, RadioImage& image, QString& error);

}  // namespace mv::platform
