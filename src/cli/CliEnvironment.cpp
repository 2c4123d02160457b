#include "CliEnvironment.h"

#include "InstallLocator.h"
#include "LocaleLayer.h"
#include "app/IniText.h"
#include "app/Settings.h"
#include "document/DateStamp.h"

namespace mv::cli {

Environment DiscoverEnvironment()
{
    Environment env;
    env.Paths = platform::DiscoverInstallPaths();
    IniText ini;
    if (!ReadIniFile(env.Paths.SettingsFile, ini)) ReadIniFile(env.Paths.ShippedSettingsFile, ini);
    AppSettings settings;
    ApplySettings(settings, ini, platform::SystemLocaleName());
    env.LanguageIndex = settings.LanguageIndex;
    env.Today = TodayStamp();
    return env;
}

}  // namespace mv::cli
