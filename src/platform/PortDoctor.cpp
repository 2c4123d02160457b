/*
 * Runs the port doctor in two phases. The local checks list the ports and inspect the chosen
 * device without opening it. Then, for a character device only, a radio-information job runs, and
 * the identification reply is captured from the link's replies. Start drives both phases: when the
 * radio is asked, Start returns with running_ set, and finished() comes later from EndRadioCheck
 * after the queued jobEnded. Run wraps Start in a local event loop, and Text renders ports_ and
 * checks_ after either path.
 */
#include "platform/PortDoctor.h"

#include "core/base/CollectingPrompt.h"

#include <QEventLoop>

#include "platform/JobRunner.h"
#include "platform/LogCategories.h"
#include "platform/PortFacts.h"
#include "platform/SerialTrace.h"
#include "core/app/Settings.h"
#include "core/base/UserPrompt.h"
#include "core/app/VersionList.h"
#include "core/document/Document.h"
#include "core/radio/CodePage.h"
#include "core/radio/EmbeddedInfo.h"
#include "core/radio/Frames.h"
#include "core/radio/Identification.h"
#include "core/radio/RadioImage.h"

namespace mv {

namespace {

// Folds a message into a one-line detail: CR and LF become spaces and runs of spaces collapse. For
// example, "Port busy\r\n  retry" becomes "Port busy    retry" and then "Port busy retry".
std::string OneLine(std::string text)
{
    for (char& c : text)
        if (c == '\r' || c == '\n') c = ' ';
    std::string out;
    for (char c : text)
        if (!(c == ' ' && !out.empty() && out.back() == ' ')) out.push_back(c);
    return out;
}

}  // namespace

// Keeps the job's document, settings, prompt, code page and listener in one heap object with the
// runner built from them, so they all live as long as radio_.
struct PortDoctor::RadioCheck {
    Document doc;
    // This relies on doc being declared first: members initialize in declaration order, so
    // doc.ModelName is already set here.
    EmbeddedInfo info = NewEmbeddedInfo(doc.ModelName);
    AppSettings settings;
    VersionManager versions;
    CollectingPrompt prompt;  // nobody is asked during the check
    Latin1CodePage codes;
    JobListener listener;
    std::unique_ptr<JobRunner> runner;
    bool opened = false;
    // The identification reply, kept aside: the radio-information job only relays it.
    std::optional<RadioIdentity> identity;
};

PortDoctor::PortDoctor(QObject* parent) : QObject(parent) {}

PortDoctor::~PortDoctor() = default;

void PortDoctor::Start(const std::string& port, const std::string& configuredExtras)
{
    running_ = true;
    // When the local checks rule out the radio, finished() is emitted before Start returns and
    // running_ is false, so Run never enters its loop.
    if (LocalChecks(port, configuredExtras)) {
        StartRadioCheck();
        return;
    }
    running_ = false;
    Q_EMIT finished();
}

void PortDoctor::RunLocalChecks(const std::string& port, const std::string& configuredExtras)
{
    LocalChecks(port, configuredExtras);
}

bool PortDoctor::LocalChecks(const std::string& port, const std::string& configuredExtras)
{
    port_ = port;
    checks_.clear();
    ports_ = DescribeSerialPorts(configuredExtras);
    qCInfo(lcPorts) << "ports listed:" << ports_.size();
    for (const auto& p : ports_) qCInfo(lcPorts).noquote() << QString::fromStdString(FormatPortLine(p));
    // With no port, only the port list is kept: checks_ stays empty, and Text stops after the
    // ports.
    if (port.empty()) return false;
    const PortAccessFacts facts = GatherAccessFacts(port);
    checks_.push_back(CheckPortExists(facts));
    checks_.push_back(CheckPortPermission(facts));
    bool readable = true;
    // readable comes back false when some process's open files could not be inspected;
    // CheckPortHolders receives that flag along with the holders.
    const auto holders = facts.Exists ? FindPortHolders(port, readable) : std::vector<PortHolder>{};
    checks_.push_back(facts.Exists ? CheckPortHolders(holders, readable)
                                   : CheckResult{"other programs", CheckStatus::Skipped, "no device to check", {}});
    checks_.push_back(CheckModemManager(RunningModemManagers()));
    if (facts.Exists) {
        const std::string name = SerialDeviceName(port);
        checks_.push_back(CheckLatencyTimer(name, ReadLatencyTimer(name)));
    }
    for (const auto& c : checks_)
        qCInfo(lcDoctor).noquote() << QString::fromStdString(c.Name) << StatusWord(c.Status).data()
                                   << QString::fromStdString(c.Detail);
    // Anything other than an existing character device ends the list with a radio result built for
    // a port that was not opened.
    if (facts.Exists && facts.IsCharacterDevice) return true;
    checks_.push_back(CheckRadioAnswer(false, std::nullopt, 0));
    return false;
}

void PortDoctor::StartRadioCheck()
{
    radio_ = std::make_unique<RadioCheck>();
    RadioCheck& r = *radio_;
    r.settings.PortName = port_;
    r.settings.HandshakeMode = 0;
    r.settings.StopBits = 1;
    r.runner = std::make_unique<JobRunner>(
        JobContext{r.doc, r.info, r.settings, r.versions, nullptr, r.prompt, r.codes, r.listener, nullptr});
    // Only this port at these settings: the doctor never searches.
    r.runner->Link().SetPortLister([] { return std::vector<std::string>{}; });
    r.runner->Link().SetTrace(trace_);
    if (timeoutMs_ > 0) r.runner->Link().SetTimeoutInterval(timeoutMs_);
    // Without this flag, EndRadioCheck takes the first message the prompt collected as the reason
    // the port did not open.
    connect(&r.runner->Link(), &SerialLink::portOpened, this, [this] { radio_->opened = true; });
    connect(&r.runner->Link(), &SerialLink::replyReceived, this, [this](const QByteArray& bytes) {
        const Frame reply(bytes.begin(), bytes.end());
        // Only the first identification reply is parsed. The scratch document and image take
        // whatever else StoreIdentification writes and are then thrown away.
        if (radio_->identity || !IsIdentificationReply(reply)) return;
        RadioIdentity identity;
        Document scratch;
        RadioImage image{};
        StoreIdentification(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), identity,
                            scratch, image);
        radio_->identity = identity;
    });
    // Queued, so EndRadioCheck runs after the runner has finished its own handling of the job's
    // end, not from inside it.
    connect(r.runner.get(), &JobRunner::jobEnded, this, [this] { EndRadioCheck(); }, Qt::QueuedConnection);
    if (trace_) trace_->Begin();
    // A job that refuses to start ends the check at once, so finished() still follows.
    if (!r.runner->Job().StartRadioInfoRead()) EndRadioCheck();
}

void PortDoctor::EndRadioCheck()
{
    // A job end that arrives after the check already ended (for example, after a failed start)
    // adds no second pair of results.
    if (!running_ || !radio_) return;
    RadioCheck& r = *radio_;
    std::string reason;
    if (!r.opened && !r.prompt.Messages.empty()) reason = OneLine(r.prompt.Messages.front());
    checks_.push_back(CheckPortOpens(r.opened, reason));
    std::optional<std::string> model;
    if (r.identity) model = r.identity->RadioModelCode;
    checks_.push_back(CheckRadioAnswer(r.opened, model, r.identity ? r.identity->RadioBandIndex : 0));
    qCInfo(lcDoctor).noquote() << "radio:" << QString::fromStdString(checks_.back().Detail);
    r.runner->Link().SetTrace(nullptr);
    r.runner->Link().ClosePort();
    // radio_ itself is kept until the next StartRadioCheck replaces it.
    running_ = false;
    Q_EMIT finished();
}

void PortDoctor::Run(const std::string& port, const std::string& configuredExtras)
{
    QEventLoop loop;
    connect(this, &PortDoctor::finished, &loop, &QEventLoop::quit);
    Start(port, configuredExtras);
    // Start may already have emitted finished(); entering the loop then would wait for a signal
    // that never comes.
    if (running_) loop.exec();
}

std::string PortDoctor::Text() const
{
    std::string text = "Serial ports:\n";
    if (ports_.empty()) text += "  (none found)\n";
    for (const auto& p : ports_) text += "  " + FormatPortLine(p) + "\n";
    if (port_.empty()) return text;
    text += "Checks of " + port_ + ":\n";
    for (const auto& c : checks_) text += FormatCheck(c);
    const bool radioAsked = !checks_.empty() && checks_.back().Name == "radio";
    if (!radioAsked) text += "(the radio was not asked)\n";
    else text += ExitCode() == 0 ? "Result: the radio answered.\n" : "Result: the radio did not answer.\n";
    return text;
}

}  // namespace mv
