#include "platform/SystemFacts.h"

#include <QFile>
#include <QSaveFile>
#include <QSysInfo>

namespace mv {

void AddSystemFacts(DiagnosticReportInputs& inputs)
{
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

bool SaveTextFile(const std::string& path, const std::string& text, std::string& error)
{
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) ||
        !file.commit()) {
        error = file.errorString().toStdString();
        return false;
    }
    return true;
}

}  // namespace mv
