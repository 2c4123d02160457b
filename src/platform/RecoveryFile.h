#pragma once
// The recovery copy on disk: one file per running program in the per-user
// state folder, each beside a lock file held while its program runs. A copy
// whose lock is free was left by a run that did not end cleanly.

#include <QString>

#include <memory>
#include <optional>
#include <string>

class QLockFile;

namespace mv::platform {

// $XDG_STATE_HOME/mv8273, or ~/.local/state/mv8273 when the variable is unset or not absolute.
QString RecoveryFolder();

class RecoveryFile {
public:
    // Copies in folder; an empty folder keeps no copies at all.
    explicit RecoveryFile(const QString& folder);
    ~RecoveryFile();
    RecoveryFile(const RecoveryFile&) = delete;
    RecoveryFile& operator=(const RecoveryFile&) = delete;

    // A copy left by a run that ended without removing it (and no longer runs):
    // its path, or empty. Call before Write: a copy of an earlier process that
    // had this program's process id counts too.
    QString FindLeftover() const;
    // The content of a leftover copy (capped), or nothing when unreadable.
    static std::optional<std::string> ReadLeftover(const QString& path);
    // Removes a leftover copy and its lock.
    static void RemoveLeftover(const QString& path);

    // Replaces this program's copy atomically; false when it could not be written.
    bool Write(const std::string& bytes);
    // Removes this program's copy (a save, a clean end, nothing left to recover).
    void Remove();
    bool Exists() const;
    QString Path() const { return copyPath_; }

private:
    bool EnsureLock();

    QString folder_;
    QString copyPath_;
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace mv::platform
