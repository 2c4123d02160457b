/*
 * Routes Qt log messages of the program's own categories through one process-wide handler. The
 * handler time-stamps each line, writes it to an optional log file and echoes it to stderr.
 * Messages of other categories go on to whatever handler was installed before. StartLogging opens
 * the file and installs the handler once. StopLogging restores the previous handler, commits the
 * file and clears the filter rules that --verbose set. All of this state is one function-local
 * static guarded by a mutex.
 */
#include "platform/Logging.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QMutex>

#include <cstdio>
#include <cstring>

#include "core/base/FileIo.h"
#include "platform/LogCategories.h"

namespace mv {

// With QtInfoMsg as the default, each category shows info and above; its debug lines need
// QT_LOGGING_RULES or the rules StartLogging sets.
Q_LOGGING_CATEGORY(lcStartUp, "mv8273.startup", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSettings, "mv8273.settings", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPorts, "mv8273.ports", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSerial, "mv8273.serial", QtInfoMsg)
Q_LOGGING_CATEGORY(lcJob, "mv8273.job", QtInfoMsg)
Q_LOGGING_CATEGORY(lcDoctor, "mv8273.doctor", QtInfoMsg)

namespace {

struct LogState {
    QMutex mutex;
    StreamingFile file;
    std::string path;
    std::string openError;
    bool verbose = false;
    bool installed = false;
    bool rulesSet = false;  // --verbose set the filter rules
    QtMessageHandler previous = nullptr;
};

LogState& State()
{
    // The state is built on first use, so the handler, StartLogging and StopLogging all reach the
    // same object whatever the order of static initialization.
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
    // Matching by the "mv8273." prefix keeps "mv8273.serial" here, while "qt.serialport" is passed
    // on. When there was no previous handler, such a message is dropped.
    const bool ours =
        context.category && std::strncmp(context.category, LogCategoryPrefix, std::strlen(LogCategoryPrefix)) == 0;
    if (!ours) {
        if (s.previous) s.previous(type, context, message);
        return;
    }
    // The line, such as "<time> mv8273.job info: started", is built before the lock is taken, so
    // only the write and the echo are serialized.
    const QByteArray line = (QDateTime::currentDateTime().toString(Qt::ISODateWithMs) + QLatin1Char(' ') +
                             QLatin1String(context.category) + QLatin1Char(' ') + QLatin1String(LevelName(type)) +
                             QLatin1String(": ") + message)
                                .toUtf8();
    QMutexLocker lock(&s.mutex);
    // Straight to the system (no buffer of ours): the lines survive a program
    // that ends abruptly, in the file beside the log until StopLogging.
    if (s.file.IsOpen()) (void)s.file.Write(std::string(line.constData(), static_cast<std::size_t>(line.size())) + '\n');
    if (s.verbose || type == QtDebugMsg) std::fprintf(stderr, "%s\n", line.constData());
}

}  // namespace

bool StartLogging(const LogOptions& options, std::string& error)
{
    LogState& s = State();
    {
        QMutexLocker lock(&s.mutex);
        s.verbose = options.Verbose;
        std::string reason;
        // A second call commits the file still open from the first before opening the new one; a
        // failure of that commit is ignored here.
        if (s.file.IsOpen()) (void)s.file.Commit(&reason);
        s.path = options.File;
        s.openError.clear();
        if (!options.File.empty() && !s.file.Open(options.File, StreamingFile::Mode::Append, &reason)) {
            s.openError = reason;
        }
        if (!s.installed) {
            // The handler is installed only once, so a repeated call cannot record the handler
            // itself as the previous one and loop.
            s.previous = qInstallMessageHandler(&Handler);
            s.installed = true;
        }
    }
    if (options.Verbose) {
        // rulesSet lets StopLogging clear only the filter rules that this code set.
        QLoggingCategory::setFilterRules(QStringLiteral("mv8273.*.debug=true"));
        s.rulesSet = true;
    }
    if (!options.File.empty() && !s.file.IsOpen()) {
        error = "cannot write the log file " + options.File + ": " + s.openError;
        return false;
    }
    return true;
}

bool StopLogging(std::string* error)
{
    LogState& s = State();
    QMutexLocker lock(&s.mutex);
    if (s.installed) qInstallMessageHandler(s.previous);
    s.installed = false;
    s.previous = nullptr;
    s.verbose = false;
    bool ok = true;
    // With no file asked for, or one that never opened, there is nothing to commit, and the result
    // stays true.
    if (!s.path.empty() && s.openError.empty()) {
        std::string reason;
        ok = s.file.IsOpen() && s.file.Commit(&reason);
        if (!ok && error) *error = "cannot write the log file " + s.path + ": " + (reason.empty() ? s.file.Error() : reason);
    }
    s.path.clear();
    s.openError.clear();
    if (s.rulesSet) QLoggingCategory::setFilterRules(QString());
    s.rulesSet = false;
    return ok;
}

}  // namespace mv
