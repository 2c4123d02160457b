#pragma once
// Where the programs find their data.
//
// Side-by-side layout (the build tree, or a copied installation): the program's
// folder holds "Init/" (and "doc/", the user guide); it is a version folder
// ("V700") below the installation root, which holds "Version.ini" and
// "language/mysetup.ini".
//
// System layout (cmake --install): programs in <prefix>/bin, data in
// <prefix>/share/mv8273 (laid out like an installation root: Version.ini,
// language/mysetup.ini, V700/Init, V700/plans, V700/PIC), the user guide in
// <prefix>/share/doc/mv8273, and the settings file the program
// writes in the user's config folder (<config>/mv8273/mysetup.ini), created
// from the shipped copy on the first start.

#include <string>
#include <string_view>
#include <vector>

namespace mv {

inline constexpr const char* OwnVersionFolder = "V700";
inline constexpr const char* DataFolderName = "mv8273";
inline constexpr const char* SettingsFileName = "mysetup.ini";
inline constexpr const char* VersionListFileName = "Version.ini";
inline constexpr const char* PlansFolderName = "plans";  // channel plans, shipped and the user's

struct InstallPaths {
    bool Installed = false;           // system layout rather than side by side
    std::string ProgramFolder;        // folder of the running program
    std::string Root;                 // installation root: version list, version folders
    std::string VersionFolder;        // this program version's folder
    std::string InitFolder;           // templates
    std::string PlansFolder;          // the shipped channel plans, beside the templates
    std::string PicFolder;            // background pictures
    std::string DocFolder;            // the user guide
    std::string VersionListFile;
    std::string SettingsFile;         // read and written by the program
    std::string ShippedSettingsFile;  // the installed copy (the same file side by side)
};

// hasInitFolder: programFolder/Init exists. configHome: $XDG_CONFIG_HOME, or
// $HOME/.config when that is unset.
InstallPaths InstallPathsFor(std::string_view programFolder, bool hasInitFolder, std::string_view configHome);

// The user guide's files to try, best first: the translation of the interface's
// language where there is one ("user-guide.zh.md" for Chinese), then English.
std::vector<std::string> UserGuideFiles(const InstallPaths& paths, int languageIndex);

}  // namespace mv
