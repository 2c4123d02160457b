#pragma once
// Serves a SimRadio on the pseudo-terminal: reads frames, applies the line pacing
// and the injected faults, writes the replies and saves the memory.

#include <chrono>
#include <csignal>
#include <optional>
#include <ostream>
#include <vector>

#include "sim/SimOptions.h"
#include "sim/SimPty.h"
#include "sim/SimRadio.h"

namespace mv::sim {

class SimServer {
public:
    using Clock = std::chrono::steady_clock;

    SimServer(const SimOptions& options, SimRadio& radio, SimPty& pty, std::ostream& log)
        : options_(options), radio_(radio), pty_(pty), log_(log)
    {
    }

    // Runs until stop is set or the radio vanishes; returns the exit code.
    int Run(const volatile std::sig_atomic_t& stop);
    // Saves the memory when an image file was given; false on a write failure.
    bool Save();
    // "turnaround: N gaps, median X us, ..." of the tool's replies to our replies.
    void ReportTurnaround();

private:
    void Serve(const Exchange& ex, Clock::time_point received);
    void SendReply(Frame reply, std::size_t requestLength, Clock::time_point received);
    bool WriteAll(const std::uint8_t* data, std::size_t size);
    void MarkReplyEnd();

    const SimOptions& options_;
    SimRadio& radio_;
    SimPty& pty_;
    std::ostream& log_;
    long frames_ = 0;
    // With --report-turnaround: when the last byte of the latest reply went out,
    // and the gaps from there to the first byte of the next frame.
    std::optional<Clock::time_point> replyEnd_;
    std::vector<std::chrono::nanoseconds> gaps_;
};

}  // namespace mv::sim
