#include "platform/Logging.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QMutex>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "platform/LogCategories.h"

namespace mv {

Q_LOGGING_CATEGORY(lcStartUp, "mv8273.startup", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSettings, "mv8273.settings", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPorts, "mv8273.ports", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSerial, "mv8273.serial", QtInfoMsg)
Q_LOGGING_CATEGORY(lcJob, "mv8273.job", QtInfoMsg)
Q_LOGGING_CATEGORY(lcDoctor, "mv8273.doctor", QtInfoMsg)

namespace {

struct LogState {
    QMutex mutex;
    std::ofstream file;
    bool verbose = false;
    bool installed = false;
    bool rulesSet = false;  // --verbose set the filter rules
    QtMessageHandler previous = nullptr;
};

LogState& State()
{
    static LogState state;
    return state;
}

const char* LevelName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return "debug";
    case QtInfoMsg: return "info";
    case QtWarningMsg: return "warning";
    case QtCriticalMsg: return "error";
    case QtFatalMsg: return "fatal";
    }
    return "";
}

void Handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    LogState& s = State();
    const bool ours =
        context.category && std::strncmp(context.category, LogCategoryPrefix, std::strlen(LogCategoryPrefix)) == 0;
    if (!ours) {
        if (s.previous) s.previous(type, context, message);
        return;
    }
    const QByteArray line = (QDateTime::currentDateTime().toString(Qt::ISODateWithMs) + QLatin1Char(' ') +
                             QLatin1String(context.category) + QLatin1Char(' ') + QLatin1String(LevelName(type)) +
                             QLatin1String(": ") + message)
                                .toUtf8();
    QMutexLocker lock(&s.mutex);
    if (s.file.is_open()) {
        s.file << line.constData() << '\n';
        s.file.flush();
    }
    if (s.verbose || type == QtDebugMsg) std::fprintf(stderr, "%s\n", line.constData());
}

}  // namespace

bool StartLogging(const LogOptions& options, std::string& error)
{
    LogState& s = State();
    {
        QMutexLocker lock(&s.mutex);
        s.verbose = options.Verbose;
        s.file.close();
        s.file.clear();
        if (!options.File.empty()) s.file.open(options.File, std::ios::out | std::ios::app | std::ios::binary);
        if (!s.installed) {
            s.previous = qInstallMessageHandler(&Handler);
            s.installed = true;
        }
    }
    if (options.Verbose) {
        QLoggingCategory::setFilterRules(QStringLiteral("mv8273.*.debug=true"));
        s.rulesSet = true;
    }
    if (!options.File.empty() && !s.file.is_open()) {
        error = "cannot write the log file " + options.File + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

void StopLogging()
{
    LogState& s = State();
    QMutexLocker lock(&s.mutex);
    if (s.installed) qInstallMessageHandler(s.previous);
    s.installed = false;
    s.previous = nullptr;
    s.verbose = false;
    s.file.close();
    if (s.rulesSet) QLoggingCategory::setFilterRules(QString());
    s.rulesSet = false;
}

}  // namespace mv
