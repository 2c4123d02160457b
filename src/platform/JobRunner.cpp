/*
 * Connects the core ProgrammingJob to Qt. The SerialLink hands each reply and each time-out to the
 * job, and every listener call passes through ListenerRelay to the caller's listener. When
 * JobEnded passes through, the relay also emits jobEnded. WaitForEnd listens for that signal to
 * leave its local event loop.
 */
#include "platform/JobRunner.h"

#include <QEventLoop>
#include <QTimer>

namespace mv {

// Forwards each call unchanged; only JobEnded adds anything, so the signal always follows the
// target's own handling.
class JobRunner::ListenerRelay : public JobListener {
public:
    ListenerRelay(JobListener& target, JobRunner& runner) : target_(target), runner_(runner) {}
    void OpenProgressWindow(JobKind kind, const std::string& caption) override
    {
        target_.OpenProgressWindow(kind, caption);
    }
    void SetProgressCaption(const std::string& caption) override { target_.SetProgressCaption(caption); }
    void CloseProgressWindow() override { target_.CloseProgressWindow(); }
    void ShowProgress(int percent) override { target_.ShowProgress(percent); }
    void ShowBytes(int done, int total) override { target_.ShowBytes(done, total); }
    void CloseEditorWindows() override { target_.CloseEditorWindows(); }
    void DocumentReadFromRadio() override { target_.DocumentReadFromRadio(); }
    void ShowRadioInfo() override { target_.ShowRadioInfo(); }
    void PortSettingsChanged(const PortSettings& settings) override { target_.PortSettingsChanged(settings); }
    void JobEnded(JobKind kind, bool success) override
    {
        target_.JobEnded(kind, success);
        Q_EMIT runner_.jobEnded(static_cast<int>(kind), success);
    }

private:
    JobListener& target_;
    JobRunner& runner_;
};

namespace {

// A copy of the context that differs only in its listener, so the job reports to the relay instead
// of the caller's listener.
JobContext WithListener(const JobContext& ctx, JobListener& listener)
{
    return JobContext{ctx.Doc,    ctx.Info,  ctx.Settings, ctx.Versions, ctx.Switcher,
                      ctx.Prompt, ctx.Codes, listener,     ctx.Writer};
}

}  // namespace

JobRunner::JobRunner(const JobContext& ctx, QObject* parent)
    : QObject(parent), relay_(std::make_unique<ListenerRelay>(ctx.Listener, *this))
{
    // relay_ is declared before job_ and already exists here, and link_ is constructed before the
    // body runs, so both references the job receives are valid.
    job_ = std::make_unique<ProgrammingJob>(WithListener(ctx, *relay_), link_);
    link_.SetReplyHandler([this](const Frame& reply) { job_->OnReply(reply); });
    link_.SetTimeoutHandler([this] { job_->OnTimeout(); });
}

JobRunner::~JobRunner()
{
    // The link is stopped while job_ still exists, since its handlers call into job_, and job_ is
    // destroyed first when the members go.
    link_.StopTimeout();
    link_.ClosePort();
}

bool JobRunner::WaitForEnd(int limitMs)
{
    if (!job_->Running()) return true;
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(this, &JobRunner::jobEnded, &loop, &QEventLoop::quit);
    // With a negative limit the timer is never started, so only jobEnded ends the loop.
    if (limitMs >= 0) limit.start(limitMs);
    loop.exec();
    // The result is read from the job, not from which event woke the loop.
    return !job_->Running();
}

}  // namespace mv
