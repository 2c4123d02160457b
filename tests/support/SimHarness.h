#pragma once
// Runs mv8273-sim on a pseudo-terminal and a programming job against it through
// the real serial link. Everything waits on states and signals, with a limit.

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/JobRunner.h"
#include "core/app/Settings.h"
#include "core/base/UserPrompt.h"
#include "core/app/VersionList.h"
#include "core/document/Document.h"
#include "core/radio/CodePage.h"
#include "core/radio/EmbeddedInfo.h"
#include "core/radio/RadioImage.h"
#include "support/FakePrompt.h"

namespace mv::e2e {

QCoreApplication& App();

// A port that does not exist, named for this process alone: Qt locks a port's
// name before opening it, so two test programs trying one missing name at the
// same moment would see "already locked" instead.
std::string MissingPort();

class SimProcess {
public:
    // Starts the simulator with the memory file (written first when given) and options.
    SimProcess(const QString& dir, const std::optional<RadioImage>& memory, const QStringList& options);
    ~SimProcess();
    bool Started() const { return !path_.empty(); }
    const std::string& Path() const { return path_; }
    const QString& ImagePath() const { return imagePath_; }
    // Stops the simulator (it saves its memory) and returns the memory file.
    RadioImage StopAndReadMemory();
    QString ErrorOutput();

private:
    QProcess process_;
    QString imagePath_;
    std::string path_;
};


class RecordingListener : public JobListener {
public:
    void ShowProgress(int percent) override { progress.push_back(percent); }
    void ShowRadioInfo() override { ++radioInfoShown; }
    void DocumentReadFromRadio() override { ++documentsRead; }
    std::vector<int> progress;
    int radioInfoShown = 0;
    int documentsRead = 0;
};

// One job with its document, settings and fakes around a real serial link.
class LinkedJob {
public:
    explicit LinkedJob(const std::string& portPath);
    // Runs the job started by start until it ends; false when it does not end in time.
    bool Run(int limitMs = 60000);
    std::vector<QByteArray> Sent() const { return sent; }
    int CountSent(const QByteArray& frame) const;
    std::vector<int> BlockAddresses(char command) const;

    Document doc;
    EmbeddedInfo info;
    AppSettings settings;
    VersionManager versions;
    test::FakePrompt prompt;
    Latin1CodePage codes;
    RecordingListener listener;
    std::vector<std::string> searchPorts;
    std::vector<QByteArray> sent;
    std::vector<std::string> opened;
    std::optional<bool> endedWith;
    std::unique_ptr<JobRunner> runner;
};

QByteArray ProgrammeBytes();

}  // namespace mv::e2e
