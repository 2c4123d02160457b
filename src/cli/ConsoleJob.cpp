/*
 * Runs one programming job on the command line: a read, write, radio-info read or image write.
 * ConsoleJob wires a JobRunner to a ConsolePrompt, which answers the job's questions, and to a
 * ConsoleListener, which prints progress to the error stream. The port search is limited to the
 * setup's ports, and the setup's trace and backup store are attached. Each run resets its state,
 * starts the job, and blocks in the runner until the jobEnded connection records the outcome.
 * Meanwhile an InterruptWatch turns signals into a cancel.
 */
#include "cli/ConsoleJob.h"

#include "cli/ExitStatus.h"

#include <QCoreApplication>

#include <charconv>

#include "platform/InterruptWatch.h"
#include "platform/JobRunner.h"
#include "platform/LogCategories.h"
#include "platform/SerialTrace.h"
#include "core/text/SharedTexts.h"
#include "core/transfer/Progress.h"

namespace mv::cli {

namespace {

// Formats without the locale; 16 bytes hold any 32-bit int with its sign.
std::string Decimal(int value)
{
    char buf[16];
    const auto result = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, result.ptr);
}

}  // namespace

// Each job starts with a fresh clock and forgets the last tenth and line, so its progress is never
// compared against a previous job's.
void ConsoleListener::OpenProgressWindow(JobKind, const std::string&)
{
    clock_.start();
    lastTenth_ = -1;
    lastLine_.clear();
}

void ConsoleListener::CloseProgressWindow()
{
    // Ends the line that the bar was redrawn on, so later output does not start over it; off a
    // terminal, each progress line already ends with a newline.
    if (terminal_ && !lastLine_.empty()) err_ << "\n" << std::flush;
    lastLine_.clear();
}

void ConsoleListener::ShowBytes(int done, int total)
{
    if (quiet_) return;
    const double elapsed = clock_.isValid() ? static_cast<double>(clock_.nsecsElapsed()) / 1e9 : 0.0;
    const TransferEstimate estimate = EstimateTransfer(done, total, elapsed);
    if (terminal_) {
        // Redrawn only when it reads differently: a terminal is slow to write to.
        const std::string line = ProgressBarLine(what_, done, total, estimate);
        if (line == lastLine_) return;
        lastLine_ = line;
        err_ << '\r' << line << std::flush;
        return;
    }
    // Off a terminal, a line is printed only when NextTenth gives a new tenth; the time left is
    // omitted at 100%.
    const auto tenth = NextTenth(done, total, lastTenth_);
    if (!tenth) return;
    lastTenth_ = *tenth;
    err_ << what_ << ": " << Decimal(*tenth) << "%";
    if (estimate.SecondsLeft && *tenth < 100) err_ << " (" << DurationText(*estimate.SecondsLeft) << " left)";
    err_ << "\n";
}

void ConsoleListener::PortSettingsChanged(const PortSettings& s)
{
    if (quiet_) return;
    err_ << "radio found at " << s.PortName << " (handshaking " << Decimal(s.HandshakeMode) << ", stop bits "
         << Decimal(s.StopBits) << ")\n";
}

ConsoleJob::ConsoleJob(const ConsoleJobSetup& setup)
    : setup_(setup),
      prompt_(setup.Err, setup.Retries),
      listener_(setup.Err, setup.What)
{
    EnsureApplication();
    prompt_.SetQuiet(setup.Quiet);
    listener_.SetStyle(setup.Quiet, setup.Terminal);
    settings_.LanguageIndex = setup.LanguageIndex;
    settings_.PortName = setup.Port;
    // The command line keeps what the search finds to itself: no settings writer.
    runner_ = std::make_unique<JobRunner>(JobContext{setup_.Doc, setup_.Info, settings_, setup_.Versions, nullptr,
                                                     prompt_, setup_.Codes, listener_, nullptr});
    const std::vector<std::string> candidates = setup.SearchPorts;
    runner_->Link().SetPortLister([candidates] { return candidates; });
    runner_->Link().SetTrace(setup.Trace);
    // Only the outcome is kept here; RunStarted reads it once WaitForEnd returns.
    QObject::connect(runner_.get(), &JobRunner::jobEnded, [this](int, bool success) { completed_ = success; });
    runner_->Job().SetBackupStore(setup.Backups);
}

ConsoleJob::~ConsoleJob() = default;

bool ConsoleJob::Run(JobKind kind, const JobOptions& options)
{
    ProgrammingJob& job = runner_->Job();
    return RunStarted([&] {
        return kind == JobKind::Read    ? job.StartRead(options)
               : kind == JobKind::Write ? job.StartWrite(options)
                                        : job.StartRadioInfoRead();
    });
}

bool ConsoleJob::RunImageWrite(const RadioImage& image, const JobOptions& options)
{
    return RunStarted([&] { return runner_->Job().StartImageWrite(image, options); });
}

// completed_ and signal_ are reset first, so the result and Interrupted describe this run only. A
// start that fails returns false at once, without waiting or watching for signals.
bool ConsoleJob::RunStarted(const std::function<bool()>& start)
{
    completed_ = false;
    signal_ = 0;
    if (setup_.Trace) setup_.Trace->Begin();
    qCInfo(lcJob).noquote() << QString::fromStdString(setup_.What) << "on" << QString::fromStdString(setup_.Port);
    if (!start()) return false;
    {
        // Ctrl+C, SIGTERM and SIGHUP ask the job to stop the way the progress
        // window's Cancel does: the radio leaves programming mode first.
        InterruptWatch watch([this](int signalNumber) {
            if (signal_ == 0) signal_ = signalNumber;
            runner_->Job().Cancel();
        });
        runner_->WaitForEnd(-1);
    }
    qCInfo(lcJob).noquote() << QString::fromStdString(setup_.What) << (completed_ ? "completed" : "did not complete");
    return completed_;
}

ProgrammingJob& ConsoleJob::Job() { return runner_->Job(); }

int ConsoleJob::InterruptedStatus() const { return ExitStatus::BySignal(signal_); }

const RadioImage& ConsoleJob::Image() const { return runner_->Job().Image(); }

// The job needs an event loop; a command run on its own has no application yet.
void EnsureApplication()
{
    // An existing application (the GUI's or a test's) is reused. Otherwise one is made once and
    // kept for the life of the process, with argc and argv static because QCoreApplication needs
    // them to stay valid.
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "mv8273-cli";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

}  // namespace mv::cli
