/*
 * Implements SettingsStore over two stores. Language and port settings go to the settings file
 * through core's writers. Placement, recent files, flags and theme go through a
 * WindowPlacementStore this object owns. Placement, flag and theme writes call Sync at once so
 * they reach the store without waiting, while WriteRecentFiles leaves that to the store.
 */
#include "gui/app/SettingsStore.h"

#include "gui/app/QtText.h"
#include "platform/WindowPlacementStore.h"

namespace mv::gui {

IniSettingsStore::IniSettingsStore(std::string settingsFile, const QString& placementFile)
    : settingsFile_(std::move(settingsFile)),
      placement_(placementFile.isEmpty() ? std::make_unique<platform::WindowPlacementStore>()
                                         : std::make_unique<platform::WindowPlacementStore>(placementFile))
{
}

IniSettingsStore::~IniSettingsStore() = default;

void IniSettingsStore::WriteCurrentLanguage(int languageIndex)
{
    mv::WriteCurrentLanguage(settingsFile_, languageIndex);
}

void IniSettingsStore::WritePortSettings(const AppSettings& settings)
{
    mv::WritePortSettings(settingsFile_, settings);
}

WindowPlacement IniSettingsStore::ReadPlacement()
{
    return placement_->Read();
}

void IniSettingsStore::WritePlacement(const WindowPlacement& placement)
{
    placement_->Write(placement);
    placement_->Sync();
}

bool IniSettingsStore::HasPlacement()
{
    return placement_->HasSaved();
}

QStringList IniSettingsStore::ReadRecentFiles()
{
    QStringList files;
    // Paths cross as UTF-8 both ways through fromStdString and toStdString.
    for (const std::string& f : placement_->ReadRecentFiles()) files << QString::fromStdString(f);
    return files;
}

void IniSettingsStore::WriteRecentFiles(const QStringList& files)
{
    std::vector<std::string> list;
    for (const QString& f : files) list.push_back(f.toStdString());
    placement_->WriteRecentFiles(list);
}

bool IniSettingsStore::ReadFlag(const QString& key, bool fallback) { return placement_->ReadFlag(key, fallback); }

void IniSettingsStore::WriteFlag(const QString& key, bool value)
{
    placement_->WriteFlag(key, value);
    placement_->Sync();
}

}  // namespace mv::gui

namespace mv::gui {

ThemeChoice IniSettingsStore::ReadTheme()
{
    // The theme is kept as text under KeyTheme, and ThemeFromSetting and ThemeSettingText convert
    // it in each direction.
    return ThemeFromSetting(U(placement_->ReadOption(QString::fromLatin1(KeyTheme))));
}

void IniSettingsStore::WriteTheme(ThemeChoice theme)
{
    placement_->WriteOption(QString::fromLatin1(KeyTheme), Q(ThemeSettingText(theme)));
    placement_->Sync();
}

}  // namespace mv::gui
