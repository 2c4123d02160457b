#pragma once
// Running a programming job where nobody can be asked (the command line): the
// job's questions get the command line's answers (ConsolePrompt.h), its messages
// and progress go to the error stream, and a Qt event loop runs until the job ends.

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <QElapsedTimer>

#include "cli/ConsolePrompt.h"
#include "core/radio/Job.h"

namespace mv {
class JobRunner;
class SerialTrace;
}  // namespace mv

namespace mv::cli {

// Progress on a terminal as one line drawn over and over ("read  45% [####   ]
// 0:06 left"), elsewhere as a line at every tenth ("read: 10% (0:09 left)"); and the
// settings the port search found.
class ConsoleListener : public JobListener {
public:
    ConsoleListener(std::ostream& err, std::string what) : err_(err), what_(std::move(what)) {}
    void SetStyle(bool quiet, bool terminal)
    {
        quiet_ = quiet;
        terminal_ = terminal;
    }
    void OpenProgressWindow(JobKind kind, const std::string& caption) override;
    void CloseProgressWindow() override;
    void ShowBytes(int done, int total) override;
    void PortSettingsChanged(const PortSettings& settings) override;

private:
    std::ostream& err_;
    std::string what_;
    bool quiet_ = false;
    bool terminal_ = false;
    QElapsedTimer clock_;
    int lastTenth_ = -1;
    std::string lastLine_;
};

struct ConsoleJobSetup {
    Document& Doc;
    EmbeddedInfo& Info;
    const VersionManager& Versions;
    const CodePage& Codes;
    std::ostream& Err;
    std::string Port;
    int Retries = 0;
    int LanguageIndex = 1;
    // The ports the search tries when the radio does not answer; the port named on
    // the command line, so that a command never probes other devices unasked.
    std::vector<std::string> SearchPorts;
    std::string What;        // "read", "write", "radio-info": the progress lines' prefix
    SerialTrace* Trace = nullptr;  // the link's trace (--trace); null for none
    BackupStore* Backups = nullptr;  // where a completed read is kept; null: nowhere
    bool Quiet = false;              // --quiet: errors only
    bool Terminal = false;           // standard error is a terminal
};

// One job from start to end on the command line.
class ConsoleJob {
public:
    explicit ConsoleJob(const ConsoleJobSetup& setup);
    ~ConsoleJob();
    // Starts the job of this kind and runs the event loop until it ends; true when
    // it completed.
    bool Run(JobKind kind, const JobOptions& options = {});
    // A write of this image instead of the document (a restore).
    bool RunImageWrite(const RadioImage& image, const JobOptions& options = {});
    // The last run was ended by a signal (Ctrl+C, SIGTERM, SIGHUP).
    bool Interrupted() const { return signal_ != 0; }
    // The exit status that tells so: 128 + the signal's number.
    int InterruptedStatus() const;
    const RadioImage& Image() const;
    ProgrammingJob& Job();

private:
    ConsoleJobSetup setup_;
    AppSettings settings_;
    ConsolePrompt prompt_;
    ConsoleListener listener_;
    bool RunStarted(const std::function<bool()>& start);

    std::unique_ptr<JobRunner> runner_;
    bool completed_ = false;
    int signal_ = 0;  // the signal that ended the last run; 0: none
};

// Makes the application a console job needs when a command runs on its own
// (tests call commands in process, with or without one).
void EnsureApplication();

}  // namespace mv::cli
