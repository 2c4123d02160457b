/*
 * Keeps the window placement, the recent files and the option words in one QSettings object owned
 * through settings_, which is either the native per-user store or an INI file at a given path.
 * Placement values go through FormatPlacementValue and ParsePlacementValue as text under
 * PlacementSection. Recent files sit under "RecentFiles" as File1 upward, and flags and words
 * under "Options/". Only WriteRecentFiles and Sync force a write to disk; other writes wait for
 * QSettings.
 */
#include "platform/WindowPlacementStore.h"

#include <QSettings>

#include "core/app/InstallPaths.h"
#include "core/app/RecentFiles.h"

namespace mv::platform {

namespace {

QString PlacementKey(const char* key)
{
    return QString::fromLatin1(PlacementSection) + QLatin1Char('/') + QString::fromLatin1(key);
}

// A key that is missing, or whose text ParsePlacementValue rejects, gives fallback, so a damaged
// value reads as if it were absent.
int ReadValue(const QSettings& s, const char* key, int fallback)
{
    const QVariant v = s.value(PlacementKey(key));
    if (!v.isValid()) return fallback;
    return ParsePlacementValue(v.toString().toStdString()).value_or(fallback);
}

void WriteValue(QSettings& s, const char* key, int value)
{
    s.setValue(PlacementKey(key), QString::fromStdString(FormatPlacementValue(value)));
}

}  // namespace

WindowPlacementStore::WindowPlacementStore()
    : settings_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                            QString::fromLatin1(DataFolderName), QString::fromLatin1(DataFolderName)))
{
}

WindowPlacementStore::WindowPlacementStore(const QString& filePath)
    : settings_(std::make_unique<QSettings>(filePath, QSettings::IniFormat))
{
}

WindowPlacementStore::~WindowPlacementStore() = default;

WindowPlacement WindowPlacementStore::Read() const
{
    // Each field falls back to its own default, so one damaged key leaves the other three as
    // stored.
    const WindowPlacement defaults;
    WindowPlacement p;
    p.Left = ReadValue(*settings_, KeyMainLeft, defaults.Left);
    p.Top = ReadValue(*settings_, KeyMainTop, defaults.Top);
    p.Width = ReadValue(*settings_, KeyMainWidth, defaults.Width);
    p.Height = ReadValue(*settings_, KeyMainHeight, defaults.Height);
    return p;
}

void WindowPlacementStore::Write(const WindowPlacement& placement)
{
    WriteValue(*settings_, KeyMainLeft, placement.Left);
    WriteValue(*settings_, KeyMainTop, placement.Top);
    WriteValue(*settings_, KeyMainWidth, placement.Width);
    WriteValue(*settings_, KeyMainHeight, placement.Height);
}

bool WindowPlacementStore::HasSaved() const
{
    for (const char* key : {KeyMainLeft, KeyMainTop, KeyMainWidth, KeyMainHeight}) {
        const QVariant v = settings_->value(PlacementKey(key));
        // Unlike Read, a single missing or unparsable key makes the whole answer false.
        if (!v.isValid() || !ParsePlacementValue(v.toString().toStdString())) return false;
    }
    return true;
}

namespace {

const QString RecentSection = QStringLiteral("RecentFiles");

// i counts from 0 and the key names from 1: i = 0 gives "RecentFiles/File1".
QString RecentKey(std::size_t i) { return RecentSection + QStringLiteral("/File%1").arg(i + 1); }

}  // namespace

std::vector<std::string> WindowPlacementStore::ReadRecentFiles() const
{
    std::vector<std::string> files;
    // Empty slots are skipped rather than ending the list: File1 and File3 set with File2 blank
    // come back as two entries.
    for (std::size_t i = 0; i < RecentFilesMax; ++i) {
        const QString path = settings_->value(RecentKey(i)).toString();
        if (!path.isEmpty()) files.push_back(path.toStdString());
    }
    return files;
}

void WindowPlacementStore::WriteRecentFiles(const std::vector<std::string>& files)
{
    // The section is cleared first so a shorter list leaves no old File keys behind; entries past
    // RecentFilesMax are dropped, and the sync writes at once.
    settings_->remove(RecentSection);
    for (std::size_t i = 0; i < files.size() && i < RecentFilesMax; ++i)
        settings_->setValue(RecentKey(i), QString::fromStdString(files[i]));
    settings_->sync();
}

void WindowPlacementStore::Sync() { settings_->sync(); }

bool WindowPlacementStore::ReadFlag(const QString& key, bool fallback) const
{
    const QString v = settings_->value(QStringLiteral("Options/") + key).toString();
    // Only the exact texts "1" and "0" count; "true", "yes" or a missing key give fallback.
    return v == QLatin1String("1") ? true : v == QLatin1String("0") ? false : fallback;
}

void WindowPlacementStore::WriteFlag(const QString& key, bool value)
{
    WriteOption(key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QString WindowPlacementStore::ReadOption(const QString& key) const
{
    return settings_->value(QStringLiteral("Options/") + key).toString();
}

void WindowPlacementStore::WriteOption(const QString& key, const QString& value)
{
    settings_->setValue(QStringLiteral("Options/") + key, value);
}

}  // namespace mv::platform
