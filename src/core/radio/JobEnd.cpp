// The end of a job, the connection prompts, the identification step and the hand
// over to and back from the port search.

#include "radio/Codec.h"
#include "radio/Job.h"
#include "text/LinkTexts.h"
#include "text/SharedTexts.h"

namespace mv {

namespace {

// Counts the modal calls in progress for the job's re-entry guard.
class ModalScope {
public:
    explicit ModalScope(int& depth) : depth_(depth) { ++depth_; }
    ~ModalScope() { --depth_; }
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

private:
    int& depth_;
};

}  // namespace

PromptAnswer ProgrammingJob::Ask(const std::string& text, PromptButtons buttons, PromptIcon icon)
{
    ModalScope scope(modalDepth_);
    return ctx_.Prompt.Ask(text, buttons, icon);
}

PortSettings ProgrammingJob::CurrentPortSettings() const
{
    PortSettings s;
    s.PortName = ctx_.Settings.PortName;
    s.HandshakeMode = ctx_.Settings.HandshakeMode;
    s.StopBits = ctx_.Settings.StopBits;
    return s;
}

void ProgrammingJob::EndJob(bool success)
{
    const JobKind kind = kind_;
    link_.StopTimeout();
    if (kind == JobKind::Read || kind == JobKind::Write) ctx_.Listener.CloseProgressWindow();
    if (success && kind == JobKind::Read) {
        ctx_.Listener.CloseEditorWindows();
        Document& doc = ctx_.Doc;
        DecodeDocument(image_, identity_.RadioBandIndex, doc, ctx_.Codes);
        if (!radioDataVersion_.empty()) doc.DataVersion = radioDataVersion_;
        if (firmVersion_) doc.Record.ModelInfo.FirmVersion.AssignWithNul(*firmVersion_);
        doc.DocumentPath = UntitledName;
        doc.IsUntitled = true;
        ctx_.Listener.DocumentReadFromRadio();
    } else if (success && kind == JobKind::RadioInfo) {
        DecodeRadioInfo(image_, ctx_.Info, ctx_.Codes);
        ModalScope scope(modalDepth_);
        ctx_.Listener.ShowRadioInfo();
    }
    if (success && (kind == JobKind::Read || kind == JobKind::Write))
        Ask(texts::MsgCompleted.In(kind == JobKind::Read ? 1 : 2, Language()), PromptButtons::Ok,
            PromptIcon::None);
    link_.ClosePort();
    kind_ = JobKind::Idle;
    step_ = job_step::None;
    ctx_.Listener.JobEnded(kind, success);
}

void ProgrammingJob::EnsurePortOpen()
{
    // The port may have gone (unplugged, or closed by the search): a restart opens
    // it again with the current settings; if it stays closed the time-outs lead on.
    if (!link_.IsPortOpen()) link_.OpenPort(CurrentPortSettings());
}

void ProgrammingJob::ConnectionPromptA()
{
    if (Ask(texts::MsgLinkRetry.In(Language()), PromptButtons::OkCancel, PromptIcon::Question) !=
        PromptAnswer::Ok) {
        EndJob(false);
        return;
    }
    programRetries_ = 0;
    identRetries_ = 0;
    blockAddress_ = plan_.FirstAddress;
    EnsurePortOpen();
    StartProtocol();
    shownPercent_ = 0;
    ctx_.Listener.ShowProgress(0);
}

void ProgrammingJob::ConnectionPromptB()
{
    if (Ask(texts::MsgLinkRetry.In(Language()), PromptButtons::RetryCancel, PromptIcon::Question) !=
        PromptAnswer::Retry) {
        EndJob(false);
        return;
    }
    // The block whose reply is missing is asked for again after the opening exchanges.
    if (step_ == job_step::Block) blockAddress_ -= plan_.BlockLength;
    EnsurePortOpen();
    StartProtocol();
}

void ProgrammingJob::StoreIdentReply(const Frame& reply)
{
    // The radio's data-format version is kept aside: the document takes it over
    // only with a completed read.
    Document scratch;
    StoreIdentification(std::string_view(reinterpret_cast<const char*>(reply.data()), reply.size()), identity_,
                        scratch, image_);
    radioDataVersion_ = scratch.DataVersion;
}

bool ProgrammingJob::CheckIdentification()
{
    Document checked = ctx_.Doc;
    if (!radioDataVersion_.empty()) checked.DataVersion = radioDataVersion_;
    const IdentificationContext ictx{checked, identity_, static_cast<int>(kind_), ctx_.Versions,
                                     ctx_.Switcher, ctx_.Prompt, Language()};
    ModalScope scope(modalDepth_);
    return IdentificationCheck(ictx);
}

void ProgrammingJob::StartPortSearch()
{
    searchingKind_ = kind_;
    kind_ = JobKind::PortSearch;
    ctx_.Listener.SetProgressCaption(texts::CapPortSearch.In(Language()));
    SearchDone(search_.Start(link_.ListPorts(), ctx_.Doc.ModelCode));
}

void ProgrammingJob::KeepPortSettings(const PortSettings& settings)
{
    ctx_.Settings.PortName = settings.PortName;
    ctx_.Settings.HandshakeMode = settings.HandshakeMode;
    ctx_.Settings.StopBits = settings.StopBits;
    if (ctx_.Writer) ctx_.Writer->WritePortSettings(settings);
    ctx_.Listener.PortSettingsChanged(settings);
}

void ProgrammingJob::SearchDone(SearchOutcome outcome)
{
    if (outcome == SearchOutcome::Searching) return;
    kind_ = searchingKind_;
    ctx_.Listener.SetProgressCaption(progressCaption_);
    if (outcome == SearchOutcome::Found) {
        KeepPortSettings(search_.Trial());
        // As if the acknowledge after the identification had just arrived.
        step_ = job_step::IdentAcknowledge;
        Advance();
        return;
    }
    if (const auto& fallback = search_.Fallback()) {
        // A radio of another model answered: run the job there, so that the
        // identification check names the model.
        const PortSettings settings = *fallback;
        step_ = job_step::Programme;
        KeepPortSettings(settings);
        if (link_.OpenPort(settings).Opened) {
            programRetries_ = 0;
            identRetries_ = 0;
            StartProtocol();
            return;
        }
    }
    ConnectionPromptA();
}

}  // namespace mv
