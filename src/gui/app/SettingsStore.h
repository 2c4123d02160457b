#pragma once
// Where the windows keep what outlives the process: keys of the settings file
// ("language" section of language/mysetup.ini) and the main window's placement
// in the per-user store.

#include <QString>

#include <string>

#include "app/Settings.h"

namespace mv::gui {

// The main window's placement in twips, defaults as installed.
struct Placement {
    int Left = 100;
    int Top = 100;
    int Width = 14500;
    int Height = 10500;
};

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // "CurrentLanguage"; a file that cannot be written is ignored.
    virtual void WriteCurrentLanguage(int languageIndex) = 0;
    // "comPort", "Handshaking" and "StopBit".
    virtual void WritePortSettings(const AppSettings& settings) = 0;
    virtual Placement ReadPlacement() = 0;
    virtual void WritePlacement(const Placement& placement) = 0;
};

// The settings file at settingsFile; the placement in placementFile, or in the
// per-user store of the application when placementFile is empty.
class IniSettingsStore : public SettingsStore {
public:
    IniSettingsStore(QString settingsFile, QString placementFile);
    void WriteCurrentLanguage(int languageIndex) override;
    void WritePortSettings(const AppSettings& settings) override;
    Placement ReadPlacement() override;
    void WritePlacement(const Placement& placement) override;

    const QString& SettingsFile() const { return settingsFile_; }

private:
    QString settingsFile_;
    QString placementFile_;
};

}  // namespace mv::gui
