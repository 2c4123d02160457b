// Start commands, the reply and time-out transitions and the block plan.

#include "core/radio/Job.h"

#include "core/base/FillText.h"
#include "core/radio/Codec.h"
#include "core/radio/MemoryMap.h"
#include "core/text/LinkTexts.h"
#include "core/text/ReasonLine.h"
#include "core/text/SharedTexts.h"

namespace mv {

ProgrammingJob::ProgrammingJob(const JobContext& ctx, JobLink& link) : ctx_(ctx), link_(link), search_(link) {}

bool ProgrammingJob::StartRead(const JobOptions& options)
{
    // A running job is never replaced; this returns false before any state changes.
    if (Running()) return false;
    // kind_ is set before BeginJob so that the port and plan match this job; if the port fails,
    // BeginJob sets it back to Idle.
    kind_ = JobKind::Read;
    step_ = job_step::None;
    if (!BeginJob(JobKind::Read)) return false;
    options_ = options;
    const std::string question = options.Question.empty() ? texts::MsgReadQuestion.In(Language()) : options.Question;
    // Declining the question closes the port BeginJob opened and returns to Idle without opening a
    // progress window.
    if (options.Ask && Ask(question, PromptButtons::OkCancel, PromptIcon::Question, QuestionId::ReadQuestion) !=
                           PromptAnswer::Ok) {
        link_.ClosePort();
        kind_ = JobKind::Idle;
        return false;
    }
    // The image is filled before any block arrives, so addresses the plan does not cover keep the
    // fill.
    FillImage(image_);
    progressCaption_ = texts::CapProgressRead.In(Language());
    ctx_.Listener.OpenProgressWindow(JobKind::Read, progressCaption_);
    StartProtocol();
    return true;
}

bool ProgrammingJob::StartWrite(const JobOptions& options) { return StartWriteOf(options, nullptr); }

bool ProgrammingJob::StartImageWrite(const RadioImage& image, const JobOptions& options)
{
    return StartWriteOf(options, &image);
}

bool ProgrammingJob::StartWriteOf(const JobOptions& options, const RadioImage* image)
{
    if (Running()) return false;
    kind_ = JobKind::Write;
    step_ = job_step::None;
    if (!BeginJob(JobKind::Write)) return false;
    options_ = options;
    const std::string question = options.Question.empty() ? texts::MsgWriteQuestion.In(Language()) : options.Question;
    if (options.Ask && Ask(question, PromptButtons::OkCancel, PromptIcon::Question, QuestionId::WriteQuestion) !=
                           PromptAnswer::Ok) {
        link_.ClosePort();
        kind_ = JobKind::Idle;
        return false;
    }
    // For a given image, the image is sent unchanged and a document is decoded from it, using the
    // band byte stored in that image. Otherwise the current document is encoded into a freshly
    // filled image.
    if (image) {
        image_ = *image;
        imageDoc_.emplace();
        DecodeDocument(*image, (*image)[memmap::IdentBandIndex], *imageDoc_, ctx_.Codes);
    } else {
        FillImage(image_);
        EncodeDocument(ctx_.Doc, image_, ctx_.Codes);
    }
    progressCaption_ = texts::CapProgressWrite.In(Language());
    ctx_.Listener.OpenProgressWindow(JobKind::Write, progressCaption_);
    StartProtocol();
    return true;
}

bool ProgrammingJob::StartRadioInfoRead()
{
    if (Running()) return false;
    kind_ = JobKind::RadioInfo;
    step_ = job_step::None;
    if (!BeginJob(JobKind::RadioInfo)) return false;
    // The information read asks no question, opens no progress window and uses default options.
    options_ = JobOptions{};
    FillImage(image_);
    progressCaption_.clear();
    StartProtocol();
    return true;
}

bool ProgrammingJob::BeginJob(JobKind kind)
{
    // The first NextBlock adds BlockLength before sending, so the first block requested or written
    // starts at FirstAddress + BlockLength.
    plan_ = PlanFor(kind);
    blockAddress_ = plan_.FirstAddress;
    programRetries_ = 0;
    identRetries_ = 0;
    shownPercent_ = 0;
    cancelRequested_ = false;
    imageDoc_.reset();
    pendingPercent_ = -1;
    bytesPending_ = false;
    wroteBlocks_ = false;
    bytesDone_ = 0;
    outcome_ = JobOutcome::None;
    backupPath_.clear();
    refused_ = false;
    advisedBackup_.clear();
    startPort_ = ctx_.Settings.PortName;
    portFoundElsewhere_.clear();
    identity_ = RadioIdentity{};
    radioDataVersion_.clear();
    firmVersion_.reset();
    // Every per-job field is reset before the port opens, so a failed open still leaves no state
    // from the previous job.
    if (OpenJobPort()) return true;
    kind_ = JobKind::Idle;
    return false;
}

bool ProgrammingJob::OpenJobPort()
{
    const PortOpenResult result = link_.OpenPort(CurrentPortSettings());
    if (result.Opened) return true;
    std::string text =
        texts::WithReasonLine(texts::MsgPortFailure.In(Language()), CurrentPortSettings().PortName, result.Reason);
    // Each hint goes on its own CRLF line, with its value filled into the hint text.
    const auto addHint = [&text](const std::string& hint, const std::string& value) {
        text += "\r\n" + FillText(hint, {value});
    };
    if (!result.PermissionGroup.empty()) addHint(texts::MsgPortPermission.In(Language()), result.PermissionGroup);
    // The held-port hint appears when the open was refused and also whenever a permission group is
    // named.
    if (result.Refused || !result.PermissionGroup.empty())
        addHint(texts::MsgPortHeld.In(Language()), CurrentPortSettings().PortName);
    Ask(text, PromptButtons::Ok, PromptIcon::Error);
    return false;
}

void ProgrammingJob::StartProtocol()
{
    // Only the three transfer kinds run the protocol; any other kind returns to Idle.
    if (kind_ != JobKind::Read && kind_ != JobKind::Write && kind_ != JobKind::RadioInfo) {
        kind_ = JobKind::Idle;
        step_ = job_step::None;
        return;
    }
    step_ = job_step::Programme;
    // Every kind opens with the programme text and waits for a one-byte acknowledge.
    Send(ProgrammeRequest(), frames::AcknowledgeLength);
}

void ProgrammingJob::Send(const Frame& frame, std::size_t expected)
{
    // The time-out runs from just before the frame is written.
    link_.StartTimeout();
    link_.SendFrame(frame, expected);
}

void ProgrammingJob::OnReply(const Frame& reply)
{
    // Replies that arrive while a prompt is open, or when no job runs, are dropped.
    if (modalDepth_ > 0 || !Running()) return;
    // A pending cancel is handled first; when HandleCancel takes over, the reply is ignored.
    if (cancelRequested_ && HandleCancel(false)) return;
    if (kind_ == JobKind::PortSearch) {
        // During a port search an identification reply is kept before the search decides what the
        // reply means.
        if (IsIdentificationReply(reply)) StoreIdentReply(reply);
        SearchDone(search_.OnReply(reply));
        return;
    }
    switch (ClassifyReply(reply, blockAddress_, plan_.BlockLength)) {
    case ReplyKind::None:
        return;  // the pending time-out decides
    case ReplyKind::Acknowledge:
        break;
    case ReplyKind::Identification:
        // The information read keeps no identity because it runs no identification checks.
        if (kind_ == JobKind::Read || kind_ == JobKind::Write) StoreIdentReply(reply);
        break;
    case ReplyKind::Block:
        TakeBlock(reply);
        break;
    case ReplyKind::Version:
        firmVersion_ = VersionReplyText(reply);
        break;
    }
    // Any recognised reply moves the job on one step. The current step, not the kind of reply,
    // decides what is sent next.
    Advance();
    // The windows hear of the block once the next frame is on the line: the radio
    // should not wait while a progress bar is drawn.
    ShowPendingProgress();
}

void ProgrammingJob::TakeBlock(const Frame& reply)
{
    const std::size_t length = static_cast<std::size_t>(plan_.BlockLength);
    if (blockAddress_ < 0 || static_cast<std::size_t>(blockAddress_) + length > image_.size()) return;
    // Never read past the reply, whatever let it through as a block.
    if (reply.size() < frames::BlockHeaderLength + length) return;
    // Only the data bytes after the four header bytes are copied, to the block's own address in
    // the image.
    std::copy(reply.begin() + frames::BlockHeaderLength, reply.begin() + frames::BlockHeaderLength + length,
              image_.begin() + blockAddress_);
    if (kind_ == JobKind::Read || kind_ == JobKind::Write) {
        // The percent and byte count are only queued here; ShowPendingProgress shows them once the
        // next frame is sent.
        UpdateProgress();
        // This counts the block just received: after the first block at FirstAddress + BlockLength
        // it is BlockLength.
        bytesDone_ = blockAddress_ - plan_.FirstAddress;
        bytesPending_ = true;
    }
}

namespace {

// What sets the kinds apart once the opening exchanges (programme request,
// identification, its acknowledge) are done, which every kind shares.
struct KindSteps {
    bool ChecksIdentification;  // the model, band and version checks before the blocks
    bool AcknowledgesBlocks;    // the radio sends the blocks and this side acknowledges each
};

// Write has no acknowledges from this side because the radio answers each written block.
constexpr KindSteps ReadSteps{true, true};
constexpr KindSteps WriteSteps{true, false};  // the radio acknowledges each written block
constexpr KindSteps RadioInfoSteps{false, true};

}  // namespace

void ProgrammingJob::Advance()
{
    // The time-out is stopped before the next step, and Send starts it again for the frame that
    // follows.
    link_.StopTimeout();
    KindSteps steps{};
    switch (kind_) {
    case JobKind::Read: steps = ReadSteps; break;
    case JobKind::Write: steps = WriteSteps; break;
    case JobKind::RadioInfo: steps = RadioInfoSteps; break;
    // Any other kind cannot take part in the protocol and ends as failed.
    default: EndJob(false); return;
    }
    switch (step_) {
    case job_step::Programme:
        step_ = job_step::Identification;
        Send(IdentificationRequest(), IdentReplyLength);
        break;
    case job_step::Identification:
        step_ = job_step::IdentAcknowledge;
        Send(AcknowledgeFrame(), frames::AcknowledgeLength);
        break;
    case job_step::IdentAcknowledge:
        // A refused check still sends the end request. Its reply or time-out then falls to the
        // default branch and ends the job as failed.
        if (steps.ChecksIdentification && !CheckIdentification()) {
            refused_ = true;
            SendEndRequest(job_step::EndAfterRefusal);
            break;
        }
        step_ = job_step::Block;
        NextBlock();
        break;
    case job_step::Block:
        // In a write, the reply at the Block step is the radio's acknowledge, so the next block is
        // written at once.
        if (!steps.AcknowledgesBlocks) {
            NextBlock();
            break;
        }
        step_ = job_step::BlockAcknowledge;
        Send(AcknowledgeFrame(), frames::AcknowledgeLength);
        break;
    case job_step::BlockAcknowledge:
        // A write never reaches BlockAcknowledge through Advance, so arriving there ends it as
        // failed.
        if (!steps.AcknowledgesBlocks) {
            EndJob(false);
            break;
        }
        step_ = job_step::Block;
        NextBlock();
        break;
    case job_step::EndAfterSuccess:
        EndJob(true);
        break;
    // EndAfterRefusal and any unknown step end here as failed.
    default:
        EndJob(false);
        break;
    }
}

void ProgrammingJob::NextBlock()
{
    // The information read uses the read path, requesting blocks like a read.
    if (kind_ == JobKind::Write)
        NextBlockWrite();
    else
        NextBlockRead();
}

void ProgrammingJob::NextBlockRead()
{
    blockAddress_ += plan_.BlockLength;
    // EndAddress is exclusive: with BlockLength 16 and EndAddress 160, the last block asked for
    // starts at 144 and the next step, 160, ends the job.
    if (blockAddress_ >= plan_.EndAddress) {
        EndRequest();
        return;
    }
    // The reply must be the data plus five protocol bytes, which is what IsBlockReply checks.
    Send(BlockReadRequest(blockAddress_, plan_.BlockLength),
         static_cast<std::size_t>(plan_.BlockLength) + frames::BlockOverhead);
}

void ProgrammingJob::NextBlockWrite()
{
    blockAddress_ += plan_.BlockLength;
    if (blockAddress_ >= plan_.EndAddress) {
        EndRequest();
        // The full count is shown at once because no further block reply will queue it.
        bytesDone_ = BytesTotal();
        ctx_.Listener.ShowBytes(bytesDone_, BytesTotal());
        return;
    }
    UpdateProgress();
    Send(BlockWriteFrame(blockAddress_, plan_.BlockLength, image_), frames::AcknowledgeLength);
    wroteBlocks_ = true;
    // The blocks acknowledged so far.
    bytesDone_ = blockAddress_ - plan_.FirstAddress - plan_.BlockLength;
    bytesPending_ = true;
    // The count is shown just after the frame is on the line, the same order OnReply keeps.
    ShowPendingProgress();
}

void ProgrammingJob::EndRequest()
{
    // Only a transfer kind ends with the end request; any other kind ends as failed without it.
    if (kind_ == JobKind::Read || kind_ == JobKind::Write || kind_ == JobKind::RadioInfo)
        SendEndRequest(job_step::EndAfterSuccess);
    else
        EndJob(false);
}

void ProgrammingJob::SendEndRequest(int step)
{
    // The step is set before sending, so the reply or time-out to the end request is handled under
    // that step.
    step_ = step;
    Send(EndRequestFrame(), frames::AcknowledgeLength);
}

void ProgrammingJob::UpdateProgress()
{
    // This guards the division below against a zero or negative end.
    if (plan_.EndAddress <= 0 || blockAddress_ < 0) return;
    // Nearest integer; the plans never land on an exact half.
    const int percent = (blockAddress_ * 200 + plan_.EndAddress) / (2 * plan_.EndAddress);
    // Only a rise is queued; an equal or lower percent is not shown again.
    if (percent >= shownPercent_ + 1) {
        shownPercent_ = percent;
        pendingPercent_ = percent;
    }
}

void ProgrammingJob::ShowPendingProgress()
{
    const int percent = pendingPercent_;
    const bool bytes = bytesPending_;
    // The pending values are cleared before the running check, so nothing queued can surface in a
    // later job.
    pendingPercent_ = -1;
    bytesPending_ = false;
    if (!Running()) return;
    if (percent >= 0) ctx_.Listener.ShowProgress(percent);
    if (bytes) ctx_.Listener.ShowBytes(bytesDone_, BytesTotal());
}

void ProgrammingJob::OnTimeout()
{
    if (modalDepth_ > 0 || !Running()) return;
    // The time-out is stopped before cancel handling, so it cannot fire again while the cancel
    // runs.
    link_.StopTimeout();
    if (cancelRequested_ && HandleCancel(true)) return;
    switch (kind_) {
    case JobKind::PortSearch: SearchDone(search_.OnTimeout()); break;
    case JobKind::Read:
    case JobKind::Write: TimeoutReadWrite(); break;
    case JobKind::RadioInfo: TimeoutRadioInfo(); break;
    default: break;
    }
}

void ProgrammingJob::TimeoutReadWrite()
{
    switch (step_) {
    case job_step::Programme:
        // The programme request is retried once. programRetries_ is reset only by BeginJob, so a
        // second silence in the same job starts the port search.
        if (programRetries_ == 0) {
            ++programRetries_;
            Send(ProgrammeRequest(), frames::AcknowledgeLength);
        } else {
            StartPortSearch();
        }
        break;
    case job_step::Identification:
        // One more identification request; a radio that stays silent is searched for.
        if (identRetries_ == 0) {
            ++identRetries_;
            Send(IdentificationRequest(), IdentReplyLength);
        } else {
            // The counter is reset before the search, so a later identification step gets its
            // retry again.
            identRetries_ = 0;
            StartPortSearch();
        }
        break;
    case job_step::IdentAcknowledge:
        // The radio's silence after the identification acknowledge is treated as an answer, and
        // the checks run next.
        Advance();  // as if acknowledged
        break;
    case job_step::BlockAcknowledge:
        // In a read, silence after a block acknowledge moves on to the next block; in a write,
        // reaching this step ends the job as failed.
        if (kind_ == JobKind::Read) Advance();
        else EndJob(false);
        break;
    case job_step::Block:
        ConnectionPromptA();
        break;
    case job_step::EndAfterSuccess:
        EndJob(true);  // every block went through; only the end acknowledge is missing
        break;
    default:
        EndJob(false);  // 70: the refused job ends without its acknowledge
        break;
    }
}

void ProgrammingJob::TimeoutRadioInfo()
{
    switch (step_) {
    case job_step::Programme:
        // Unlike a read or write, the information read does not retry a silent programme request
        // and goes straight on to identification.
        Advance();
        break;
    case job_step::Identification:
    case job_step::IdentAcknowledge:
    case job_step::Block:
    case job_step::BlockAcknowledge:
        // Any later silent step goes to the connection prompt with no retry.
        ConnectionPromptB();
        break;
    case job_step::EndAfterSuccess:
        EndJob(true);
        break;
    default:
        EndJob(false);
        break;
    }
}

}  // namespace mv
