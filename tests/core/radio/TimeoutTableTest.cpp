// What a missing reply does at each step of each kind.

#include <gtest/gtest.h>

#include "LinkFakes.h"
#include "core/text/SharedTexts.h"

using namespace mv;
using namespace mv::test;

namespace {

// What a test expects once the time-out fires. Sends means one more frame goes out, the timer is
// re-armed and the job keeps running. PromptA and PromptB both ask the connection question, with
// OkCancel and RetryCancel buttons. EndsWell and EndsBadly mean the job ends with that result,
// with the port closed and no timer left armed.
enum class Then { Sends, PromptA, PromptB, EndsWell, EndsBadly };

// One row of the table: start a job of Kind, stay silent on the frame Silent matches, and expect
// Result once the job reaches Step.
struct TimeoutCase {
    const char* Name;
    JobKind Kind;
    int Step;                                  // the step whose reply goes missing
    std::function<bool(const Frame&)> Silent;  // the frame the radio does not answer (first time)
    Then Result;
    std::function<bool(const Frame&)> Next;  // for Sends: the frame sent on the time-out
    // Only the "read 70" and "write 70" rows change the model, to "KT41", and both expect the job
    // to end badly at step 70.
    const char* Model = "8273";
};

// Matches only frames equal to f. The lambda holds its own copy of f.
std::function<bool(const Frame&)> Is(const Frame& f)
{
    return [f](const Frame& x) { return x == f; };
}

// Matches only the n-th frame equal to f. The count sits behind a shared_ptr, so copies of the
// returned function share it, and the && means only equal frames advance it. For example, Nth(Ack,
// 2) is false for the first acknowledgement, true for the second, and false again from the third
// on, since the count then passes 2.
std::function<bool(const Frame&)> Nth(const Frame& f, int n)
{
    auto seen = std::make_shared<int>(0);
    return [f, n, seen](const Frame& x) { return x == f && ++*seen == n; };
}

// Matches a frame of at least four bytes whose first byte is command and whose next two bytes,
// high byte first, equal address. For example, 'R', 0x00, 0x80 gives 0*256+128 = 128.
std::function<bool(const Frame&)> BlockFrame(std::uint8_t command, int address)
{
    return [command, address](const Frame& x) {
        return x.size() >= 4 && x[0] == command && x[1] * 256 + x[2] == address;
    };
}

// Built once so that every Nth row compares against the same acknowledgement frame.
const Frame Ack = AcknowledgeFrame();

// Read and write re-send a missing programme or identification request, and radio info moves from
// one to the other. Once past step 1, radio info never re-sends and prompts with RetryCancel
// instead.
const TimeoutCase Cases[] = {
    {"read 1", JobKind::Read, 1, Is(ProgrammeRequest()), Then::Sends, Is(ProgrammeRequest())},
    {"read 2", JobKind::Read, 2, Is(IdentificationRequest()), Then::Sends, Is(IdentificationRequest())},
    {"read 3", JobKind::Read, 3, Nth(Ack, 1), Then::Sends, BlockFrame('R', 0)},
    {"read 4", JobKind::Read, 4, BlockFrame('R', 128), Then::PromptA, {}},
    {"read 5", JobKind::Read, 5, Nth(Ack, 2), Then::Sends, BlockFrame('R', 64)},
    {"read 69", JobKind::Read, 69, Is(EndRequestFrame()), Then::EndsWell, {}},
    {"read 70", JobKind::Read, 70, Is(EndRequestFrame()), Then::EndsBadly, {}, "KT41"},
    {"write 1", JobKind::Write, 1, Is(ProgrammeRequest()), Then::Sends, Is(ProgrammeRequest())},
    {"write 2", JobKind::Write, 2, Is(IdentificationRequest()), Then::Sends, Is(IdentificationRequest())},
    {"write 3", JobKind::Write, 3, Nth(Ack, 1), Then::Sends, BlockFrame('W', 16)},
    {"write 4", JobKind::Write, 4, BlockFrame('W', 32), Then::PromptA, {}},
    {"write 69", JobKind::Write, 69, Is(EndRequestFrame()), Then::EndsWell, {}},
    {"write 70", JobKind::Write, 70, Is(EndRequestFrame()), Then::EndsBadly, {}, "KT41"},
    {"info 1", JobKind::RadioInfo, 1, Is(ProgrammeRequest()), Then::Sends, Is(IdentificationRequest())},
    {"info 2", JobKind::RadioInfo, 2, Is(IdentificationRequest()), Then::PromptB, {}},
    {"info 3", JobKind::RadioInfo, 3, Nth(Ack, 1), Then::PromptB, {}},
    {"info 4", JobKind::RadioInfo, 4, BlockFrame('R', 7952), Then::PromptB, {}},
    {"info 5", JobKind::RadioInfo, 5, Nth(Ack, 2), Then::PromptB, {}},
    {"info 69", JobKind::RadioInfo, 69, Is(EndRequestFrame()), Then::EndsWell, {}},
};

// Any kind other than Read or Write starts a radio-info read.
bool Start(JobBench& b, JobKind kind)
{
    switch (kind) {
    case JobKind::Read: return b.job.StartRead();
    case JobKind::Write: return b.job.StartWrite();
    default: return b.job.StartRadioInfoRead();
    }
}

}  // namespace

TEST(TimeoutTable, EachStepOfEachKind)
{
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.Name);
        JobBench b;
        // The radio answers every frame unless the silent predicate matches the most recently sent
        // one. The predicate is copied so the lambda can own it.
        b.radio.Model = c.Model;
        auto silent = c.Silent;
        b.radio.AnswersAt = [&b, silent](const PortSettings&) { return !silent(b.link.sent.back().Bytes); };
        // Read and write first ask one question, which is answered Ok. Radio info asks none, so
        // its answer list is emptied.
        b.prompt.Answers = {PromptAnswer::Ok};  // the read or write question
        if (c.Kind == JobKind::RadioInfo) b.prompt.Answers.clear();
        ASSERT_TRUE(Start(b, c.Kind));

        // Run up to the time-out of the silent frame.
        while (true) {
            // Asserting on each pass catches a job that ends before it ever reaches the silent
            // frame.
            ASSERT_TRUE(b.job.Running());
            // Nothing left to deliver and a time-out still armed means the radio stayed silent on
            // the last frame.
            if (b.link.pending.empty() && b.link.timeoutArmed) break;
            // Pumping one reply at a time lets the loop stop at the very first silence.
            b.link.Pump(b.job, 1);
        }
        EXPECT_EQ(b.job.Step(), c.Step);
        // Counts taken before the time-out, so the checks below see only what OnTimeout adds.
        const std::size_t sentBefore = b.link.sent.size();
        const std::size_t askedBefore = b.prompt.Messages.size();
        // Disarmed by hand, so the timeoutArmed check under Sends can only pass if OnTimeout armed
        // the timer again.
        b.link.timeoutArmed = false;
        b.job.OnTimeout();

        switch (c.Result) {
        case Then::Sends:
            ASSERT_EQ(b.link.sent.size(), sentBefore + 1);
            EXPECT_TRUE(c.Next(b.link.sent.back().Bytes));
            EXPECT_TRUE(b.link.timeoutArmed);
            EXPECT_TRUE(b.job.Running());
            break;
        case Then::PromptA:
        case Then::PromptB:
            // A write that ends there also says what the radio holds.
            ASSERT_EQ(b.prompt.Messages.size(), askedBefore + (c.Kind == JobKind::Write ? 2 : 1));
            EXPECT_EQ(b.prompt.Messages[askedBefore].Text, "Check Connection. Retry or Cancel?");
            EXPECT_EQ(b.prompt.Messages[askedBefore].Buttons,
                      c.Result == Then::PromptA ? PromptButtons::OkCancel : PromptButtons::RetryCancel);
            EXPECT_EQ(b.prompt.Messages[askedBefore].Icon, PromptIcon::Question);
            // The only answer given was for the opening question. Whatever the connection prompt
            // returns must leave the job ended unsuccessfully.
            EXPECT_EQ(b.listener.endedWith, std::optional<bool>(false)) << "Cancel ends the job";
            break;
        case Then::EndsWell:
        case Then::EndsBadly:
            EXPECT_EQ(b.listener.endedWith, std::optional<bool>(c.Result == Then::EndsWell));
            EXPECT_FALSE(b.link.IsPortOpen());
            EXPECT_FALSE(b.link.timeoutArmed);
            break;
        }
    }
}

// Both frames go unanswered every time they are sent, so each is sent exactly twice. With no ports
// listed, the search that follows finds nothing. The job ends with the connection prompt, shows
// the search caption first and the read caption last, and leaves IdentRetries at zero.
TEST(TimeoutTable, SecondMissingProgrammeOrIdentificationReplyStartsTheSearch)
{
    for (const Frame& silentFrame : {ProgrammeRequest(), IdentificationRequest()}) {
        JobBench b;
        b.link.ports = {};  // the search finds nothing and ends with prompt A
        b.radio.AnswersAt = [&b, silentFrame](const PortSettings&) {
            // The empty() guard keeps back() off an empty list before the first send.
            return b.link.sent.empty() || b.link.sent.back().Bytes != silentFrame;
        };
        b.prompt.Answers = {PromptAnswer::Ok};
        ASSERT_TRUE(b.job.StartRead());
        b.link.Pump(b.job);
        EXPECT_EQ(b.Count(silentFrame), 2);
        ASSERT_GE(b.listener.captions.size(), 2u);
        ASSERT_FALSE(b.prompt.Messages.empty());
        EXPECT_EQ(b.listener.captions.front(),
                  "Search for communication setting,please wait for a few minutes...");
        EXPECT_EQ(b.listener.captions.back(), "Read data from radio");
        EXPECT_EQ(b.prompt.Messages.back().Text, "Check Connection. Retry or Cancel?");
        EXPECT_EQ(b.listener.endedWith, std::optional<bool>(false));
        EXPECT_EQ(b.job.IdentRetries(), 0);
    }
}

// With no job started, a time-out and a reply must send nothing and report no ending.
TEST(TimeoutTable, TimeOutWhileIdleDoesNothing)
{
    JobBench b;
    b.job.OnTimeout();
    b.job.OnReply(AcknowledgeFrame());
    EXPECT_TRUE(b.link.sent.empty());
    EXPECT_EQ(b.listener.endings, 0);
}
