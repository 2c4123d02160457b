/*
 * Tries candidate ports one trial at a time, eight handshake and stop-bit trials per port. Each
 * trial goes through three steps: a programme request, an identification request, then an
 * acknowledge, and it advances only on a reply or a time-out. After the last step the search
 * finishes with Found if the model matches; otherwise it opens the next trial. Finish clears
 * running_, after which replies and time-outs just return Exhausted.
 */
#include "core/radio/PortSearch.h"

#include "core/radio/Identification.h"
#include "core/radio/JobPlan.h"
#include "core/radio/RadioImage.h"

namespace mv {

PortSettings PortSearch::TrialSettings(const std::string& port, int index)
{
    PortSettings s;
    s.PortName = port;
    // Trials 0..3 give handshakes 0..3 with one stop bit and trials 4..7 the same handshakes with
    // two, so trial 5 gives handshake 1 with 2 stop bits.
    s.HandshakeMode = index % 4;
    s.StopBits = index < 4 ? 1 : 2;
    return s;
}

SearchOutcome PortSearch::Start(std::vector<std::string> candidates, std::string modelCode)
{
    candidates_ = std::move(candidates);
    modelCode_ = std::move(modelCode);
    portIndex_ = 0;
    trialIndex_ = 0;
    step_ = 0;
    attempts_ = 0;
    fallback_.reset();
    running_ = true;
    // The timer is stopped and the port closed before the first trial, so no earlier time-out or
    // open port carries into the search.
    link_.StopTimeout();
    link_.ClosePort();
    return OpenTrial();
}

SearchOutcome PortSearch::OpenTrial()
{
    while (portIndex_ < candidates_.size()) {
        trial_ = TrialSettings(candidates_[portIndex_], trialIndex_);
        if (link_.OpenPort(trial_).Opened) {
            // Each opened trial starts with a fresh retry count and an empty model code, so
            // nothing from the previous trial is compared.
            attempts_ = 0;
            radioModelCode_.clear();
            step_ = job_step::Programme;
            Send(ProgrammeRequest(), frames::AcknowledgeLength);
            return SearchOutcome::Searching;
        }
        // A port that cannot be opened is skipped with all its remaining trials.
        ++portIndex_;
        trialIndex_ = 0;
    }
    link_.ClosePort();
    return Finish(SearchOutcome::Exhausted);
}

SearchOutcome PortSearch::NextTrial()
{
    if (++trialIndex_ >= TrialsPerPort) {
        trialIndex_ = 0;
        ++portIndex_;
    }
    return OpenTrial();
}

SearchOutcome PortSearch::Finish(SearchOutcome outcome)
{
    link_.StopTimeout();
    running_ = false;
    step_ = 0;
    return outcome;
}

void PortSearch::Send(const Frame& frame, std::size_t expected)
{
    link_.StartTimeout();
    link_.SendFrame(frame, expected);
}

SearchOutcome PortSearch::OnReply(const Frame& reply)
{
    if (!running_) return SearchOutcome::Exhausted;
    const bool ident = IsIdentificationReply(reply);
    // Other frames leave the timer running, so a trial that only gets unexpected frames still ends
    // by time-out.
    if (!ident && !IsAcknowledge(reply)) return SearchOutcome::Searching;
    link_.StopTimeout();
    if (ident) radioModelCode_ = IdentModelCode(reply);
    switch (step_) {
    case job_step::Programme:
        step_ = job_step::Identification;
        Send(IdentificationRequest(), IdentReplyLength);
        return SearchOutcome::Searching;
    case job_step::Identification:
        step_ = job_step::IdentAcknowledge;
        Send(AcknowledgeFrame(), frames::AcknowledgeLength);
        return SearchOutcome::Searching;
    default:
        // Reached after the identification's acknowledge; radioModelCode_ holds the code from that
        // trial's identification reply.
        if (IsSameModel(radioModelCode_, modelCode_)) return Finish(SearchOutcome::Found);
        if (!fallback_) fallback_ = trial_;
        return NextTrial();
    }
}

SearchOutcome PortSearch::OnTimeout()
{
    if (!running_) return SearchOutcome::Exhausted;
    // attempts_ counts resends: the first time-out makes it 1 and the second 2, both resending;
    // the third reaches 3 and moves on, so the request goes out three times in all.
    if (step_ == job_step::Programme && ++attempts_ < ProgrammeAttempts) {
        Send(ProgrammeRequest(), frames::AcknowledgeLength);
        return SearchOutcome::Searching;
    }
    return NextTrial();
}

}  // namespace mv
