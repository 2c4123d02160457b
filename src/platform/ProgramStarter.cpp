/*
 * Starts other programs detached through QProcess, with an argument list and never a shell command
 * line. ProcessSwitcher implements ProgramSwitcher by calling its optional hooks, falling back to
 * defaults when a hook is unset.
 */
#include "platform/ProgramStarter.h"

#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

#include "platform/InstallLocator.h"

namespace mv::platform {

bool StartProgramDetached(const std::string& program, const std::vector<std::string>& args)
{
    const QFileInfo info(QString::fromStdString(program));
    // Returns false without trying when the path is not a regular executable file.
    if (!info.isFile() || !info.isExecutable()) return false;
    QStringList arguments;
    for (const auto& a : args) arguments << QString::fromStdString(a);
    QProcess process;
    process.setProgram(info.absoluteFilePath());
    process.setArguments(arguments);
    // The program runs in its own folder, so relative paths it uses resolve there.
    process.setWorkingDirectory(info.absolutePath());
    return process.startDetached();
}

ProcessSwitcher::ProcessSwitcher(InstallPaths paths, Hooks hooks) : paths_(std::move(paths)), hooks_(std::move(hooks))
{
}

// With no hook there is nothing to confirm, so leaving is allowed.
bool ProcessSwitcher::ConfirmLeaving() { return hooks_.ConfirmLeaving ? hooks_.ConfirmLeaving() : true; }

bool ProcessSwitcher::StartProgram(const std::string& programPath)
{
    // BeforeStart runs first, such as releasing the serial port before the new program starts. It
    // runs whether or not the start then succeeds.
    if (hooks_.BeforeStart) hooks_.BeforeStart();
    return StartProgramDetached(programPath);
}

void ProcessSwitcher::EndProcess()
{
    if (hooks_.EndProcess) {
        hooks_.EndProcess();
        return;
    }
    // At once: no exit question, no stored placement, no restored separator.
    std::fflush(nullptr);
    // std::_Exit skips atexit handlers and static destructors; the fflush before it writes out
    // every buffered C stream first.
    std::_Exit(0);
}

std::string ProcessSwitcher::InstallationRoot() const { return paths_.Root; }

std::string ProcessSwitcher::ProgramFileName() const { return RunningProgramFileName(); }

}  // namespace mv::platform
