/*
 * Finds and launches a system-information program. Find tries the candidate names in order and
 * returns the first executable found. Start launches that program detached, with no arguments, so
 * it outlives this call.
 */
#include "gui/dialogs/SysInfo.h"

#include <QProcess>
#include <QStandardPaths>

namespace mv::gui {

SystemInfoTool::SystemInfoTool(QStringList candidates, QStringList searchPaths)
    : candidates_(std::move(candidates)), searchPaths_(std::move(searchPaths))
{
}

QStringList SystemInfoTool::DefaultCandidates()
{
    // Desktop programs that show the machine's hardware and system summary.
    return {QStringLiteral("hardinfo2"), QStringLiteral("hardinfo"), QStringLiteral("kinfocenter"),
            QStringLiteral("gnome-system-monitor")};
}

QString SystemInfoTool::Find() const
{
    for (const QString& name : candidates_) {
        // With an empty searchPaths, Qt searches the system PATH.
        const QString path = QStandardPaths::findExecutable(name, searchPaths_);
        if (!path.isEmpty()) return path;
    }
    return {};
}

bool SystemInfoTool::Start() const
{
    const QString program = Find();
    // When no program is found, nothing is started and the result is false.
    return !program.isEmpty() && QProcess::startDetached(program, {});
}

}  // namespace mv::gui
