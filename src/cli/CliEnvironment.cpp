/*
 * Builds the command-line Environment from the installation found around the program, and tells
 * whether the standard streams are terminals.
 */
#include "cli/CliEnvironment.h"

#include <unistd.h>

#include <iostream>

#include "platform/BackupFolder.h"
#include "platform/InstallLocator.h"
#include "platform/LocaleLayer.h"
#include "core/app/IniText.h"
#include "core/app/Settings.h"
#include "core/document/DateStamp.h"

namespace mv::cli {

Environment DiscoverEnvironment()
{
    Environment env;
    env.Paths = platform::DiscoverInstallPaths();
    IniText ini;
    // The shipped settings are read only when the user's file cannot be read; the second read's
    // result is not checked.
    if (!ReadIniFile(env.Paths.SettingsFile, ini)) ReadIniFile(env.Paths.ShippedSettingsFile, ini);
    AppSettings settings;
    ApplySettings(settings, ini, platform::SystemLocaleName());
    env.LanguageIndex = settings.LanguageIndex;
    env.Today = TodayStamp();
    env.UserPlansFolder = platform::UserPlansFolder();
    return env;
}

QString BackupFolderOf(const Environment& env)
{
    return env.BackupFolder.empty() ? platform::DefaultBackupFolder() : QString::fromStdString(env.BackupFolder);
}

// The stream object itself is compared, so a string stream given in tests never counts as a
// terminal, even when descriptor 2 is one.
bool StderrIsTerminal(const std::ostream& err) { return &err == &std::cerr && ::isatty(2) == 1; }

bool StdinIsTerminal(const std::istream& in) { return &in == &std::cin && ::isatty(0) == 1; }

}  // namespace mv::cli
