/*
 * Starts the simulator as a child process with a memory file and a link path inside a given
 * folder, and takes the first line it prints as the port to connect to. LinkedJob builds a
 * JobRunner over its own document, settings and fakes, limits the serial link's port search to one
 * path, and records sent frames, opened ports and the job's result through signal connections. App
 * makes sure a QCoreApplication exists before either class uses Qt objects that need one.
 */
#include "support/SimHarness.h"

#include <QDeadlineTimer>
#include <QFile>

#include <algorithm>

namespace mv::e2e {

QCoreApplication& App()
{
    // The count and argument array are static because QCoreApplication keeps using them for as
    // long as it lives.
    static int argc = 1;
    static char name[] = "mv_test_e2e_link";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
    return *QCoreApplication::instance();
}

std::string MissingPort() { return "/dev/mv8273-no-such-port-" + std::to_string(QCoreApplication::applicationPid()); }

SimProcess::SimProcess(const QString& dir, const std::optional<RadioImage>& memory, const QStringList& options)
{
    App();
    imagePath_ = dir + "/radio.bin";
    if (memory) {
        QFile f(imagePath_);
        if (f.open(QIODevice::WriteOnly))
            f.write(reinterpret_cast<const char*>(memory->data()), static_cast<qint64>(memory->size()));
    }
    QStringList args{"--link", dir + "/radio", "--image", imagePath_};
    args << options;
    process_.start(QStringLiteral(MV_BIN_DIR "/mv8273-sim"), args);
    // If the simulator does not start, or prints no line within ten seconds, path_ stays empty and
    // Started() reports false.
    if (!process_.waitForStarted(10000)) return;
    QDeadlineTimer deadline(10000);
    // Each wait lasts no longer than what is left of the limit, and at least 1 ms; the loop also
    // stops if the process exits.
    while (!process_.canReadLine() && !deadline.hasExpired() && process_.state() == QProcess::Running)
        process_.waitForReadyRead(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
    if (process_.canReadLine()) path_ = process_.readLine().trimmed().toStdString();
}

SimProcess::~SimProcess()
{
    if (process_.state() != QProcess::NotRunning) {
        process_.terminate();
        if (!process_.waitForFinished(5000)) process_.kill();
        process_.waitForFinished(5000);
    }
}

RadioImage SimProcess::StopAndReadMemory()
{
    process_.terminate();
    process_.waitForFinished(10000);
    RadioImage m{};
    QFile f(imagePath_);
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = f.readAll();
        // A missing file, or one whose size differs from the image size, leaves the returned image
        // value-initialised.
        if (static_cast<std::size_t>(bytes.size()) == m.size()) std::copy(bytes.begin(), bytes.end(), m.begin());
    }
    return m;
}

QString SimProcess::ErrorOutput() { return QString::fromUtf8(process_.readAllStandardError()); }


LinkedJob::LinkedJob(const std::string& portPath)
{
    App();
    settings.PortName = portPath;
    versions.VersionPairs = {{"V700", "V700"}};
    searchPorts = {portPath};
    runner = std::make_unique<JobRunner>(
        JobContext{doc, info, settings, versions, nullptr, prompt, codes, listener, nullptr});
    SerialLink& link = runner->Link();
    // The lister and the slots capture this; runner is the last member, so it is destroyed before
    // the fields they touch.
    link.SetPortLister([this] { return searchPorts; });
    QObject::connect(&link, &SerialLink::frameSent, [this](const QByteArray& f) { sent.push_back(f); });
    QObject::connect(&link, &SerialLink::portOpened,
                     [this](const QString& name, int, int) { opened.push_back(name.toStdString()); });
    QObject::connect(runner.get(), &JobRunner::jobEnded, [this](int, bool success) { endedWith = success; });
}

bool LinkedJob::Run(int limitMs) { return runner->WaitForEnd(limitMs); }

int LinkedJob::CountSent(const QByteArray& frame) const
{
    return static_cast<int>(std::count(sent.begin(), sent.end(), frame));
}

std::vector<int> LinkedJob::BlockAddresses(char command) const
{
    std::vector<int> out;
    for (const auto& f : sent)
        if (f.size() >= 4 && f[0] == command)
            out.push_back(static_cast<std::uint8_t>(f[1]) * 256 + static_cast<std::uint8_t>(f[2]));
    return out;
}

QByteArray ProgrammeBytes() { return QByteArrayLiteral("PROGRAM"); }

}  // namespace mv::e2e
