/*
 * Works out where the running program and the user's folders are, from /proc and the XDG
 * variables, and uses the result to pick a layout. DiscoverInstallPathsFor lets an "Init" folder
 * next to the program decide the layout. EnsureUserSettingsFile then gives the user a writable
 * settings file copied from the shipped one.
 */
#include "platform/InstallLocator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QtGlobal>

namespace mv::platform {

namespace {
QString RunningProgramPath()
{
    // The kernel's link works before (and without) a QCoreApplication.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}
}  // namespace

std::string RunningProgramFolder() { return QFileInfo(RunningProgramPath()).absolutePath().toStdString(); }

std::string RunningProgramFileName() { return QFileInfo(RunningProgramPath()).fileName().toStdString(); }

std::string UserConfigHome()
{
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative $XDG_CONFIG_HOME is passed over in the same way as a relative data home.
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg)) return xdg.toStdString();
    return (QDir::homePath() + QStringLiteral("/.config")).toStdString();
}

std::string UserDataHome()
{
    // The XDG rule: a relative path is to be ignored.
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg)) return xdg.toStdString();
    return (QDir::homePath() + QStringLiteral("/.local/share")).toStdString();
}

std::string UserPlansFolder() { return UserDataHome() + "/" + DataFolderName + "/" + PlansFolderName; }

InstallPaths DiscoverInstallPathsFor(const std::string& programFolder)
{
    // Only a directory counts: a plain file called Init leaves the system layout in force.
    const QString init = QString::fromStdString(programFolder) + QStringLiteral("/Init");
    return InstallPathsFor(programFolder, QFileInfo(init).isDir(), UserConfigHome());
}

InstallPaths DiscoverInstallPaths() { return DiscoverInstallPathsFor(RunningProgramFolder()); }

bool EnsureUserSettingsFile(const InstallPaths& paths)
{
    const QString target = QString::fromStdString(paths.SettingsFile);
    // An existing file is kept as it is, in either layout, and counts as success.
    if (QFileInfo::exists(target)) return true;
    // Without an installation there is no shipped copy to start from.
    if (!paths.Installed) return false;
    if (!QDir().mkpath(QFileInfo(target).absolutePath())) return false;
    // QFile::copy fails when the target exists, but that case has already returned true above.
    if (!QFile::copy(QString::fromStdString(paths.ShippedSettingsFile), target)) return false;
    // The shipped copy may be read-only; the user's copy is the user's to write.
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                      QFileDevice::ReadOther);
    // The result of setPermissions is not checked, so the file's existence alone makes this true.
    return true;
}

}  // namespace mv::platform
