#pragma once
// Where the windows keep what outlives the process: keys of the settings file
// and the main window's placement in the per-user store.

#include <QString>
#include <QStringList>

#include <memory>
#include <string>

#include "core/app/Settings.h"
#include "core/app/Theme.h"
#include "core/app/WindowPlacement.h"

namespace mv::platform {
class WindowPlacementStore;
}

namespace mv::gui {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // "CurrentLanguage"; a file that cannot be written is ignored.
    virtual void WriteCurrentLanguage(int languageIndex) = 0;
    // "comPort", "Handshaking" and "StopBit".
    virtual void WritePortSettings(const AppSettings& settings) = 0;
    virtual WindowPlacement ReadPlacement() = 0;
    virtual void WritePlacement(const WindowPlacement& placement) = 0;
    // Whether a placement was stored (not the first start).
    virtual bool HasPlacement() = 0;
    // File > Recent Files, newest first.
    virtual QStringList ReadRecentFiles() = 0;
    virtual void WriteRecentFiles(const QStringList& files) = 0;
    // Checkable menu items the user's own store remembers (key: the item's name).
    virtual bool ReadFlag(const QString& key, bool fallback) = 0;
    virtual void WriteFlag(const QString& key, bool value) = 0;
    // View > Theme.
    virtual ThemeChoice ReadTheme() = 0;
    virtual void WriteTheme(ThemeChoice theme) = 0;
};

// The settings file at settingsFile; the placement in placementFile, or in the
// per-user store of the application when placementFile is empty.
class IniSettingsStore : public SettingsStore {
public:
    IniSettingsStore(std::string settingsFile, const QString& placementFile);
    ~IniSettingsStore() override;
    void WriteCurrentLanguage(int languageIndex) override;
    void WritePortSettings(const AppSettings& settings) override;
    WindowPlacement ReadPlacement() override;
    void WritePlacement(const WindowPlacement& placement) override;
    bool HasPlacement() override;
    QStringList ReadRecentFiles() override;
    void WriteRecentFiles(const QStringList& files) override;
    bool ReadFlag(const QString& key, bool fallback) override;
    void WriteFlag(const QString& key, bool value) override;
    ThemeChoice ReadTheme() override;
    void WriteTheme(ThemeChoice theme) override;

private:
    std::string settingsFile_;
    std::unique_ptr<platform::WindowPlacementStore> placement_;
};

}  // namespace mv::gui

namespace mv::gui {

// The store of a demonstration run: everything as the given store, except that
// the simulator's port never becomes the user's saved port.
class DemoSettingsStore : public SettingsStore {
public:
    explicit DemoSettingsStore(SettingsStore& real) : real_(real) {}
    void WriteCurrentLanguage(int languageIndex) override { real_.WriteCurrentLanguage(languageIndex); }
    void WritePortSettings(const AppSettings&) override {}
    WindowPlacement ReadPlacement() override { return real_.ReadPlacement(); }
    void WritePlacement(const WindowPlacement& placement) override { real_.WritePlacement(placement); }
    bool HasPlacement() override { return real_.HasPlacement(); }
    QStringList ReadRecentFiles() override { return real_.ReadRecentFiles(); }
    void WriteRecentFiles(const QStringList& files) override { real_.WriteRecentFiles(files); }
    bool ReadFlag(const QString& key, bool fallback) override { return real_.ReadFlag(key, fallback); }
    void WriteFlag(const QString& key, bool value) override { real_.WriteFlag(key, value); }
    ThemeChoice ReadTheme() override { return real_.ReadTheme(); }
    void WriteTheme(ThemeChoice theme) override { real_.WriteTheme(theme); }

private:
    SettingsStore& real_;
};

}  // namespace mv::gui
