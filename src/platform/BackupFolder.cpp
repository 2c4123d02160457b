/*
 * Stores radio images as "*.img" files in one folder, so that each later listing, pruning and
 * restore works from the file names alone. Keep names a file after the clock's time, model and
 * band, creates it only where no file exists, then prunes by name. List and Newest rank those
 * names newest first, and List reads each file back through ReadRadioImageFile to count the
 * channels in use. The clock is the only state apart from the folder, and SetClock can replace it.
 */
#include "platform/BackupFolder.h"

#include "core/base/FileIo.h"
#include "platform/InstallLocator.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace mv::platform {

QString DefaultBackupFolder()
{
    return QString::fromStdString(UserDataHome()) + QStringLiteral("/mv8273/backups");
}

// The clock is read once per Keep call, so a replaced clock decides the name of every later
// backup.
BackupFolder::BackupFolder(QString folder)
    : folder_(std::move(folder)), clock_([] { return QDateTime::currentDateTime(); })
{
}

std::vector<std::string> BackupFolder::FileNames() const
{
    std::vector<std::string> names;
    const QDir dir(folder_);
    for (const QString& n : dir.entryList({QStringLiteral("*.img")}, QDir::Files)) names.push_back(n.toStdString());
    return names;
}

std::optional<std::string> BackupFolder::Keep(const RadioImage& image, const std::string& model, int band,
                                              std::string& error)
{
    // mkpath also succeeds when the folder already exists, so only a folder that cannot be made
    // stops the backup.
    if (!QDir().mkpath(folder_)) {
        error = "cannot create the folder " + folder_.toStdString();
        return std::nullopt;
    }
    const QDateTime now = clock_();
    const BackupTime time{now.date().year(),   now.date().month(),   now.date().day(),
                          now.time().hour(),   now.time().minute(), now.time().second()};
    const std::string wanted = BackupFileName(time, model, band);
    // A new name only: taking it fails when another program took it just now.
    const std::string bytes(reinterpret_cast<const char*>(image.data()), image.size());
    // Each attempt asks FreeBackupName again, so a name taken by another program between the check
    // and the create is passed over on the next round, for at most 1000 rounds.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const std::string name = FreeBackupName(
            wanted, [this](const std::string& n) { return QFile::exists(folder_ + QLatin1Char('/') + QString::fromStdString(n)); });
        const QString path = folder_ + QLatin1Char('/') + QString::fromStdString(name);
        StreamingFile file;
        std::string reason;
        if (!file.Open(QFile::encodeName(path).toStdString(), StreamingFile::Mode::CreateNew, &reason) ||
            !file.Write(bytes) || !file.Commit(&reason)) {
            // The file now existing means the create lost a race for the name, so the loop tries
            // another one; any other failure is final.
            if (QFile::exists(path)) continue;
            // The reason from Open or Commit is preferred; the file's own error is used when they
            // gave none.
            error = path.toStdString() + ": " + (reason.empty() ? file.Error() : reason);
            return std::nullopt;
        }
        // Pruning runs only after the new file is committed, over the listing that already
        // includes it.
        for (const std::string& old : BackupsToPrune(FileNames()))
            QFile::remove(folder_ + QLatin1Char('/') + QString::fromStdString(old));
        return path.toStdString();
    }
    error = "no free name in " + folder_.toStdString();
    return std::nullopt;
}

std::optional<BackupTime> BackupFolder::Newest()
{
    const auto names = BackupsNewestFirst(FileNames());
    if (names.empty()) return std::nullopt;
    return ParseBackupName(names.front())->Time;
}

std::vector<BackupEntry> BackupFolder::List() const
{
    std::vector<BackupEntry> out;
    for (const std::string& name : BackupsNewestFirst(FileNames())) {
        BackupEntry e;
        e.Path = folder_ + QLatin1Char('/') + QString::fromStdString(name);
        e.Name = *ParseBackupName(name);
        // A file that cannot be read as an image is still listed, with Channels left at its
        // default of -1.
        RadioImage image{};
        QString error;
        if (ReadRadioImageFile(e.Path, image, error)) e.Channels = ChannelsInUse(image);
        out.push_back(e);
    }
    return out;
}

bool ReadRadioImageFile(const QString& path, RadioImage& image, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    // One byte more than an image, so that a longer file is told apart.
    const QByteArray bytes = file.read(static_cast<qint64>(image.size()) + 1);
    // With image.size() 8192, an 8193-byte file yields 8193 bytes and a 100-byte file yields 100,
    // and both are refused; only an exact 8192 passes.
    if (static_cast<std::size_t>(bytes.size()) != image.size()) {
        error = path + QStringLiteral(": not a radio image of 8192 bytes");
        return false;
    }
    std::copy(bytes.begin(), bytes.end(), image.begin());
    return true;
}

}  // namespace mv::platform
