#pragma once
// One screen of a given size for a whole GUI test program, on Qt's offscreen
// platform. Call it from a namespace-scope initialiser, before the application
// starts.

#include <QDir>
#include <QFile>
#include <QString>

#include <unistd.h>

namespace mv::gui::test {

inline bool UseOneScreen(int width, int height)
{
    const QString config = QDir::temp().filePath(QStringLiteral("mv_screen_%1x%2_%3.json").arg(width).arg(height).arg(getpid()));
    QFile f(config);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(QStringLiteral(R"({"screens": [{"name": "S1", "x": 0, "y": 0, "width": %1, "height": %2,
                    "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                    .arg(width)
                    .arg(height)
                    .toUtf8());
    qputenv("QT_QPA_PLATFORM", QStringLiteral("offscreen:configfile=%1").arg(config).toLocal8Bit());
    return true;
}

}  // namespace mv::gui::test
