#include "JobRunnerConsole.h"

#include <QCoreApplication>

#include <algorithm>
#include <charconv>

#include "JobRunner.h"
#include "text/SharedTexts.h"

namespace mv {

namespace {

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
    return "";
}

// The job needs an event loop; a command run on its own has no application yet.
void EnsureApplication()
{
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "mv8273-cli";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

}  // namespace

ConsolePrompt::ConsolePrompt(std::ostream& err, int retries, std::vector<std::string> confirmed, int languageIndex)
    : err_(err), retries_(retries), confirmed_(std::move(confirmed)), languageIndex_(languageIndex)
{
}

PromptAnswer ConsolePrompt::Ask(const std::string& text, PromptButtons buttons, PromptIcon icon)
{
    (void)icon;
    PromptAnswer answer = PromptAnswer::Cancel;
    const bool connection = text == texts::MsgLinkRetry.In(languageIndex_);
    switch (buttons) {
    case PromptButtons::Ok:
        answer = PromptAnswer::Ok;
        break;
    case PromptButtons::OkCancel:
    case PromptButtons::RetryCancel: {
        const bool confirmed = std::find(confirmed_.begin(), confirmed_.end(), text) != confirmed_.end();
        const bool retry = connection && retries_ > 0;
        if (retry) --retries_;
        const PromptAnswer yes = buttons == PromptButtons::OkCancel ? PromptAnswer::Ok : PromptAnswer::Retry;
        answer = confirmed || retry ? yes : PromptAnswer::Cancel;
        break;
    }
    case PromptButtons::YesNo:
    case PromptButtons::YesNoCancel:
    case PromptButtons::RestoreDiscard:
        answer = PromptAnswer::No;
        break;
    }
    err_ << OneLineBreaks(text);
    if (buttons != PromptButtons::Ok) err_ << " -> " << AnswerName(answer);
    err_ << "\n";
    return answer;
}

void ConsoleListener::ShowProgress(int percent) { err_ << what_ << ": " << Decimal(percent) << "%\n"; }

void ConsoleListener::PortSettingsChanged(const PortSettings& s)
{
    err_ << "radio found at " << s.PortName << " (handshaking " << Decimal(s.HandshakeMode) << ", stop bits "
         << Decimal(s.StopBits) << ")\n";
}

ConsoleJob::ConsoleJob(const ConsoleJobSetup& setup)
    : setup_(setup),
      prompt_(setup.Err, setup.Retries,
              {texts::MsgReadQuestion.In(setup.LanguageIndex), texts::MsgWriteQuestion.In(setup.LanguageIndex)},
              setup.LanguageIndex),
      listener_(setup.Err, setup.What)
{
    EnsureApplication();
    settings_.LanguageIndex = setup.LanguageIndex;
    settings_.PortName = setup.Port;
    // The command line keeps what the search finds to itself: no settings writer.
    runner_ = std::make_unique<JobRunner>(JobContext{setup_.Doc, setup_.Info, settings_, setup_.Versions, nullptr,
                                                     prompt_, setup_.Codes, listener_, nullptr});
    const std::vector<std::string> candidates = setup.SearchPorts;
    runner_->Link().SetPortLister([candidates] { return candidates; });
    QObject::connect(runner_.get(), &JobRunner::jobEnded, [this](int, bool success) { completed_ = success; });
}

ConsoleJob::~ConsoleJob() = default;

bool ConsoleJob::Run(JobKind kind)
{
    completed_ = false;
    ProgrammingJob& job = runner_->Job();
    const bool started = kind == JobKind::Read    ? job.StartRead()
                         : kind == JobKind::Write ? job.StartWrite()
                                                  : job.StartRadioInfoRead();
    if (!started) return false;
    runner_->WaitForEnd(-1);
    return completed_;
}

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
        if (optionsEnded || word.empty() || word[0] != '-' || word == "-") {
            o.Positional.push_back(word);
            continue;
        }
        if (word == "--") {
            optionsEnded = true;
            continue;
        }
        if (word == "-h" || word == "--help") {
            o.Help = true;
            continue;
        }
        std::optional<std::string> inlineValue;
        if (const auto eq = word.find('='); eq != std::string::npos && word.rfind("--", 0) == 0) {
            inlineValue = word.substr(eq + 1);
            word.resize(eq);
        }
        if (!allowedOption(word)) {
            error = "unknown option " + word;
            return std::nullopt;
        }
        if (word == "--json") {
            o.Json = true;
            continue;
        }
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
        else if (word == "--retry") {
            int n = 0;
            const auto r = std::from_chars(value.data(), value.data() + value.size(), n);
            if (r.ec != std::errc() || r.ptr != value.data() + value.size() || n < 0 || n > 1000) {
                error = "--retry needs a number 0..1000";
                return std::nullopt;
            }
            o.Retries = n;
        }
    }
    return o;
}

}  // namespace mv
