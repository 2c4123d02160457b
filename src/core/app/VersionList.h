#pragma once
// The version manager: which program-version folder handles which data-format
// version, the compatibility test, the question shown when a version does not
// match, and the hand-over to the matching program version.

#include <string>
#include <string_view>
#include <vector>

#include "core/base/UserPrompt.h"

namespace mv {

struct VersionPair {
    std::string Folder;       // first 4 characters of a "Firm<i>" value
    std::string DataVersion;  // last 4 characters
};

// What starting another program version needs from the host. The main window
// implements it: it asks the unsaved-changes question first, and this process
// ends only after the other program has started.
class ProgramSwitcher {
public:
    virtual ~ProgramSwitcher() = default;
    // The unsaved-changes question; false when the user cancels (this program goes on).
    virtual bool ConfirmLeaving() = 0;
    // Starts the program with an argument list (never through a shell); true when it
    // started. The host closes the serial port first, so the other program can open it.
    virtual bool StartProgram(const std::string& programPath) = 0;
    // Ends this process (exit code 0) without any of the normal exit steps.
    virtual void EndProcess() = 0;
    // The installation root and the running program's file name.
    virtual std::string InstallationRoot() const = 0;
    virtual std::string ProgramFileName() const = 0;
};

class VersionManager {
public:
    // Reads the version list text (the contents of "Version.ini"); missing or damaged
    // lists still accept this program's own "V700".
    void LoadVersionListText(std::string_view iniText);
    // The same from the file; a missing file counts as an empty list.
    void LoadVersionList(const std::string& versionListPath);

    bool IsCompatibleVersion(std::string_view programVersion, std::string_view otherVersion) const;
    // wording 0 = radio, 1 = data file; the question text in languageIndex.
    static std::string IncompatibleVersionText(std::string_view programVersion,
                                               std::string_view otherVersion, int wording,
                                               int languageIndex);
    // Starts the program version that handles otherVersion in place of this one.
    // Returns true when this process is about to end.
    bool StartMatchingVersion(std::string_view otherVersion, ProgramSwitcher& host, UserPrompt& prompt,
                              int languageIndex) const;

    std::vector<VersionPair> VersionPairs;
    // Read with the list; nothing depends on them.
    std::string CurrentVersion;
    std::vector<std::string> SoftVersions;
};

// The parent folder of the program's folder (the folder itself when it has no parent).
std::string InstallationRoot(std::string_view programFolder);
// "V700" is shown as "V7.00": the first 2 characters, ".", the last 2.
std::string VersionDisplayText(std::string_view version);

}  // namespace mv
