// The backups folder: where it is, names never reused, the newest 50 kept.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/BackupFolder.h"

using namespace mv;
using namespace mv::platform;

// The test sets the variable and restores its earlier value at the end.
TEST(BackupFolder, FollowsXdgDataHomeAndFallsBackToTheHomeFolder)
{
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", "/data/home");
    EXPECT_EQ(DefaultBackupFolder(), QStringLiteral("/data/home/mv8273/backups"));
    qputenv("XDG_DATA_HOME", "relative/path");  // not absolute: ignored
    EXPECT_EQ(DefaultBackupFolder(), QDir::homePath() + QStringLiteral("/.local/share/mv8273/backups"));
    // Unset, the home folder is used, as for a relative path.
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DefaultBackupFolder(), QDir::homePath() + QStringLiteral("/.local/share/mv8273/backups"));
    if (!saved.isNull()) qputenv("XDG_DATA_HOME", saved);
}

TEST(BackupFolder, KeepsEveryReadUnderAFreeNameAndOnlyTheNewestFifty)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("a/b/backups"));  // made when missing
    BackupFolder backups(folder);
    int second = 0;
    // The clock moves one second every ten Keep calls: calls 0 to 9 get second 45, and call 52
    // gets second 50, as NewestOf reports.
    backups.SetClock([&second] { return QDateTime(QDate(2026, 12, 13), QTime(15, 2, 45 + second / 10)); });
    RadioImage image;
    image.fill(0x5A);
    std::string error;
    std::vector<std::string> paths;
    // 53 backups, three more than the 50 kept, so the oldest three are deleted.
    for (int i = 0; i < 53; ++i, ++second) {
        // Byte 100 holds the call's index, so reading back 52 proves the file listed first is the
        // last one kept.
        image[100] = static_cast<std::uint8_t>(i);
        const auto path = backups.Keep(image, "8273", 1, error);
        ASSERT_TRUE(path) << error;
        paths.push_back(*path);
    }
    // The second name in the same second gets the suffix -2 instead of overwriting the first.
    EXPECT_EQ(QFileInfo(QString::fromStdString(paths[0])).fileName(),
              QStringLiteral("2026-12-13_150245_8273_band1.img"));
    EXPECT_EQ(QFileInfo(QString::fromStdString(paths[1])).fileName(),
              QStringLiteral("2026-12-13_150245_8273_band1-2.img"));
    const auto list = backups.List();
    ASSERT_EQ(list.size(), 50u);
    EXPECT_EQ(list.front().Path, QString::fromStdString(paths.back()));  // newest first
    EXPECT_FALSE(QFile::exists(QString::fromStdString(paths[0])));       // the oldest went
    RadioImage read{};
    QString readError;
    ASSERT_TRUE(ReadRadioImageFile(list.front().Path, read, readError));
    EXPECT_EQ(read[100], 52);
    EXPECT_EQ(list.front().Channels, ChannelsInUse(image));
    const auto newest = backups.NewestOf("8273", 1);
    ASSERT_TRUE(newest);
    EXPECT_TRUE(newest->Time == (BackupTime{2026, 12, 13, 15, 2, 50}));
    EXPECT_EQ(QString::fromStdString(newest->Path), list.front().Path);
    EXPECT_TRUE(QFileInfo(QString::fromStdString(newest->Path)).isAbsolute());
    // A backup counts as this radio's only if the model and the band both match.
    EXPECT_FALSE(backups.NewestOf("8273", 0));  // none of the other band
}

// An image must be exactly 8192 bytes; 8193 is refused, and the error names the expected size.
TEST(BackupFolder, AFileOfAnotherSizeIsNotAnImage)
{
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("short.img")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(8193, '\0'));
    f.close();
    RadioImage image{};
    QString error;
    EXPECT_FALSE(ReadRadioImageFile(f.fileName(), image, error));
    EXPECT_TRUE(error.contains(QStringLiteral("8192")));
}
