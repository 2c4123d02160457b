#include "gui/app/DemoRadio.h"

#include <QFileInfo>

#include <csignal>

#include <sys/prctl.h>

namespace mv::gui {

namespace {

constexpr int StartLimitMs = 5000;
constexpr int StopLimitMs = 3000;

}  // namespace

DemoRadio::~DemoRadio()
{
    Stop();
}

QString DemoRadio::Start(const QString& programDir, QString& error)
{
    const QString simulator = programDir + QStringLiteral("/mv8273-sim");
    if (!QFileInfo(simulator).isExecutable()) {
        error = QStringLiteral("The radio simulator %1 is missing.").arg(simulator);
        return {};
    }
    // --pace: 9600 baud like the real cable, so the progress can be watched;
    // --demo-setup: a first read shows a real set-up rather than a blank radio.
    process_.setProgram(simulator);
    process_.setArguments({QStringLiteral("--pace"), QStringLiteral("--demo-setup")});
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    process_.setStandardErrorFile(QProcess::nullDevice());
    // The simulator ends with the program even when the program is killed.
    process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    process_.start();
    if (!process_.waitForStarted(StartLimitMs)) {
        error = QStringLiteral("The radio simulator did not start: %1").arg(process_.errorString());
        return {};
    }
    // Its first line names the pseudo-terminal.
    while (!process_.canReadLine()) {
        if (!process_.waitForReadyRead(StartLimitMs)) {
            error = QStringLiteral("The radio simulator did not name its port.");
            Stop();
            return {};
        }
    }
    const QString port = QString::fromLocal8Bit(process_.readLine()).trimmed();
    if (port.isEmpty()) {
        error = QStringLiteral("The radio simulator did not name its port.");
        Stop();
    }
    return port;
}

void DemoRadio::Stop()
{
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    if (!process_.waitForFinished(StopLimitMs)) {
        process_.kill();
        process_.waitForFinished(StopLimitMs);
    }
}

}  // namespace mv::gui
