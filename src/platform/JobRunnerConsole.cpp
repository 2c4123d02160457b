/*
 * Runs a programming job from the command line with no windows. ConsolePrompt answers every
 * question by rule. ConsoleListener writes progress to the error stream, as a redrawn bar on a
 * terminal and otherwise as lines of whole percentages. ConsoleJob builds both into a JobRunner
 * with a fixed list of ports and no settings writer, and then blocks in the runner's event loop
 * until the job ends. ParseLinkCommandOptions turns argument words into LinkCommandOptions.
 * EnsureApplication must run before any runner exists, and ConsoleJob's constructor calls it
 * first.
 */
#include "platform/JobRunnerConsole.h"

#include <QCoreApplication>

#include <algorithm>
#include <charconv>

#include "platform/InterruptWatch.h"
#include "platform/JobRunner.h"
#include "platform/LogCategories.h"
#include "platform/SerialTrace.h"
#include "core/text/SharedTexts.h"
#include "core/transfer/Progress.h"

namespace mv {

namespace {

// Sixteen characters are enough for every int, sign included, so to_chars cannot run short here.
std::string Decimal(int value)
{
    char buf[16];
    const auto result = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, result.ptr);
}

// Line breaks of the message texts as the terminal wants them.
std::string OneLineBreaks(const std::string& text)
{
    std::string out;
    // Dropping each carriage return turns "\r\n" into "\n", and a lone "\r" disappears.
    for (char c : text)
        if (c != '\r') out.push_back(c);
    return out;
}

const char* AnswerName(PromptAnswer a)
{
    switch (a) {
    case PromptAnswer::Ok: return "OK";
    case PromptAnswer::Cancel: return "Cancel";
    case PromptAnswer::Yes: return "Yes";
    case PromptAnswer::No: return "No";
    case PromptAnswer::Retry: return "Retry";
    }
    // Reached only for a value outside the listed answers.
    return "";
}


}  // namespace

ConsolePrompt::ConsolePrompt(std::ostream& err, int retries) : err_(err), retries_(retries) {}

PromptAnswer ConsolePrompt::Ask(const std::string& text, PromptButtons buttons, PromptIcon icon, QuestionId id)
{
    // Cancel remains the answer for any button set not handled below.
    PromptAnswer answer = PromptAnswer::Cancel;
    const bool connection = id == QuestionId::LinkRetry;
    switch (buttons) {
    case PromptButtons::Ok:
        answer = PromptAnswer::Ok;
        break;
    case PromptButtons::OkCancel:
    case PromptButtons::RetryCancel: {
        // The command itself asked to start the job: the one question it answers OK.
        const bool confirmed = id == QuestionId::ReadQuestion || id == QuestionId::WriteQuestion;
        // Each link-retry question uses up one retry, whichever of the two button sets it comes
        // with. With retries 2, the first two such questions get Retry (or OK) and the third gets
        // Cancel.
        const bool retry = connection && retries_ > 0;
        if (retry) --retries_;
        const PromptAnswer yes = buttons == PromptButtons::OkCancel ? PromptAnswer::Ok : PromptAnswer::Retry;
        answer = confirmed || retry ? yes : PromptAnswer::Cancel;
        break;
    }
    case PromptButtons::YesNo:
    case PromptButtons::YesNoCancel:
    case PromptButtons::RestoreDiscard:
        // A yes/no choice is always declined, so the command never agrees to anything beyond the
        // job it was asked to start.
        answer = PromptAnswer::No;
        break;
    }
    // The log receives every message, even in quiet mode.
    qCInfo(lcJob).noquote() << "message:" << QString::fromStdString(OneLineBreaks(text));
    // Quiet mode keeps only errors and warnings on the error stream.
    if (quiet_ && icon != PromptIcon::Error && icon != PromptIcon::Warning) return answer;
    err_ << OneLineBreaks(text);
    if (buttons != PromptButtons::Ok) err_ << " -> " << AnswerName(answer);
    err_ << "\n";
    return answer;
}

void ConsoleListener::OpenProgressWindow(JobKind, const std::string&)
{
    // Each progress window starts its own clock, and forgets the last printed percentage and bar.
    clock_.start();
    lastTenth_ = -1;
    lastLine_.clear();
}

void ConsoleListener::CloseProgressWindow()
{
    // A bar drawn with '\r' leaves the cursor on its line, so the newline here keeps later output
    // off it.
    if (terminal_ && !lastLine_.empty()) err_ << "\n" << std::flush;
    lastLine_.clear();
}

void ConsoleListener::ShowBytes(int done, int total)
{
    if (quiet_) return;
    // The elapsed time is in seconds, and 0 before the clock has started, which gives
    // EstimateTransfer nothing to go on.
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
    // Without a value from NextTenth nothing is printed, so a non-terminal gets one line per step
    // and not one per block.
    const auto tenth = NextTenth(done, total, lastTenth_);
    if (!tenth) return;
    lastTenth_ = *tenth;
    err_ << what_ << ": " << Decimal(*tenth) << "%";
    // At 100 the job is finished, so no time left is shown.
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
    // The JobRunner below is a QObject driven by an event loop, so the application has to exist
    // before it is created.
    EnsureApplication();
    prompt_.SetQuiet(setup.Quiet);
    listener_.SetStyle(setup.Quiet, setup.Terminal);
    settings_.LanguageIndex = setup.LanguageIndex;
    settings_.PortName = setup.Port;
    // The command line keeps what the search finds to itself: no settings writer.
    runner_ = std::make_unique<JobRunner>(JobContext{setup_.Doc, setup_.Info, settings_, setup_.Versions, nullptr,
                                                     prompt_, setup_.Codes, listener_, nullptr});
    const std::vector<std::string> candidates = setup.SearchPorts;
    // The search sees only the ports given on the command line; the list is copied into the lambda
    // and so outlives setup.
    runner_->Link().SetPortLister([candidates] { return candidates; });
    runner_->Link().SetTrace(setup.Trace);
    // completed_ takes the success reported by the job's end and is the value that Run returns.
    QObject::connect(runner_.get(), &JobRunner::jobEnded, [this](int, bool success) { completed_ = success; });
    runner_->Job().SetBackupStore(setup.Backups);
}

ConsoleJob::~ConsoleJob() = default;

bool ConsoleJob::Run(JobKind kind, const JobOptions& options)
{
    ProgrammingJob& job = runner_->Job();
    return RunStarted([&] {
        // Any kind other than Read or Write starts a radio-information read.
        return kind == JobKind::Read    ? job.StartRead(options)
               : kind == JobKind::Write ? job.StartWrite(options)
                                        : job.StartRadioInfoRead();
    });
}

bool ConsoleJob::RunImageWrite(const RadioImage& image, const JobOptions& options)
{
    return RunStarted([&] { return runner_->Job().StartImageWrite(image, options); });
}

bool ConsoleJob::RunStarted(const std::function<bool()>& start)
{
    completed_ = false;
    interrupted_ = false;
    if (setup_.Trace) setup_.Trace->Begin();
    qCInfo(lcJob).noquote() << QString::fromStdString(setup_.What) << "on" << QString::fromStdString(setup_.Port);
    // A job that refuses to start returns at once, before any signal handlers are installed or any
    // waiting begins.
    if (!start()) return false;
    {
        // Ctrl+C asks the job to stop the way the progress window's Cancel does.
        InterruptWatch watch([this] {
            interrupted_ = true;
            runner_->Job().Cancel();
        });
        // The watch lives only in this block, so the previous signal handlers come back as soon as
        // the wait ends. A second Ctrl+C meets the default action and ends the program.
        runner_->WaitForEnd(-1);
    }
    qCInfo(lcJob).noquote() << QString::fromStdString(setup_.What) << (completed_ ? "completed" : "did not complete");
    // interrupted_ does not decide the result; a cancelled job returns whatever success its end
    // reported.
    return completed_;
}

ProgrammingJob& ConsoleJob::Job() { return runner_->Job(); }

const RadioImage& ConsoleJob::Image() const { return runner_->Job().Image(); }

std::optional<LinkCommandOptions> ParseLinkCommandOptions(const std::vector<std::string>& args,
                                                          const std::vector<std::string>& allowed, std::string& error)
{
    LinkCommandOptions o;
    auto allowedOption = [&allowed](const std::string& name) {
        return std::find(allowed.begin(), allowed.end(), name) != allowed.end();
    };
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string word = args[i];
        // Empty words, a lone "-", words without a leading dash, and everything after "--" are
        // positional.
        if (optionsEnded || word.empty() || word[0] != '-' || word == "-") {
            o.Positional.push_back(word);
            continue;
        }
        if (word == "--") {
            optionsEnded = true;
            continue;
        }
        // Help is accepted whether or not the allowed list names it.
        if (word == "-h" || word == "--help") {
            o.Help = true;
            continue;
        }
        std::optional<std::string> inlineValue;
        // Only long options are split at '=', so "--port=COM3" gives Port "COM3", while "-o=x"
        // stays one unknown word.
        if (const auto eq = word.find('='); eq != std::string::npos && word.rfind("--", 0) == 0) {
            inlineValue = word.substr(eq + 1);
            word.resize(eq);
        }
        if (!allowedOption(word)) {
            error = "unknown option " + word;
            return std::nullopt;
        }
        if (word == "--json" || word == "--no-backup" || word == "--quiet" || word == "--compare" || word == "--yes" ||
            word == "--verify") {
            // --json accepts "=value", but only its presence is recorded.
            if (inlineValue && word != "--json") {
                error = word + " takes no value";
                return std::nullopt;
            }
            (word == "--json" ? o.Json
             : word == "--no-backup" ? o.NoBackup
             : word == "--quiet" ? o.Quiet
             : word == "--compare" ? o.Compare
             : word == "--yes" ? o.Yes
                               : o.Verify) = true;
            continue;
        }
        // A value is taken from the next word even when it starts with a dash: "--port --quiet"
        // sets Port to "--quiet".
        std::string value;
        if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            error = word + " needs a value";
            return std::nullopt;
        }
        if (word == "--port") o.Port = value;
        else if (word == "-o") o.Output = value;
        else if (word == "--image") o.Image = value;
        else if (word == "--codepage") o.CodePage = value;
        else if (word == "--trace") o.Trace = value;
        else if (word == "--retry") {
            int n = 0;
            const auto r = std::from_chars(value.data(), value.data() + value.size(), n);
            // The whole word has to parse: "12x" stops at x and "-1" fails the range, so both are
            // refused.
            if (r.ec != std::errc() || r.ptr != value.data() + value.size() || n < 0 || n > 1000) {
                error = "--retry needs a number 0..1000";
                return std::nullopt;
            }
            o.Retries = n;
        }
    }
    return o;
}

// The job needs an event loop; a command run on its own has no application yet.
void EnsureApplication()
{
    if (QCoreApplication::instance()) return;
    // QCoreApplication needs argc and argv to stay valid for its whole life, so all three are
    // static, and the application lasts until the program exits.
    static int argc = 1;
    static char name[] = "mv8273-cli";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

}  // namespace mv
