#pragma once
// The main window's placement and the recent files in the per-user settings
// store (QSettings).
// Values are stored as decimal text and read without the locale, so a store
// written under any locale reads back the same.

#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "core/app/WindowPlacement.h"

class QSettings;

namespace mv::platform {

class WindowPlacementStore {
public:
    // The per-user store of this application (~/.config/mv8273/mv8273.conf).
    WindowPlacementStore();
    // An INI file at filePath (tests, portable set-ups).
    explicit WindowPlacementStore(const QString& filePath);
    ~WindowPlacementStore();
    WindowPlacementStore(const WindowPlacementStore&) = delete;
    WindowPlacementStore& operator=(const WindowPlacementStore&) = delete;

    // Missing or damaged values take their defaults (100, 100, 14500, 10500).
    WindowPlacement Read() const;
    // The caller skips this while the window is minimised.
    void Write(const WindowPlacement& placement);
    // Whether all four values were stored (a start after the first).
    bool HasSaved() const;
    // File > Recent Files, newest first (section "RecentFiles", keys File1..File8).
    std::vector<std::string> ReadRecentFiles() const;
    void WriteRecentFiles(const std::vector<std::string>& files);
    // Writes pending changes to the disk.
    void Sync();
    // A yes/no choice of the user's in section "Options" ("1" or "0"); anything
    // else reads as the fallback.
    bool ReadFlag(const QString& key, bool fallback) const;
    void WriteFlag(const QString& key, bool value);
    // A choice of the user's kept as a word in section "Options"; empty when missing.
    QString ReadOption(const QString& key) const;
    void WriteOption(const QString& key, const QString& value);

private:
    std::unique_ptr<QSettings> settings_;
};

}  // namespace mv::platform
