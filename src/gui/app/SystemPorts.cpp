/*
 * Lists the system's serial ports by device path, then adds the extra device paths named in an
 * environment variable.
 */
#include "app/SystemPorts.h"

#include <QFileInfo>
#include <QSerialPortInfo>

namespace mv::gui {

QStringList SystemSerialPorts()
{
    QStringList ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) ports << info.systemLocation();
    const QString extras = QString::fromLocal8Bit(qgetenv(ExtraPortsVariable));
    for (const QString& entry : extras.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QString path = entry.trimmed();
        // Blank entries, paths that do not exist and duplicates are dropped, so each path appears
        // once.
        if (!path.isEmpty() && QFileInfo::exists(path) && !ports.contains(path)) ports << path;
    }
    return ports;
}

}  // namespace mv::gui
