#pragma once
// The automatic port search: when the radio does not answer, every candidate port
// is tried with stop bits 1 then 2, each with handshaking 0, 1, 2, 3, until a radio
// of the document's model identifies itself. Driven, like the job, by replies and
// time-outs only.

#include <optional>
#include <string>
#include <vector>

#include "core/radio/Frames.h"
#include "core/radio/JobLink.h"

namespace mv {

enum class SearchOutcome { Searching, Found, Exhausted };

class PortSearch {
public:
    static constexpr int TrialsPerPort = 8;
    static constexpr int ProgrammeAttempts = 3;

    explicit PortSearch(JobLink& link) : link_(link) {}

    // Tries the candidates in their order for a radio whose model code (cut) equals
    // modelCode. Exhausted at once when no candidate port can be opened.
    SearchOutcome Start(std::vector<std::string> candidates, std::string modelCode);
    // Only the acknowledge and the identification reply are taken; either one moves
    // the trial to its next step. Anything else is left to the time-out.
    SearchOutcome OnReply(const Frame& reply);
    SearchOutcome OnTimeout();

    bool Running() const { return running_; }
    // The trial in progress; after Found, the settings that found the radio.
    const PortSettings& Trial() const { return trial_; }
    // The first trial at which a radio of another model answered.
    const std::optional<PortSettings>& Fallback() const { return fallback_; }
    int Step() const { return step_; }
    int Attempts() const { return attempts_; }
    // 1..8: the position of the current trial among its port's trials.
    int TrialNumber() const { return trialIndex_ + 1; }

    // The trial settings at position index (0..7) of a port.
    static PortSettings TrialSettings(const std::string& port, int index);

private:
    SearchOutcome OpenTrial();
    SearchOutcome NextTrial();
    SearchOutcome Finish(SearchOutcome outcome);
    void Send(const Frame& frame, std::size_t expected);

    JobLink& link_;
    std::vector<std::string> candidates_;
    std::string modelCode_;
    std::size_t portIndex_ = 0;
    int trialIndex_ = 0;
    int step_ = 0;
    int attempts_ = 0;
    std::string radioModelCode_;
    PortSettings trial_;
    std::optional<PortSettings> fallback_;
    bool running_ = false;
};

}  // namespace mv
