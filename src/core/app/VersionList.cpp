#include "core/app/VersionList.h"

#include <algorithm>

#include "core/app/IniText.h"
#include "core/app/ProgramVersion.h"
#include "core/base/NumberText.h"
#include "core/base/Trim.h"
#include "core/text/SharedTexts.h"

namespace mv {

namespace {

constexpr std::size_t VersionTextLength = 4;
constexpr int MaxListCount = 32767;

// Values are trimmed of spaces and cut before the first NUL.
std::string ListValue(const IniText& ini, const char* section, const std::string& key)
{
    std::string value = ini.Value(section, key).value_or(std::string());
    const std::size_t nul = value.find('\0');
    if (nul != std::string::npos) value.resize(nul);
    return std::string(Trim(value));
}

int ListCount(const IniText& ini, const char* key)
{
    // A count is an Integer: anything else, or below 1, means no entries.
    const auto n = ParseInteger(ListValue(ini, "Version", key));
    return n && *n > 0 && *n <= MaxListCount ? *n : 0;
}

// A folder name that stays inside the installation root.
bool IsPlainFolderName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos;
}

}  // namespace

void VersionManager::LoadVersionListText(std::string_view iniText)
{
    const IniText ini(iniText);
    VersionPairs.clear();
    const int firmCount = ListCount(ini, "FirmVersionCount");
    for (int i = 0; i < firmCount; ++i) {
        const std::string value = ListValue(ini, "Firm", "Firm" + FormatInteger(i));
        const std::size_t n = std::min(value.size(), VersionTextLength);
        VersionPairs.push_back({value.substr(0, n), value.substr(value.size() - n)});
    }
    // This program always reads its own data format, even when the list is
    // missing, empty or damaged; the pair goes last so that the list's own order
    // still decides which program handles each version.
    const bool ownListed = std::any_of(VersionPairs.begin(), VersionPairs.end(), [](const VersionPair& p) {
        return p.Folder == ProgramDataVersion && p.DataVersion == ProgramDataVersion;
    });
    if (!ownListed) VersionPairs.push_back({ProgramDataVersion, ProgramDataVersion});

    CurrentVersion = ListValue(ini, "Version", "CurrentVersion");
    SoftVersions.clear();
    const int softCount = ListCount(ini, "SoftVersionCount");
    for (int i = 0; i < softCount; ++i) SoftVersions.push_back(ListValue(ini, "Soft", "Version" + FormatInteger(i)));
}

void VersionManager::LoadVersionList(const std::string& versionListPath)
{
    IniText ini;
    ReadIniFile(versionListPath, ini);
    LoadVersionListText(ini.Text());
}

bool VersionManager::IsCompatibleVersion(std::string_view programVersion, std::string_view otherVersion) const
{
    return std::any_of(VersionPairs.begin(), VersionPairs.end(), [&](const VersionPair& p) {
        return p.Folder == programVersion && p.DataVersion == otherVersion;
    });
}

std::string VersionDisplayText(std::string_view version)
{
    const std::size_t n = std::min<std::size_t>(version.size(), 2);
    return std::string(version.substr(0, n)) + "." + std::string(version.substr(version.size() - n));
}

std::string VersionManager::IncompatibleVersionText(std::string_view programVersion, std::string_view otherVersion,
                                                    int wording, int languageIndex)
{
    const TextTable& label = wording == 0 ? texts::LabelFirmwareVersion : texts::LabelDataFileVersion;
    return texts::MsgIncompatibleVersion.In(languageIndex) + "\r\n" + label.In(languageIndex) + " " +
           VersionDisplayText(otherVersion) + "\r\n" + texts::LabelSoftwareVersion.In(languageIndex) + " " +
           VersionDisplayText(programVersion);
}

bool VersionManager::StartMatchingVersion(std::string_view otherVersion, ProgramSwitcher& host, UserPrompt& prompt,
                                          int languageIndex) const
{
    const auto pair = std::find_if(VersionPairs.begin(), VersionPairs.end(),
                                   [&](const VersionPair& p) { return p.DataVersion == otherVersion; });
    if (pair == VersionPairs.end() || !IsPlainFolderName(pair->Folder)) {
        prompt.Tell(texts::MsgNoMatchingVersion.In(languageIndex));
        return false;
    }
    const std::string program = host.InstallationRoot() + "/" + pair->Folder + "/" + host.ProgramFileName();
    // The user may still keep unsaved changes by cancelling, and this process
    // ends only once the other program is running.
    if (!host.ConfirmLeaving()) return false;
    if (!host.StartProgram(program)) {
        prompt.Tell(texts::MsgNoMatchingVersion.In(languageIndex));
        return false;
    }
    host.EndProcess();
    return true;
}

std::string InstallationRoot(std::string_view programFolder)
{
    while (programFolder.size() > 1 && programFolder.back() == '/') programFolder.remove_suffix(1);
    const std::size_t slash = programFolder.find_last_of('/');
    // A folder with no parent but "/" (or none) is its own root.
    if (slash == std::string_view::npos || slash == 0) return std::string(programFolder);
    return std::string(programFolder.substr(0, slash));
}

}  // namespace mv
