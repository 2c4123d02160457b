#pragma once
// Running a programming job where nobody can be asked (the command line): the
// job's questions get fixed answers, its messages and progress go to a stream,
// and a Qt event loop runs until the job ends.

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/UserPrompt.h"
#include "radio/Job.h"

namespace mv {

class SerialTrace;

// Prints every message and question. The questions in confirmed (the command's own
// "Do you wish continue?") are answered OK; the connection prompt gets OK or Retry
// while retries remain, then Cancel; every other question Cancel or No.
class ConsolePrompt : public UserPrompt {
public:
    ConsolePrompt(std::ostream& err, int retries, std::vector<std::string> confirmed, int languageIndex);
    PromptAnswer Ask(const std::string& text, PromptButtons buttons, PromptIcon icon) override;
    int RetriesLeft() const { return retries_; }

private:
    std::ostream& err_;
    int retries_;
    std::vector<std::string> confirmed_;
    int languageIndex_;
};

// Progress as "<what>: NN%" lines, and the settings the port search found.
class ConsoleListener : public JobListener {
public:
    ConsoleListener(std::ostream& err, std::string what) : err_(err), what_(std::move(what)) {}
    void ShowProgress(int percent) override;
    void PortSettingsChanged(const PortSettings& settings) override;

private:
    std::ostream& err_;
    std::string what_;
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
};

class JobRunner;

// One job from start to end on the command line.
class ConsoleJob {
public:
    explicit ConsoleJob(const ConsoleJobSetup& setup);
    ~ConsoleJob();
    // Starts the job of this kind and runs the event loop until it ends; true when
    // it completed.
    bool Run(JobKind kind);
    const RadioImage& Image() const;

private:
    ConsoleJobSetup setup_;
    AppSettings settings_;
    ConsolePrompt prompt_;
    ConsoleListener listener_;
    std::unique_ptr<JobRunner> runner_;
    bool completed_ = false;
};

// The options of the command-line jobs.
struct LinkCommandOptions {
    std::optional<std::string> Port;      // --port PORT
    std::optional<std::string> Output;    // -o FILE
    std::optional<std::string> Image;     // --image FILE
    std::optional<std::string> CodePage;  // --codepage NAME
    std::optional<std::string> Trace;     // --trace FILE
    int Retries = 0;                      // --retry N
    bool Json = false;                    // --json
    bool Help = false;                    // -h, --help
    std::vector<std::string> Positional;
};

// Accepts the options named in allowed ("--port", "-o", "--image", "--codepage",
// "--retry", "--json", "--trace"; help always), as "--name value" or "--name=value".
std::optional<LinkCommandOptions> ParseLinkCommandOptions(const std::vector<std::string>& args,
                                                          const std::vector<std::string>& allowed,
                                                          std::string& error);

}  // namespace mv
