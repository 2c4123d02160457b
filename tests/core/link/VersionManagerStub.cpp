// Test-only stand-in for the version manager's operations that the
// identification check calls, so these tests link before the version list
// lands in core. Delete this file once core provides app/VersionList.cpp.

#include "app/VersionList.h"

namespace mv {

bool VersionManager::IsCompatibleVersion(std::string_view programVersion, std::string_view otherVersion) const
{
    for (const VersionPair& p : VersionPairs)
        if (p.Folder == programVersion && p.DataVersion == otherVersion) return true;
    return false;
}

std::string VersionManager::IncompatibleVersionText(std::string_view programVersion, std::string_view otherVersion,
                                                    int wording, int languageIndex)
{
    const std::string label = wording == 0 ? (languageIndex == 2 ? "固件版本为" : "Firmware version is")
                                           : (languageIndex == 2 ? "数据文件版本为" : "DataFile version is");
    return "incompatible version.\r\n" + label + " " + std::string(otherVersion) + "\r\nprogramming software is " +
           std::string(programVersion);
}

bool VersionManager::StartMatchingVersion(std::string_view otherVersion, ProgramSwitcher& host, UserPrompt& prompt,
                                          int /*languageIndex*/) const
{
    for (const VersionPair& p : VersionPairs) {
        if (p.DataVersion != otherVersion) continue;
        if (!host.ConfirmLeaving()) return false;
        if (!host.StartProgram(host.InstallationRoot() + "/" + p.Folder + "/" + host.ProgramFileName())) return false;
        host.EndProcess();
        return true;
    }
    prompt.Tell("Fail to start the software. This version does not exist.");
    return false;
}

}  // namespace mv

namespace mv {

void VersionManager::LoadVersionListText(std::string_view)
{
    VersionPairs = {{"V700", "V700"}};
}

}  // namespace mv
