#pragma once
// The port doctor: lists the serial ports, checks the chosen one (exists, may be
// opened by this user, held by another program, a modem manager running), then
// opens it at 9600 8N1 and runs the radio-information job's opening exchange to
// ask the radio for its identification once. The checks' rules and texts are
// core's (diag/DoctorChecks.h); this class gathers the facts and runs the job.

#include <QObject>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/diag/DoctorChecks.h"

namespace mv {

class JobRunner;
class SerialTrace;
class VersionManager;

class PortDoctor : public QObject {
    Q_OBJECT
public:
    explicit PortDoctor(QObject* parent = nullptr);
    ~PortDoctor() override;

    // The link's trace during the radio check; null for none.
    void SetTrace(SerialTrace* trace) { trace_ = trace; }
    // The language of the advice, and whether it names the desktop program's menus.
    void SetReader(const DoctorReader& reader) { reader_ = reader; }
    // The reply time-out of the radio check; only tests change it.
    void SetTimeoutInterval(int ms) { timeoutMs_ = ms; }

    // Checks the port (the ports are listed too); the radio check runs from the
    // event loop and finished() follows. An empty port lists the ports only.
    void Start(const std::string& port, const std::string& configuredExtras = {});
    bool Running() const { return running_; }
    // Start, then waits in a local event loop for the end (the command line).
    void Run(const std::string& port, const std::string& configuredExtras = {});
    // The checks before the radio's, with nothing opened (the diagnostic report).
    void RunLocalChecks(const std::string& port, const std::string& configuredExtras = {});

    const std::vector<PortDescription>& Ports() const { return ports_; }
    const std::vector<CheckResult>& Checks() const { return checks_; }
    const std::string& Port() const { return port_; }
    // 0 when the radio answered, 1 otherwise.
    int ExitCode() const { return DoctorExitCode(checks_); }
    // The whole result as text: the ports list, then each check.
    std::string Text() const;

Q_SIGNALS:
    void finished();

private:
    // The ports and the checks up to the radio's; false when the radio cannot be asked.
    bool LocalChecks(const std::string& port, const std::string& configuredExtras);
    void StartRadioCheck();
    void EndRadioCheck();

    struct RadioCheck;
    std::unique_ptr<RadioCheck> radio_;
    SerialTrace* trace_ = nullptr;
    DoctorReader reader_;
    int timeoutMs_ = 0;
    bool running_ = false;
    std::string port_;
    std::vector<PortDescription> ports_;
    std::vector<CheckResult> checks_;
};

}  // namespace mv
