/*
 * Keeps one recovery copy per process, named by the process id, in a per-user folder. A QLockFile
 * beside the copy is taken on the first Write and held in lock_ for the object's lifetime.
 * FindLeftover scans the other copies and treats one whose lock can be taken as abandoned.
 * ReadLeftover and RemoveLeftover then act on the path it returned. FindLeftover must run before
 * Write, because its check for a copy with this process's own id depends on lock_ still being
 * unset.
 */
#include "platform/RecoveryFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include "core/document/DataFileRecord.h"
#include "core/base/FileIo.h"

namespace mv::platform {

namespace {

const QString CopyPrefix = QStringLiteral("recovery-");
const QString CopySuffix = QStringLiteral(".copy");
const QString LockSuffix = QStringLiteral(".lock");
// Two records, the path and a few lines: anything far larger is not a copy.
constexpr std::size_t MaxCopySize = 3 * RecordFileSize + 8192;

// Swaps the copy suffix for the lock suffix: "recovery-42.copy" becomes "recovery-42.lock". The
// path must end with CopySuffix; both callers' paths do.
QString LockPathOf(const QString& copyPath)
{
    return copyPath.left(copyPath.size() - CopySuffix.size()) + LockSuffix;
}

}  // namespace

QString RecoveryFolder()
{
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative XDG_STATE_HOME is ignored, as the XDG rules require.
    if (base.isEmpty() || QDir::isRelativePath(base)) base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/mv8273");
}

RecoveryFile::RecoveryFile(const QString& folder) : folder_(folder)
{
    // With an empty folder copyPath_ stays empty, which makes Write fail and Remove and Exists do
    // nothing.
    if (!folder_.isEmpty())
        copyPath_ = folder_ + QLatin1Char('/') + CopyPrefix + QString::number(QCoreApplication::applicationPid()) +
                    CopySuffix;
}

RecoveryFile::~RecoveryFile() = default;

QString RecoveryFile::FindLeftover() const
{
    if (folder_.isEmpty()) return {};
    const QDir dir(folder_);
    const QStringList copies =
        dir.entryList({CopyPrefix + QLatin1Char('*') + CopySuffix}, QDir::Files, QDir::Time);
    for (const QString& name : copies) {
        const QString path = dir.filePath(name);
        if (path == copyPath_ && lock_) continue;  // our own, already written
        if (path == copyPath_) return path;       // left by an earlier process with our id
        QLockFile lock(LockPathOf(path));
        // A lock whose process has gone counts as stale and is taken over.
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0)) continue;  // that program still runs
        // The lock is let go at once; RemoveLeftover deletes its file later.
        lock.unlock();
        return path;
    }
    return {};
}

std::optional<std::string> RecoveryFile::ReadLeftover(const QString& path)
{
    std::string bytes;
    // Any status other than Ok gives nothing.
    if (ReadFileCapped(QFile::encodeName(path).toStdString(), MaxCopySize, bytes) != ReadStatus::Ok)
        return std::nullopt;
    return bytes;
}

void RecoveryFile::RemoveLeftover(const QString& path)
{
    QFile::remove(path);
    QFile::remove(LockPathOf(path));
}

bool RecoveryFile::EnsureLock()
{
    if (lock_) return true;
    if (!QDir().mkpath(folder_)) return false;
    // The folder is made owner-only (read, write, search), because copies hold document content.
    QFile::setPermissions(folder_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    auto lock = std::make_unique<QLockFile>(LockPathOf(copyPath_));
    // A stale time of 0 takes over at once a lock whose process has gone, such as one left by a
    // crash with this pid.
    lock->setStaleLockTime(0);
    // Fails while another running process holds this lock name.
    if (!lock->tryLock(0)) return false;
    lock_ = std::move(lock);
    return true;
}

bool RecoveryFile::Write(const std::string& bytes)
{
    if (copyPath_.isEmpty() || !EnsureLock()) return false;
    // The lock is taken before the first write, so no other process's FindLeftover sees this copy
    // as abandoned.
    return WriteFileAtomically(QFile::encodeName(copyPath_).toStdString(), bytes);
}

void RecoveryFile::Remove()
{
    if (copyPath_.isEmpty()) return;
    // Only the copy goes; the lock stays held until the object is destroyed.
    QFile::remove(copyPath_);
}

bool RecoveryFile::Exists() const
{
    return !copyPath_.isEmpty() && QFileInfo::exists(copyPath_);
}

}  // namespace mv::platform
