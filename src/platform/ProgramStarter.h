#pragma once
// Starting another program: an argument list handed to the system directly,
// never a command line for a shell.

#include <functional>
#include <string>
#include <vector>

#include "core/app/InstallPaths.h"
#include "core/app/VersionList.h"

namespace mv::platform {

// Starts program (a path) detached with args; true when it is running.
bool StartProgramDetached(const std::string& program, const std::vector<std::string>& args = {});

// The version manager's host on this platform. The window that owns the
// document supplies the unsaved-changes question and closes the serial port.
class ProcessSwitcher : public ProgramSwitcher {
public:
    struct Hooks {
        std::function<bool()> ConfirmLeaving;  // unset: nothing to confirm
        std::function<void()> BeforeStart;     // e.g. close the serial port
        std::function<void()> EndProcess;      // unset: end at once with exit code 0
    };
    ProcessSwitcher(InstallPaths paths, Hooks hooks);

    bool ConfirmLeaving() override;
    bool StartProgram(const std::string& programPath) override;
    void EndProcess() override;
    std::string InstallationRoot() const override;
    std::string ProgramFileName() const override;

private:
    InstallPaths paths_;
    Hooks hooks_;
};

}  // namespace mv::platform
