// The programming job and the port search fed any sequence of replies (any
// bytes, in any pieces, and replies a radio would give, whole, cut, corrupted or
// late), time-outs, port failures and user answers.
//
// The fake link does what the serial adapter does: it buffers received bytes
// and hands all of them over once the expected length is buffered; a new frame
// empties the buffer; a closed port receives nothing; the time-out fires only
// while armed.
//
// Holds for every input:
// - a running job always waits for something: its time-out is armed;
// - an idle job has closed its port and stopped its time-out;
// - every frame sent is well formed (known request, block inside the plan,
//   write frames with their checksum) and expects the right reply length;
// - every job that started ends exactly once;
// - the document changes only when a read completes, and is sound then;
//   the saved snapshot never changes;
// - events that arrive while a question is open are dropped;
// - once the input is used up, a silent radio and a user who cancels end the
//   job within a bounded number of time-outs.

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "RecordDigest.h"
#include "core/document/DocumentOps.h"
#include "core/radio/Frames.h"
#include "core/radio/Job.h"
#include "support/DocumentInvariants.h"

namespace {

using namespace mv;

// The input read from the front, one byte per choice, so that a seed can be
// written by hand; zero bytes once it is used up. A zero byte is always the
// plain choice: the proper reply, the port opens, the user agrees, the radio
// is this model in band 0 with data version V700, the job is a read.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::size_t remaining_bytes() const { return size_ - at_; }
    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    bool ConsumeBool() { return (Byte() & 1) != 0; }
    template <class T>
    T ConsumeIntegralInRange(T lo, T hi)
    {
        return static_cast<T>(lo + static_cast<T>(Byte() % (static_cast<unsigned>(hi - lo) + 1)));
    }
    template <class T>
    T ConsumeIntegral()
    {
        return static_cast<T>(Byte());
    }
    template <class T>
    std::vector<T> ConsumeBytes(std::size_t n)
    {
        n = std::min(n, remaining_bytes());
        std::vector<T> out(data_ + at_, data_ + at_ + n);
        at_ += n;
        return out;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

constexpr int MaxEvents = 4000;
constexpr std::size_t MaxPorts = 3;
// Silent radio: the search under way runs out (per port 8 trials of 3
// programme requests) and may restart the job once on a remembered radio of
// another model, which costs two programme requests, two identification
// requests and one more search; then the connection prompt. A little room on top.
constexpr int SearchTimeouts = static_cast<int>(MaxPorts) * 8 * 3;
constexpr int DrainTimeouts = 2 * (4 + SearchTimeouts) + 10;

class FuzzLink : public JobLink {
public:
    explicit FuzzLink(Input& in) : in_(in) {}

    PortOpenResult OpenPort(const PortSettings& settings) override
    {
        ++Opens;
        open_ = false;
        rx_.clear();
        // A port named "gone" never opens; others mostly do while input lasts.
        const bool works = settings.PortName.find("gone") == std::string::npos &&
                           (Draining || in_.ConsumeIntegralInRange<int>(0, 15) != 15);
        open_ = works;
        PortOpenResult result;
        result.Opened = works;
        return result;
    }
    void ClosePort() override
    {
        open_ = false;
        rx_.clear();
    }
    bool IsPortOpen() const override { return open_; }
    void SendFrame(const Frame& frame, std::size_t expectedLength) override
    {
        CheckFrame(frame, expectedLength);
        LastSent = frame;
        expected_ = expectedLength;
        rx_.clear();
        ++Sent;
    }
    void StartTimeout() override { Armed = true; }
    void StopTimeout() override { Armed = false; }
    std::vector<std::string> ListPorts() override { return Ports; }

    // Bytes arriving on the line; a reply goes to the job once complete.
    void Receive(ProgrammingJob& job, const std::vector<std::uint8_t>& bytes)
    {
        if (!open_) return;
        rx_.insert(rx_.end(), bytes.begin(), bytes.end());
        if (rx_.size() < expected_ || rx_.empty()) return;
        const Frame reply = rx_;
        rx_.clear();
        job.OnReply(reply);
    }

    bool Armed = false;
    bool Draining = false;
    int Opens = 0;
    int Sent = 0;
    Frame LastSent;
    std::vector<std::string> Ports;

private:
    static void CheckFrame(const Frame& f, std::size_t expected)
    {
        static const Frame programme = ProgrammeRequest();
        static const Frame acknowledge = AcknowledgeFrame();
        static const Frame end = EndRequestFrame();
        static const Frame ident = IdentificationRequest();
        MV_FUZZ_CHECK(!f.empty(), "an empty frame");
        if (f == programme || f == acknowledge || f == end) {
            MV_FUZZ_CHECK(expected == 1, "expects " + std::to_string(expected));
            return;
        }
        if (f == ident) {
            MV_FUZZ_CHECK(expected == IdentReplyLength, "expects " + std::to_string(expected));
            return;
        }
        MV_FUZZ_CHECK(f.size() >= 4, "a short frame");
        const int address = f[1] * 256 + f[2];
        const int length = f[3];
        if (f[0] == frames::ReadCommand) {
            MV_FUZZ_CHECK(f.size() == 4, "read request of " + std::to_string(f.size()) + " bytes");
            const bool read = length == 64 && address % 64 == 0 && address <= 7616;
            const bool info = length == 16 && address % 16 == 0 && address >= 7936 && address <= 8176;
            MV_FUZZ_CHECK(read || info, "read request for " + std::to_string(address) + "+" + std::to_string(length));
            MV_FUZZ_CHECK(expected == static_cast<std::size_t>(length) + 5, "block reply length");
            return;
        }
        MV_FUZZ_CHECK(f[0] == frames::WriteCommand, "unknown frame " + std::to_string(f[0]));
        MV_FUZZ_CHECK(length == 16 && f.size() == 21, "write frame of " + std::to_string(f.size()) + " bytes");
        MV_FUZZ_CHECK(address >= 16 && address <= 7632 && address % 16 == 0, "write to " + std::to_string(address));
        MV_FUZZ_CHECK(ByteSum(f.data() + 1, f.data() + 20) == f[20], "write checksum");
        MV_FUZZ_CHECK(expected == 1, "write expects " + std::to_string(expected));
    }

    Input& in_;
    bool open_ = false;
    std::size_t expected_ = 1;
    std::vector<std::uint8_t> rx_;
};

// What a radio answers to a frame: the acknowledge, its identification reply,
// or the block asked for, with the right checksum.
class FuzzRadio {
public:
    std::vector<std::uint8_t> Memory = std::vector<std::uint8_t>(RadioImageSize, 0xFF);
    std::string Model = "8273";
    std::uint8_t Band = 0;
    std::string Version = "V700";

    Frame Answer(const Frame& request) const
    {
        static const Frame ident = IdentificationRequest();
        static const Frame acknowledge = AcknowledgeFrame();
        if (request == ident) {
            Frame r{frames::IdentReplyFirst};
            for (char c : Model) r.push_back(static_cast<std::uint8_t>(c));
            r.insert(r.end(), {0x00, 0xF8, Band});
            for (char c : Version) r.push_back(static_cast<std::uint8_t>(c));
            r.insert(r.end(), {0x00, 0x00});
            return r;
        }
        if (request.size() == 4 && request[0] == frames::ReadCommand) {
            const int address = request[1] * 256 + request[2];
            const int length = request[3];
            Frame r{frames::WriteCommand, request[1], request[2], request[3]};
            for (int i = 0; i < length; ++i)
                r.push_back(address + i < static_cast<int>(RadioImageSize) ? Memory[static_cast<std::size_t>(address + i)]
                                                                            : 0xFF);
            r.push_back(ByteSum(r.data() + 1, r.data() + r.size()));
            return r;
        }
        return acknowledge;
    }
};

class FuzzListener : public JobListener {
public:
    void ShowProgress(int percent) override
    {
        MV_FUZZ_CHECK(percent >= 0 && percent <= 100, std::to_string(percent));
    }
    void DocumentReadFromRadio() override { ++Reads; }
    void JobEnded(JobKind kind, bool success) override
    {
        (void)kind;
        ++Ended;
        Succeeded += success;
    }
    int Reads = 0;
    int Ended = 0;
    int Succeeded = 0;
};

// Answers from the input while it lasts, and may let the event loop deliver a
// reply or a time-out while its question is open; afterwards the cautious
// answer.
class FuzzPrompt : public UserPrompt {
public:
    FuzzPrompt(Input& in, FuzzLink& link, const FuzzRadio& radio) : in_(in), link_(link), radio_(radio) {}
    ProgrammingJob* Job = nullptr;

    PromptAnswer Ask(const std::string&, PromptButtons buttons, PromptIcon, QuestionId /*id*/) override
    {
        ++Count;
        if (!link_.Draining && in_.remaining_bytes() > 0) {
            const int nested = in_.ConsumeIntegralInRange<int>(0, 7);
            if (Job != nullptr && nested == 1) {
                const Frame sent = link_.LastSent;
                const Kind before = Snapshot();
                link_.Receive(*Job, radio_.Answer(sent));
                MV_FUZZ_CHECK(Snapshot() == before, "a reply was taken while a question was open");
            } else if (Job != nullptr && nested == 2) {
                const Kind before = Snapshot();
                Job->OnTimeout();
                MV_FUZZ_CHECK(Snapshot() == before, "a time-out was taken while a question was open");
            }
            const bool yes = !in_.ConsumeBool();
            switch (buttons) {
            case PromptButtons::Ok: return PromptAnswer::Ok;
            case PromptButtons::OkCancel: return yes ? PromptAnswer::Ok : PromptAnswer::Cancel;
            case PromptButtons::YesNo: return yes ? PromptAnswer::Yes : PromptAnswer::No;
            case PromptButtons::RetryCancel: return yes ? PromptAnswer::Retry : PromptAnswer::Cancel;
            case PromptButtons::YesNoCancel: return yes ? PromptAnswer::Yes : PromptAnswer::Cancel;
            case PromptButtons::RestoreDiscard: return yes ? PromptAnswer::Yes : PromptAnswer::No;
            case PromptButtons::ReplaceAppendMerge: return yes ? PromptAnswer::Yes : PromptAnswer::Cancel;
            }
        }
        switch (buttons) {
        case PromptButtons::Ok: return PromptAnswer::Ok;
        case PromptButtons::YesNo: return PromptAnswer::No;
        default: return PromptAnswer::Cancel;
        }
    }
    int Count = 0;

private:
    struct Kind {
        int kind, step, address, sent;
        bool operator==(const Kind& o) const
        {
            return kind == o.kind && step == o.step && address == o.address && sent == o.sent;
        }
    };
    Kind Snapshot() const
    {
        return {static_cast<int>(Job->Kind()), Job->Step(), Job->BlockAddress(), link_.Sent};
    }

    Input& in_;
    FuzzLink& link_;
    const FuzzRadio& radio_;
};

std::vector<std::uint8_t> Piece(Input& in, std::size_t maxLength)
{
    return in.ConsumeBytes<std::uint8_t>(in.ConsumeIntegralInRange<std::size_t>(0, maxLength));
}

// The reply a radio would give to the last frame, changed the way a bad line or
// a confused radio changes it.
std::vector<std::uint8_t> RadioReply(Input& in, const FuzzRadio& radio, const Frame& last)
{
    Frame reply = radio.Answer(last);
    switch (in.ConsumeIntegralInRange<int>(0, 7)) {
    case 0:  // one byte changed
        if (!reply.empty())
            reply[in.ConsumeIntegralInRange<std::size_t>(0, reply.size() - 1)] ^= in.ConsumeIntegral<std::uint8_t>();
        break;
    case 1:  // the previous block's address, with a checksum that fits it
        if (reply.size() > 5 && reply[0] == frames::WriteCommand) {
            const int address = reply[1] * 256 + reply[2] - reply[3];
            reply[1] = static_cast<std::uint8_t>((address >> 8) & 0xFF);
            reply[2] = static_cast<std::uint8_t>(address & 0xFF);
            reply.back() = ByteSum(reply.data() + 1, reply.data() + reply.size() - 1);
        }
        break;
    case 2:  // garbage before it
    {
        std::vector<std::uint8_t> garbage = Piece(in, 8);
        reply.insert(reply.begin(), garbage.begin(), garbage.end());
        break;
    }
    case 3:  // cut short
        reply.resize(in.ConsumeIntegralInRange<std::size_t>(0, reply.size()));
        break;
    case 4:  // the version reply a radio may send unasked
        reply = {frames::VersionReplyFirst, 'V', '6', '.', '0', '0', 0xFF, 0xFF, 0xFF, 0xFF};
        break;
    default:  // as it should be
        break;
    }
    return reply;
}

void CheckIdle(const ProgrammingJob& job, const FuzzLink& link)
{
    if (job.Running()) {
        MV_FUZZ_CHECK(link.Armed, "a running job waits for nothing: kind " + std::to_string(static_cast<int>(job.Kind())) +
                                      " step " + std::to_string(job.Step()));
    } else {
        MV_FUZZ_CHECK(!link.IsPortOpen(), "an idle job left its port open");
        MV_FUZZ_CHECK(!link.Armed, "an idle job left its time-out armed");
    }
}

bool StartJob(ProgrammingJob& job, int kind)
{
    switch (kind) {
    case 0: return job.StartRead();
    case 1: return job.StartWrite();
    default: return job.StartRadioInfoRead();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input in(data, size);

    FuzzLink link(in);
    const char* const portNames[] = {"/dev/ttyUSB0", "/dev/gone1", "/dev/ttyS1"};
    const std::size_t portCount = in.ConsumeIntegralInRange<std::size_t>(0, MaxPorts);
    for (std::size_t i = 0; i < portCount; ++i) link.Ports.push_back(portNames[in.ConsumeIntegralInRange<int>(0, 2)]);

    FuzzRadio radio;
    radio.Model = in.ConsumeBool() ? "KT41" : "8273";
    radio.Band = in.ConsumeBool() ? 1 : 0;
    radio.Version = in.ConsumeBool() ? "V600" : "V700";
    const std::vector<std::uint8_t> memory = in.ConsumeBytes<std::uint8_t>(in.ConsumeIntegralInRange<std::size_t>(0, 255));
    for (std::size_t i = 0; i < memory.size(); ++i) radio.Memory[(i * 97) % RadioImageSize] = memory[i];

    // The new document of either band, made once.
    static const std::array<Document, 2> newDocuments = [] {
        std::array<Document, 2> docs;
        for (int band = 0; band < 2; ++band) {
            docs[static_cast<std::size_t>(band)].BandText = BandTextFromIndex(band);
            ResetDocument(docs[static_cast<std::size_t>(band)], "", "20240101");
        }
        return docs;
    }();
    Document doc = newDocuments[in.ConsumeBool() ? 1 : 0];
    doc.DocumentPath = "/home/user/mine.dat";
    doc.IsUntitled = false;
    const std::string recordBefore = fuzz::RecordBytesOf(doc.Record);
    const std::string savedBefore = fuzz::RecordBytesOf(doc.SavedSnapshot);

    EmbeddedInfo info = NewEmbeddedInfo(doc.ModelName);
    AppSettings settings;
    settings.PortName = "/dev/ttyUSB0";
    VersionManager versions;
    versions.LoadVersionListText("[Version]\nFirmVersionCount=2\n[Firm]\nFirm0=V700V700\nFirm1=V600V600\n");
    FuzzPrompt prompt(in, link, radio);
    const Latin1CodePage codes;
    FuzzListener listener;
    const JobContext ctx{doc, info, settings, versions, nullptr, prompt, codes, listener, nullptr};
    auto job = std::make_unique<ProgrammingJob>(ctx, link);
    prompt.Job = job.get();

    int started = 0;
    auto checkDocument = [&] {
        MV_FUZZ_CHECK(fuzz::RecordBytesOf(doc.SavedSnapshot) == savedBefore, "a job changed the saved snapshot");
        const std::string broken = test::ChannelTableViolation(doc.Record);
        MV_FUZZ_CHECK(broken.empty(), broken);
        if (listener.Reads == 0) {
            MV_FUZZ_CHECK(fuzz::RecordBytesOf(doc.Record) == recordBefore, "the document changed without a completed read");
            MV_FUZZ_CHECK(doc.DocumentPath == "/home/user/mine.dat" && !doc.IsUntitled, doc.DocumentPath);
        } else {
            MV_FUZZ_CHECK(doc.IsUntitled && doc.DocumentPath == UntitledName, doc.DocumentPath);
        }
    };

    started += StartJob(*job, in.ConsumeIntegralInRange<int>(0, 2));
    CheckIdle(*job, link);
    int checkedAtEnd = 0;
    for (int event = 0; event < MaxEvents && in.remaining_bytes() > 0; ++event) {
        const int op = in.ConsumeIntegralInRange<int>(0, 9);
        if (op <= 3) {
            link.Receive(*job, radio.Answer(link.LastSent));
        } else if (op == 4) {
            // The proper reply in pieces, each handed over as it arrives.
            const Frame whole = radio.Answer(link.LastSent);
            std::size_t at = 0;
            while (at < whole.size()) {
                const std::size_t n = in.ConsumeIntegralInRange<std::size_t>(1, whole.size() - at);
                link.Receive(*job, std::vector<std::uint8_t>(whole.begin() + static_cast<std::ptrdiff_t>(at),
                                                            whole.begin() + static_cast<std::ptrdiff_t>(at + n)));
                at += n;
            }
        } else if (op == 5) {
            link.Receive(*job, RadioReply(in, radio, link.LastSent));
        } else if (op == 6) {
            // Any bytes at all; the reply checks judge them too.
            const std::vector<std::uint8_t> bytes = Piece(in, 80);
            const Frame frame(bytes.begin(), bytes.end());
            const ReplyKind kind = ClassifyReply(frame, job->BlockAddress(), job->Plan().BlockLength);
            if (kind == ReplyKind::Acknowledge) MV_FUZZ_CHECK(frame == AcknowledgeFrame(), "acknowledge");
            if (kind == ReplyKind::Identification)
                MV_FUZZ_CHECK(frame.size() == IdentReplyLength && frame[0] == 'P', "identification");
            if (kind == ReplyKind::Block)
                MV_FUZZ_CHECK(frame.size() == static_cast<std::size_t>(job->Plan().BlockLength) + 5 &&
                                  frame[0] == 'W' && frame[1] * 256 + frame[2] == job->BlockAddress() &&
                                  frame.back() == ByteSum(frame.data() + 1, frame.data() + frame.size() - 1),
                              "block");
            link.Receive(*job, bytes);
        } else if (op == 7 || op == 8) {
            if (link.Armed) job->OnTimeout();
        } else {
            // The user starts another job: refused while one runs.
            const bool running = job->Running();
            const bool now = StartJob(*job, in.ConsumeIntegralInRange<int>(0, 2));
            MV_FUZZ_CHECK(!(running && now), "a second job started while one ran");
            started += now;
        }
        CheckIdle(*job, link);
        // Only the end of a job may change the document: it is compared whole
        // then (while no read has completed; after one the comparison is moot),
        // for the first few jobs of an input and again at its end, which keeps
        // inputs that start job after job fast.
        if (listener.Ended != checkedAtEnd) {
            checkedAtEnd = listener.Ended;
            if (listener.Reads == 0 && checkedAtEnd <= 3) checkDocument();
        }
    }

    // The input is used up: the radio goes silent and the user cancels.
    link.Draining = true;
    int timeouts = 0;
    while (job->Running()) {
        MV_FUZZ_CHECK(link.Armed, "a running job waits for nothing");
        MV_FUZZ_CHECK(++timeouts <= DrainTimeouts, "the job did not end after " + std::to_string(DrainTimeouts) +
                                                       " time-outs");
        job->OnTimeout();
    }
    CheckIdle(*job, link);
    checkDocument();
    MV_FUZZ_CHECK(job->Kind() == JobKind::Idle, "not idle");
    // MV_FUZZ_VERBOSE=1 tells what an input did (to check a seed).
    static const bool verbose = std::getenv("MV_FUZZ_VERBOSE") != nullptr;
    if (verbose)
        std::fprintf(stderr, "jobs started %d, succeeded %d, reads %d, frames %d, opens %d, messages %d, drain %d\n",
                     started, listener.Succeeded, listener.Reads, link.Sent, link.Opens, prompt.Count, timeouts);
    MV_FUZZ_CHECK(listener.Ended == started, std::to_string(started) + " started, " + std::to_string(listener.Ended) +
                                                 " ended");
    return 0;
}
