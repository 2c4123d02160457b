#pragma once
// Where the windows keep what outlives the process: keys of the settings file
// and the main window's placement in the per-user store.

#include <QString>

#include <memory>
#include <string>

#include "app/Settings.h"
#include "app/WindowPlacement.h"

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
    // Checkable menu items the user's own store remembers (key: the item's name).
    virtual bool ReadFlag(const QString& key, bool fallback) = 0;
    virtual void WriteFlag(const QString& key, bool value) = 0;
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
    bool ReadFlag(const QString& key, bool fallback) override;
    void WriteFlag(const QString& key, bool value) override;

private:
    std::string settingsFile_;
    std::unique_ptr<platform::WindowPlacementStore> placement_;
};

}  // namespace mv::gui
