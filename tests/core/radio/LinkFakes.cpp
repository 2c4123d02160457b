/*
 * Scripted counterparts of the job's port link, progress listener and settings writer, plus a
 * radio that answers the byte protocol from an in-memory image. FakeLink::SendFrame records each
 * frame with the line settings of the last successful open and, when the port is open, queues the
 * radio's single reply. Pump and PumpThroughTimeout then stand in for the event loop, handing the
 * job a queued reply before an armed time-out. Besides its memory, counters and the once-only sets
 * it consumes, FakeRadio remembers whether an identification was asked for since the last
 * programme request, and that decides acknowledgements when AckAfterIdent is off. JobBench wires
 * one ProgrammingJob to all of these.
 */
#include "LinkFakes.h"

#include <algorithm>

namespace mv::test {

Frame Bytes(std::initializer_list<int> values)
{
    Frame f;
    // Each value is cut to its low eight bits, so Bytes({0x106}) gives {0x06}.
    for (int v : values) f.push_back(static_cast<std::uint8_t>(v));
    return f;
}

FakeRadio::FakeRadio()
{
    // Every address gets a byte derived from its index, so block replies differ by address:
    // address 40 holds (40*7+3)&0xFF = 27.
    for (std::size_t i = 0; i < Memory.size(); ++i) Memory[i] = static_cast<std::uint8_t>((i * 7 + 3) & 0xFF);
}

Frame FakeRadio::IdentReply() const
{
    // Fourteen zero-filled bytes: 'P', up to four model characters at 1..4, 248 at 6, the band at
    // 7 and up to four version characters at 8..11; byte 5, bytes 12..13 and any place a short
    // model or version leaves empty stay zero.
    Frame r(14, 0x00);
    r[0] = 'P';
    for (std::size_t i = 0; i < 4 && i < Model.size(); ++i) r[1 + i] = static_cast<std::uint8_t>(Model[i]);
    r[6] = 248;
    r[7] = static_cast<std::uint8_t>(Band);
    for (std::size_t i = 0; i < 4 && i < Version.size(); ++i) r[8 + i] = static_cast<std::uint8_t>(Version[i]);
    return r;
}

std::optional<Frame> FakeRadio::Reply(const Frame& f, const PortSettings& settings)
{
    // Silence and the AnswersAt filter both give no reply, which the job only sees as a time-out;
    // the filter is checked against the settings of the last successful open.
    if (Silent || f.empty()) return std::nullopt;
    if (AnswersAt && !AnswersAt(settings)) return std::nullopt;
    const Frame ack{0x06};
    // A programme request starts a fresh session, so the identified flag is cleared before
    // acknowledging.
    if (f == ProgrammeRequest()) {
        identified_ = false;
        return ack;
    }
    if (f == IdentificationRequest()) {
        identified_ = true;
        return IdentReply();
    }
    // With AckAfterIdent off, acknowledge, end and write frames go unanswered once an
    // identification was asked for, until the next programme request.
    const bool mayAck = AckAfterIdent || !identified_;
    if (f == AcknowledgeFrame()) return mayAck ? std::optional<Frame>(ack) : std::nullopt;
    if (f == EndRequestFrame()) {
        // End requests are counted whether or not they are acknowledged.
        ++EndRequests;
        return mayAck ? std::optional<Frame>(ack) : std::nullopt;
    }
    // A read request is 'R', address high byte, address low byte, count; e.g. {'R',0x1D,0x00,16}
    // asks for 16 bytes from 7424.
    if (f.size() == 4 && f[0] == 'R') {
        const int address = f[1] * 256 + f[2];
        const int n = f[3];
        // erase returns 1 only the first time, so a dropped address is answered on the next
        // request for it.
        if (DropBlockOnce.erase(address)) return std::nullopt;
        if (address + n > static_cast<int>(Memory.size())) return std::nullopt;
        Frame r{'W', f[1], f[2], f[3]};
        r.insert(r.end(), Memory.begin() + address, Memory.begin() + address + n);
        // The reply is 'W', the echoed address and count, the bytes, then a checksum over
        // everything after the 'W'.
        r.push_back(ByteSum(r.data() + 1, r.data() + r.size()));
        // Only the checksum byte is spoiled, and only once per listed address.
        if (CorruptBlockOnce.erase(address)) r.back() ^= 0x5A;
        return r;
    }
    if (f.size() >= 5 && f[0] == 'W') {
        const int address = f[1] * 256 + f[2];
        const int n = f[3];
        // A write frame must be exactly 4 header bytes + n data + 1 checksum long; a wrong length,
        // bad sum or out-of-range address gets no reply and leaves memory unchanged.
        if (f.size() != static_cast<std::size_t>(n) + 5) return std::nullopt;
        if (f.back() != ByteSum(f.data() + 1, f.data() + f.size() - 1)) return std::nullopt;
        if (address + n > static_cast<int>(Memory.size())) return std::nullopt;
        std::copy(f.begin() + 4, f.begin() + 4 + n, Memory.begin() + address);
        return mayAck ? std::optional<Frame>(ack) : std::nullopt;
    }
    return std::nullopt;
}

PortOpenResult FakeLink::OpenPort(const PortSettings& settings)
{
    // Marked closed first, so any refused or failed open leaves the port closed even if it was
    // open before.
    open_ = false;
    PortOpenResult result;
    // A permission refusal or another holder is checked before the missing-port list, and only it
    // sets Refused.
    if (!permissionGroup.empty() || heldElsewhere) {
        result.PermissionGroup = permissionGroup;
        result.Refused = true;
        result.Reason = "Permission denied";
        return result;
    }
    if (missingPorts.count(settings.PortName)) {
        result.Reason = "No such file or directory";
        return result;
    }
    open_ = true;
    current_ = settings;
    // Only successful opens are recorded, which the tests' opened counts rely on.
    opened.push_back(settings);
    result.Opened = true;
    return result;
}

void FakeLink::SendFrame(const Frame& frame, std::size_t expectedLength)
{
    pending.clear();  // both buffers are emptied before every frame
    // Frames are recorded even when the port is closed or no radio is attached, tagged with the
    // settings of the last successful open.
    sent.push_back({frame, expectedLength, current_});
    if (!open_ || !radio) return;
    // The reply is queued, not delivered, so the job sees it on a later pump step rather than
    // inside SendFrame.
    if (auto reply = radio->Reply(frame, current_)) pending.push_back(*reply);
}

int FakeLink::Pump(ProgrammingJob& job, int maxEvents)
{
    int events = 0;
    // A queued reply always goes before an armed time-out; maxEvents bounds a job that keeps
    // re-arming or re-sending.
    while (job.Running() && events < maxEvents) {
        if (!pending.empty()) {
            Frame reply = pending.front();
            pending.pop_front();
            job.OnReply(reply);
        } else if (timeoutArmed) {
            // The timer is disarmed before OnTimeout so the job can arm it again inside the call.
            timeoutArmed = false;
            job.OnTimeout();
        } else {
            // Nothing queued and no timer armed: nothing more will reach the job, so the loop
            // stops with it still running.
            break;
        }
        ++events;
    }
    return events;
}

bool FakeLink::PumpThroughTimeout(ProgrammingJob& job)
{
    while (job.Running()) {
        if (!pending.empty()) {
            Frame reply = pending.front();
            pending.pop_front();
            job.OnReply(reply);
        } else if (timeoutArmed) {
            timeoutArmed = false;
            job.OnTimeout();
            // Stops right after the first time-out is delivered, leaving the job for the test to
            // inspect.
            return true;
        } else {
            return false;
        }
    }
    return false;
}


void FakeListener::OpenProgressWindow(JobKind kind, const std::string& caption)
{
    calls.push_back("OpenProgressWindow " + std::to_string(static_cast<int>(kind)) + " " + caption);
}

void FakeListener::JobEnded(JobKind kind, bool success)
{
    (void)kind;
    // Keeps only the last outcome; endings counts every call so a test can tell a job that ended
    // more than once.
    endedWith = success;
    ++endings;
}

JobBench::JobBench()
    : job(JobContext{doc, info, settings, versions, nullptr, prompt, codes, listener, &writer}, link)
{
    // Set after the job is built: port /dev/ttyUSB0, one version pair matching the radio's default
    // version, and that port as the only one listed.
    settings.PortName = "/dev/ttyUSB0";
    versions.VersionPairs = {{"V700", "V700"}};
    link.radio = &radio;
    link.ports = {"/dev/ttyUSB0"};
}

std::vector<Frame> JobBench::SentBytes() const
{
    std::vector<Frame> out;
    // Only the bytes are kept; the expected length and line settings are dropped.
    for (const auto& s : link.sent) out.push_back(s.Bytes);
    return out;
}

int JobBench::Count(const Frame& frame) const
{
    // Counts exact byte-for-byte matches over every recorded frame, on any port or settings.
    return static_cast<int>(std::count_if(link.sent.begin(), link.sent.end(),
                                          [&](const SentFrame& s) { return s.Bytes == frame; }));
}

}  // namespace mv::test
