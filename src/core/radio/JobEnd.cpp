// The end of a job, the connection prompts, the identification step and the hand
// over to and back from the port search.

#include "core/base/FillText.h"
#include "core/radio/Codec.h"
#include "core/radio/Job.h"
#include "core/text/LinkTexts.h"
#include "core/text/SharedTexts.h"
#include "core/text/TransferTexts.h"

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

PromptAnswer ProgrammingJob::Ask(const std::string& text, PromptButtons buttons, PromptIcon icon, QuestionId id)
{
    ModalScope scope(modalDepth_);
    return ctx_.Prompt.Ask(text, buttons, icon, id);
}

PortSettings ProgrammingJob::CurrentPortSettings() const
{
    PortSettings s;
    s.PortName = ctx_.Settings.PortName;
    s.HandshakeMode = ctx_.Settings.HandshakeMode;
    s.StopBits = ctx_.Settings.StopBits;
    return s;
}

void ProgrammingJob::EndJob(bool success) { Finish(success ? JobOutcome::Completed : JobOutcome::Failed); }

void ProgrammingJob::Finish(JobOutcome outcome)
{
    const JobKind kind = kind_;
    const bool success = outcome == JobOutcome::Completed;
    outcome_ = outcome;
    link_.StopTimeout();
    if (kind == JobKind::Read || kind == JobKind::Write) ctx_.Listener.CloseProgressWindow();
    if (success && kind == JobKind::Read) {
        KeepBackup();
        if (options_.IntoDocument) {
            ctx_.Listener.CloseEditorWindows();
            Document& doc = ctx_.Doc;
            DecodeDocument(image_, identity_.RadioBandIndex, doc, ctx_.Codes);
            if (!radioDataVersion_.empty()) doc.DataVersion = radioDataVersion_;
            if (firmVersion_) doc.Record.ModelInfo.FirmVersion.AssignWithNul(*firmVersion_);
            doc.DocumentPath = UntitledName;
            doc.IsUntitled = true;
            ctx_.Listener.DocumentReadFromRadio();
        }
    } else if (success && kind == JobKind::RadioInfo) {
        DecodeRadioInfo(image_, ctx_.Info, ctx_.Codes);
        ModalScope scope(modalDepth_);
        ctx_.Listener.ShowRadioInfo();
    }
    // The port is closed before a message waits for the user: the radio is free.
    if (!success) link_.ClosePort();
    std::string closing;
    PromptIcon icon = PromptIcon::None;
    if (success && (kind == JobKind::Read || kind == JobKind::Write) && options_.CompletedMessage)
        closing = texts::MsgCompleted.In(kind == JobKind::Read ? 1 : 2, Language());
    if (!success) {
        const RestoreAdvice advice =
            kind == JobKind::Write && wroteBlocks_ ? AdviceForThisRadio() : RestoreAdvice{};
        closing = JobEndMessage(kind, outcome, wroteBlocks_, advice, Language());
        if (!closing.empty()) icon = PromptIcon::Warning;
        if (!closing.empty() && advice.BackupPath) advisedBackup_ = *advice.BackupPath;
    }
    // A search that settled on another port says so, whatever became of the job:
    // the next job goes there too.
    if (!portFoundElsewhere_.empty()) {
        const std::string note = FillText(texts::MsgRadioOnOtherPort.In(Language()), {portFoundElsewhere_});
        closing = closing.empty() ? note : closing + "\r\n" + note;
    }
    if (!closing.empty()) Ask(closing, PromptButtons::Ok, icon);
    link_.ClosePort();
    kind_ = JobKind::Idle;
    step_ = job_step::None;
    ctx_.Listener.JobEnded(kind, success);
}

RestoreAdvice ProgrammingJob::AdviceForThisRadio()
{
    RestoreAdvice advice;
    advice.Port = ctx_.Settings.PortName;
    advice.InWindow = restoreInWindow_;
    if (const auto newest = backups_ ? backups_->NewestOf(identity_.RadioModelCode, identity_.RadioBandIndex)
                                     : std::nullopt)
        advice.BackupPath = newest->Path;
    return advice;
}

void ProgrammingJob::KeepBackup()
{
    if (!backups_) return;
    std::string error;
    if (const auto path = backups_->Keep(image_, identity_.RadioModelCode, identity_.RadioBandIndex, error)) {
        backupPath_ = *path;
        return;
    }
    Ask(FillText(texts::MsgBackupFailed.In(Language()), {error}), PromptButtons::Ok, PromptIcon::Warning);
}

int ProgrammingJob::BytesTotal() const
{
    if (plan_.BlockLength <= 0) return 0;
    const int span = plan_.EndAddress - (plan_.FirstAddress + plan_.BlockLength);
    const int blocks = (span + plan_.BlockLength - 1) / plan_.BlockLength;
    return blocks * plan_.BlockLength;
}

void ProgrammingJob::Cancel()
{
    if (!Running() || cancelRequested_) return;
    cancelRequested_ = true;
    if (modalDepth_ > 0) return;  // the question decides first; the next reply or time-out ends the job
    if (kind_ == JobKind::PortSearch) {
        // No radio is in programming mode on a port being tried: nothing to end.
        kind_ = searchingKind_;
        Finish(JobOutcome::Cancelled);
    }
    // Otherwise a frame is on its way: its reply (or time-out) is awaited, so the
    // radio's answer never mixes with the end request.
}

bool ProgrammingJob::HandleCancel(bool timedOut)
{
    if (kind_ == JobKind::PortSearch) {
        kind_ = searchingKind_;
        Finish(JobOutcome::Cancelled);
        return true;
    }
    switch (step_) {
    case job_step::EndAfterSuccess:
    case job_step::EndAfterRefusal:
        return false;  // the job is ending anyway, as it would have
    case job_step::EndAfterCancel:
        Finish(JobOutcome::Cancelled);
        return true;
    case job_step::Programme:
        if (timedOut) {  // nothing answered: the radio is not in programming mode
            Finish(JobOutcome::Cancelled);
            return true;
        }
        break;
    default:
        break;
    }
    link_.StopTimeout();
    SendEndRequest(job_step::EndAfterCancel);
    return true;
}

void ProgrammingJob::EnsurePortOpen()
{
    // The port may have gone (unplugged, or closed by the search): a restart opens
    // it again with the current settings; if it stays closed the time-outs lead on.
    if (!link_.IsPortOpen()) link_.OpenPort(CurrentPortSettings());
}

void ProgrammingJob::ConnectionPromptA()
{
    if (Ask(texts::MsgLinkRetry.In(Language()), PromptButtons::OkCancel, PromptIcon::Question, QuestionId::LinkRetry) !=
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
    if (Ask(texts::MsgLinkRetry.In(Language()), PromptButtons::RetryCancel, PromptIcon::Question, QuestionId::LinkRetry) !=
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
    // A restored image is checked as the set-up it holds, not as the open document.
    Document checked = imageDoc_ ? *imageDoc_ : ctx_.Doc;
    if (!radioDataVersion_.empty()) checked.DataVersion = radioDataVersion_;
    const JobKind checkedAs = options_.IdentifyAsWrite ? JobKind::Write : kind_;
    const IdentificationContext ictx{checked, identity_, static_cast<int>(checkedAs), ctx_.Versions,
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
    portFoundElsewhere_ = settings.PortName != startPort_ ? settings.PortName : std::string();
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
