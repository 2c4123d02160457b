/*
 * Fills the diagnostic report's distribution, kernel and Qt version from the running system, using
 * the os-release files first and Qt's product name only when neither gives a distribution.
 */
#include "platform/SystemFacts.h"

#include <QFile>
#include <QSysInfo>

namespace mv {

void AddSystemFacts(DiagnosticReportInputs& inputs)
{
    // The first file that opens and parses to a non-empty distribution wins; one that opens but
    // parses empty lets the next path try.
    for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
        QFile file(QString::fromLatin1(path));
        if (!file.open(QIODevice::ReadOnly)) continue;
        inputs.Distribution = DistributionFromOsRelease(file.read(65536).toStdString());
        if (!inputs.Distribution.empty()) break;
    }
    if (inputs.Distribution.empty()) inputs.Distribution = QSysInfo::prettyProductName().toStdString();
    inputs.Kernel = (QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion() + QLatin1Char(' ') +
                     QSysInfo::currentCpuArchitecture())
                        .toStdString();
    inputs.QtVersion = std::string(qVersion()) + " (built with " QT_VERSION_STR ")";
}

}  // namespace mv
