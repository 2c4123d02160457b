/*
 * Turns the running program's folder into every path the program uses for its data.
 * InstallPathsFor picks the side-by-side layout when an Init folder sits beside the program, and
 * the system layout otherwise. It sets the root, version, settings and doc paths per layout, then
 * derives the Init, plans, PIC and version-list paths the same way for both. UserGuideFiles builds
 * on the DocFolder it produces.
 */
#include "core/app/InstallPaths.h"

#include "core/app/VersionList.h"

namespace mv {

namespace {
std::string Join(std::string_view a, std::string_view b)
{
    std::string out(a);
    // A slash is added only between a non-empty first part and the second: Join("", "x") gives
    // "x", and Join("/a/", "x") gives "/a/x".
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
        p.DocFolder = Join(p.VersionFolder, "doc");
    } else {
        // <prefix>/bin -> <prefix>/share/mv8273
        p.Root = Join(Join(InstallationRoot(programFolder), "share"), DataFolderName);
        p.VersionFolder = Join(p.Root, OwnVersionFolder);
        // Example: programFolder "/usr/bin" and configHome "/home/u/.config" give Root
        // "/usr/share/mv8273" and SettingsFile "/home/u/.config/mv8273/mysetup.ini".
        p.SettingsFile = Join(Join(configHome, DataFolderName), SettingsFileName);
        p.ShippedSettingsFile = Join(Join(p.Root, "language"), SettingsFileName);
        p.DocFolder = Join(Join(Join(InstallationRoot(programFolder), "share"), "doc"), DataFolderName);
    }
    p.InitFolder = Join(p.VersionFolder, "Init");
    p.PlansFolder = Join(p.VersionFolder, PlansFolderName);
    p.PicFolder = Join(p.VersionFolder, "PIC");
    p.VersionListFile = Join(p.Root, VersionListFileName);
    return p;
}

std::vector<std::string> UserGuideFiles(const InstallPaths& paths, int languageIndex)
{
    std::vector<std::string> files;
    if (languageIndex == 2) files.push_back(Join(paths.DocFolder, "user-guide.zh.md"));
    files.push_back(Join(paths.DocFolder, "user-guide.md"));
    return files;
}

}  // namespace mv
