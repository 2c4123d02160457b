#pragma once
// Drives the core programming job from the Qt event loop: the serial link feeds
// it replies and time-outs, and the job's end is also reported as a signal. The
// reply time-out belongs to the link alone, so no window can stop it while a job
// runs.

#include <QObject>

#include <memory>

#include "platform/SerialLink.h"
#include "core/radio/Job.h"

namespace mv {

class JobRunner : public QObject {
    Q_OBJECT
public:
    // ctx.Listener receives every window call; the runner passes them on.
    explicit JobRunner(const JobContext& ctx, QObject* parent = nullptr);
    ~JobRunner() override;

    ProgrammingJob& Job() { return *job_; }
    SerialLink& Link() { return link_; }

    // Runs a local event loop until the running job ends or limitMs pass (for the
    // command line, tests and benchmarks; the desktop program never blocks). Returns
    // true when the job ended within the limit; a negative limit waits for the end.
    bool WaitForEnd(int limitMs);

Q_SIGNALS:
    void jobEnded(int kind, bool success);

private:
    class ListenerRelay;
    std::unique_ptr<ListenerRelay> relay_;
    SerialLink link_;
    std::unique_ptr<ProgrammingJob> job_;
};

}  // namespace mv
