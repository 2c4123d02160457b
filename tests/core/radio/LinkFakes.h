#pragma once
// Fakes for driving the programming job without a port or windows: a link that
// records every call and hands each frame to a scripted radio, a prompt with
// scripted answers, a listener that records the windows' calls, and a pump that
// plays the event loop (a queued reply first, else the armed time-out).

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/app/Settings.h"
#include "core/app/VersionList.h"
#include "core/document/Document.h"
#include "core/radio/CodePage.h"
#include "core/radio/EmbeddedInfo.h"
#include "core/radio/Job.h"
#include "support/FakePrompt.h"

namespace mv::test {

struct SentFrame {
    Frame Bytes;
    std::size_t Expected = 0;
    PortSettings Settings;
};

// The radio's side of the protocol, answering frame by frame.
class FakeRadio {
public:
    FakeRadio();
    std::optional<Frame> Reply(const Frame& frame, const PortSettings& settings);
    Frame IdentReply() const;

    RadioImage Memory{};
    std::string Model = "8273";
    int Band = 0;
    std::string Version = "V700";
    bool Silent = false;
    bool AckAfterIdent = true;
    // Line settings the radio understands; any when unset.
    std::function<bool(const PortSettings&)> AnswersAt;
    std::set<int> DropBlockOnce;     // no reply to the request for these addresses, once
    std::set<int> CorruptBlockOnce;  // a wrong checksum in the reply, once
    int EndRequests = 0;

private:
    bool identified_ = false;
};

class FakeLink : public JobLink {
public:
    PortOpenResult OpenPort(const PortSettings& settings) override;
    void ClosePort() override { open_ = false; }
    bool IsPortOpen() const override { return open_; }
    void SendFrame(const Frame& frame, std::size_t expectedLength) override;
    void StartTimeout() override { timeoutArmed = true; }
    void StopTimeout() override { timeoutArmed = false; }
    std::vector<std::string> ListPorts() override { return ports; }

    // Runs the event loop until the job ends or nothing is pending; returns the number of events.
    int Pump(ProgrammingJob& job, int maxEvents = 100000);
    // Runs the event loop up to and including the next time-out; false if the job ended first.
    bool PumpThroughTimeout(ProgrammingJob& job);

    FakeRadio* radio = nullptr;
    std::vector<std::string> ports;
    std::set<std::string> missingPorts;  // these do not open
    std::string permissionGroup;         // set: every open is refused for lack of permission
    bool heldElsewhere = false;          // every open is refused: another program holds the port
    std::vector<SentFrame> sent;
    std::vector<PortSettings> opened;
    std::deque<Frame> pending;
    bool timeoutArmed = false;

private:
    bool open_ = false;
    PortSettings current_;
};


class FakeListener : public JobListener {
public:
    void OpenProgressWindow(JobKind kind, const std::string& caption) override;
    void SetProgressCaption(const std::string& caption) override { captions.push_back(caption); }
    void CloseProgressWindow() override { calls.push_back("CloseProgressWindow"); }
    void ShowProgress(int percent) override { progress.push_back(percent); }
    void CloseEditorWindows() override { calls.push_back("CloseEditorWindows"); }
    void DocumentReadFromRadio() override { calls.push_back("DocumentReadFromRadio"); }
    void ShowRadioInfo() override { calls.push_back("ShowRadioInfo"); }
    void PortSettingsChanged(const PortSettings& s) override { portChanges.push_back(s); }
    void JobEnded(JobKind kind, bool success) override;

    std::vector<std::string> calls;
    std::vector<std::string> captions;
    std::vector<int> progress;
    std::vector<PortSettings> portChanges;
    std::optional<bool> endedWith;
    int endings = 0;
};

class FakeWriter : public PortSettingsWriter {
public:
    void WritePortSettings(const PortSettings& s) override { written.push_back(s); }
    std::vector<PortSettings> written;
};

// One job with all its fakes.
struct JobBench {
    JobBench();
    Document doc;
    EmbeddedInfo info;
    AppSettings settings;
    VersionManager versions;
    FakePrompt prompt;
    Latin1CodePage codes;
    FakeListener listener;
    FakeWriter writer;
    FakeRadio radio;
    FakeLink link;
    ProgrammingJob job;

    std::vector<Frame> SentBytes() const;
    int Count(const Frame& frame) const;
};

Frame Bytes(std::initializer_list<int> values);

}  // namespace mv::test
