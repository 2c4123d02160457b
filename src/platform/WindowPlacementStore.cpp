#include "WindowPlacementStore.h"

#include <QSettings>

#include "app/InstallPaths.h"

namespace mv::platform {

namespace {

QString PlacementKey(const char* key)
{
    return QString::fromLatin1(PlacementSection) + QLatin1Char('/') + QString::fromLatin1(key);
}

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

void WindowPlacementStore::Sync() { settings_->sync(); }

bool WindowPlacementStore::ReadFlag(const QString& key, bool fallback) const
{
    const QString v = settings_->value(QStringLiteral("Options/") + key).toString();
    return v == QLatin1String("1") ? true : v == QLatin1String("0") ? false : fallback;
}

void WindowPlacementStore::WriteFlag(const QString& key, bool value)
{
    settings_->setValue(QStringLiteral("Options/") + key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace mv::platform
