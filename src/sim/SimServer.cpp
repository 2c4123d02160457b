#include "sim/SimServer.h"

#include <poll.h>
#include <sys/prctl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

#include "sim/SimImage.h"

namespace mv::sim {

namespace {

// One character on the line at 9600 baud with start bit, 8 data bits and 1 stop bit.
constexpr std::chrono::nanoseconds ByteTime{1'000'000'000LL * 10 / 9600};
constexpr std::chrono::milliseconds PartialFrameLimit{200};
constexpr std::chrono::milliseconds SplitGap{5};
const std::uint8_t Garbage[] = {0x00, 0x13, 0xFE};

constexpr std::chrono::microseconds SpinMargin{60};

void SleepUntil(SimServer::Clock::time_point when)
{
    // An absolute deadline, so the pacing does not drift over a long transfer; the
    // last stretch is spun, since a sleeping thread wakes late by its scheduling
    // latency and that would be charged to the tool under test.
    const auto since = (when - SpinMargin).time_since_epoch();
    timespec ts{};
    ts.tv_sec = static_cast<time_t>(std::chrono::duration_cast<std::chrono::seconds>(since).count());
    ts.tv_nsec = static_cast<long>((since - std::chrono::seconds(ts.tv_sec)).count());
    while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
    }
    while (SimServer::Clock::now() < when) {
    }
}

const char* TypeName(FrameType t)
{
    switch (t) {
    case FrameType::Programme: return "PROGRAM";
    case FrameType::Identification: return "identification request";
    case FrameType::Acknowledge: return "acknowledge";
    case FrameType::BlockRead: return "block read";
    case FrameType::BlockWrite: return "block write";
    case FrameType::End: return "end request";
    }
    return "?";
}

}  // namespace

int SimServer::Run(const volatile std::sig_atomic_t& stop)
{
    if (options_.Pace) ::prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    std::uint8_t buffer[4096];
    auto lastReceived = Clock::now();
    while (!stop) {
        pollfd p{pty_.MasterFd(), POLLIN, 0};
        // Measuring the tool's turnaround: the next frame is awaited spinning, so
        // that our own wake-up is not counted as the tool's (for at most the
        // reply time-out, then back to sleeping).
        const bool spin = options_.ReportTurnaround && replyEnd_ &&
                          Clock::now() - *replyEnd_ < std::chrono::milliseconds(350);
        const int ready = ::poll(&p, 1, spin ? 0 : 50);
        if (ready < 0 && errno != EINTR) {
            log_ << "mv8273-sim: poll failed\n";
            return 1;
        }
        if (ready > 0 && (p.revents & POLLIN)) {
            const ssize_t n = ::read(pty_.MasterFd(), buffer, sizeof buffer);
            if (n > 0) {
                const auto received = Clock::now();
                if (replyEnd_) gaps_.push_back(received - *replyEnd_);
                replyEnd_.reset();
                lastReceived = received;
                for (const Exchange& ex : radio_.Feed(buffer, static_cast<std::size_t>(n))) {
                    Serve(ex, received);
                    if (options_.VanishAfter > 0 && frames_ >= options_.VanishAfter) {
                        if (options_.Verbose) log_ << "vanishing after " << frames_ << " frames\n";
                        pty_.Close();
                        return Save() ? 0 : 1;
                    }
                }
            }
        }
        if (radio_.HasPartial() && Clock::now() - lastReceived > PartialFrameLimit) radio_.DiscardPartial();
    }
    return 0;
}

void SimServer::Serve(const Exchange& ex, Clock::time_point received)
{
    ++frames_;
    if (options_.Verbose) {
        log_ << frames_ << ": " << TypeName(ex.Type) << " [" << SimRadio::Describe(ex.Request) << "]";
        if (ex.Reply) log_ << " -> [" << SimRadio::Describe(*ex.Reply) << "]";
        if (!ex.Note.empty()) log_ << " (" << ex.Note << ")";
        log_ << std::endl;
    }
    if (ex.Type == FrameType::End) Save();
    if (!ex.Reply) return;
    Frame reply = *ex.Reply;
    if (options_.GarbageBefore.count(static_cast<int>(frames_)))
        reply.insert(reply.begin(), std::begin(Garbage), std::end(Garbage));
    SendReply(std::move(reply), ex.Request.size(), received);
    if (ex.Type == FrameType::End) replyEnd_.reset();  // the job is over: nothing follows
}

void SimServer::MarkReplyEnd()
{
    // Taken before the write: the tool may answer before this thread runs again.
    if (options_.ReportTurnaround) replyEnd_ = Clock::now();
}

void SimServer::ReportTurnaround()
{
    if (gaps_.empty()) {
        log_ << "turnaround: 0 gaps\n";
        return;
    }
    std::vector<std::chrono::nanoseconds> sorted = gaps_;
    std::sort(sorted.begin(), sorted.end());
    std::chrono::nanoseconds total{0};
    for (const auto g : sorted) total += g;
    const auto us = [](std::chrono::nanoseconds d) { return static_cast<double>(d.count()) / 1000.0; };
    log_ << "turnaround: " << sorted.size() << " gaps, median " << us(sorted[sorted.size() / 2]) << " us, p90 "
         << us(sorted[sorted.size() * 9 / 10]) << " us, max " << us(sorted.back()) << " us, total " << us(total)
         << " us" << std::endl;
}

void SimServer::SendReply(Frame reply, std::size_t requestLength, Clock::time_point received)
{
    if (options_.DelayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(options_.DelayMs));
    if (options_.Pace) {
        // The request takes its line time to arrive, then each reply byte its own.
        auto at = std::max(received + ByteTime * static_cast<long>(requestLength), Clock::now());
        for (std::uint8_t byte : reply) {
            at += ByteTime;
            SleepUntil(at);
            MarkReplyEnd();
            if (!WriteAll(&byte, 1)) return;
        }
        return;
    }
    if (options_.SplitReplies && reply.size() > 1) {
        const std::size_t half = reply.size() / 2;
        if (!WriteAll(reply.data(), half)) return;
        std::this_thread::sleep_for(SplitGap);
        MarkReplyEnd();
        WriteAll(reply.data() + half, reply.size() - half);
        return;
    }
    MarkReplyEnd();
    WriteAll(reply.data(), reply.size());
}

bool SimServer::WriteAll(const std::uint8_t* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(pty_.MasterFd(), data, size);
        if (n > 0) {
            data += n;
            size -= static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno == EAGAIN) {
            // Nobody is reading: wait a little, then give the reply up.
            pollfd p{pty_.MasterFd(), POLLOUT, 0};
            if (::poll(&p, 1, 1000) > 0) continue;
        }
        if (options_.Verbose) log_ << "reply not sent\n";
        return false;
    }
    return true;
}

bool SimServer::Save()
{
    if (options_.ImagePath.empty()) return true;
    std::string error;
    if (SaveMemory(options_.ImagePath, radio_.Memory(), error)) return true;
    log_ << "mv8273-sim: " << error << "\n";
    return false;
}

}  // namespace mv::sim
