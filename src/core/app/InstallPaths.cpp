#include "core/app/InstallPaths.h"

#include "core/app/VersionList.h"

namespace mv {

namespace {
std::string Join(std::string_view a, std::string_view b)
{
    std::string out(a);
    if (!out.empty() && out.back() != '/') out += '/';
    out += b;
    return out;
}
}  // namespace

InstallPaths InstallPathsFor(std::string_view programFolder, bool hasInitFolder, std::string_view configHome)
{
    while (programFolder.size() > 1 && programFolder.back() == '/') programFolder.remove_suffix(1);
    InstallPaths p;
    p.ProgramFolder = std::string(programFolder);
    p.Installed = !hasInitFolder;
    if (hasInitFolder) {
        p.Root = InstallationRoot(programFolder);
        p.VersionFolder = p.ProgramFolder;
        p.SettingsFile = Join(Join(p.Root, "language"), SettingsFileName);
        p.ShippedSettingsFile = p.SettingsFile;
    } else {
        // <prefix>/bin -> <prefix>/share/mv8273
        p.Root = Join(Join(InstallationRoot(programFolder), "share"), DataFolderName);
        p.VersionFolder = Join(p.Root, OwnVersionFolder);
        p.SettingsFile = Join(Join(configHome, DataFolderName), SettingsFileName);
        p.ShippedSettingsFile = Join(Join(p.Root, "language"), SettingsFileName);
    }
    p.InitFolder = Join(p.VersionFolder, "Init");
    p.PlansFolder = Join(p.VersionFolder, PlansFolderName);
    p.PicFolder = Join(p.VersionFolder, "PIC");
    p.VersionListFile = Join(p.Root, VersionListFileName);
    return p;
}

}  // namespace mv
