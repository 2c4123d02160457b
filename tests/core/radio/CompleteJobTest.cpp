// Complete read, write and radio-information jobs against the fake radio.

#include <gtest/gtest.h>

#include <algorithm>

#include "LinkFakes.h"
#include "core/radio/Codec.h"
#include "core/text/LinkTexts.h"
#include "core/text/SharedTexts.h"

using namespace mv;
using namespace mv::test;

namespace {

// Returns, in send order, the address of each sent frame of at least four bytes that starts with
// command, read big-endian from bytes 1 and 2; 0x1D, 0xC0 gives 7616.
std::vector<int> RequestedAddresses(const JobBench& b, std::uint8_t command)
{
    std::vector<int> out;
    for (const auto& s : b.link.sent)
        if (s.Bytes.size() >= 4 && s.Bytes[0] == command) out.push_back(s.Bytes[1] * 256 + s.Bytes[2]);
    return out;
}

}  // namespace

TEST(CompleteJob, ReadRequestsEveryBlockAndDecodesTheImage)
{
    JobBench b;
    b.prompt.WhenUnscripted = test::FakePrompt::Unscripted::Accept;
    b.doc.DocumentPath = "mine.dat";
    b.doc.IsUntitled = false;
    ASSERT_TRUE(b.job.StartRead());
    b.link.Pump(b.job);

    EXPECT_FALSE(b.job.Running());
    EXPECT_EQ(b.listener.endedWith, std::optional<bool>(true));
    // 244 frames in all: the programme request, identification request and acknowledge come first
    // and the end request last.
    EXPECT_EQ(b.link.sent.size(), 244u);
    const auto sent = b.SentBytes();
    EXPECT_EQ(sent[0], ProgrammeRequest());
    EXPECT_EQ(sent[1], IdentificationRequest());
    EXPECT_EQ(sent[2], AcknowledgeFrame());
    EXPECT_EQ(sent.back(), EndRequestFrame());

    const auto addresses = RequestedAddresses(b, 'R');
    // The 120 requests step by 64 bytes from 0 to 7616, covering 7680 bytes, and each expects a
    // 69-byte reply.
    ASSERT_EQ(addresses.size(), 120u);
    EXPECT_EQ(addresses.front(), 0);
    EXPECT_EQ(addresses.back(), 7616);
    for (const auto& s : b.link.sent) {
        if (s.Bytes[0] == 'R') {
            EXPECT_EQ(s.Expected, 69u);
        }
    }

    // 0..7679 arrive; the identification copy is overwritten by the radio's memory.
    EXPECT_TRUE(std::equal(b.radio.Memory.begin(), b.radio.Memory.begin() + 7680, b.job.Image().begin()));
    // Nothing past 7680 is read, so the image still holds 0xFF there.
    EXPECT_EQ(b.job.Image()[7680], 0xFF);

    // After a read the document gets the path "new.dat" and is untitled again, whatever path it
    // had.
    EXPECT_EQ(b.doc.DocumentPath, "new.dat");
    EXPECT_TRUE(b.doc.IsUntitled);
    Document expected;
    DecodeDocument(b.radio.Memory, b.radio.Band, expected, b.codes);
    EXPECT_TRUE(SerializeRecord(b.doc.Record) == SerializeRecord(expected.Record));
    EXPECT_EQ(b.doc.ModelCode, expected.ModelCode);
    EXPECT_EQ(b.listener.calls.front(), "OpenProgressWindow 1 Read data from radio");
    const std::vector<std::string> tail(b.listener.calls.end() - 3, b.listener.calls.end());
    // The job closes the progress window before the editor windows and reports the new document
    // last.
    EXPECT_EQ(tail, (std::vector<std::string>{"CloseProgressWindow", "CloseEditorWindows", "DocumentReadFromRadio"}));
    ASSERT_FALSE(b.prompt.Messages.empty());
    EXPECT_EQ(b.prompt.Messages.front().Text, texts::MsgReadQuestion.In(1));
    EXPECT_EQ(b.prompt.Messages.back().Text, "Read Data Completed.");
    EXPECT_EQ(b.prompt.Messages.back().Buttons, PromptButtons::Ok);
    EXPECT_FALSE(b.link.IsPortOpen());
    EXPECT_FALSE(b.link.timeoutArmed);
}

TEST(CompleteJob, ReadProgressRisesOncePerBlockToOneHundred)
{
    JobBench b;
    b.prompt.WhenUnscripted = test::FakePrompt::Unscripted::Accept;
    ASSERT_TRUE(b.job.StartRead());
    b.link.Pump(b.job);
    const auto& p = b.listener.progress;
    ASSERT_FALSE(p.empty());
    EXPECT_EQ(p.front(), 1);  // the block at 0 shows nothing new
    EXPECT_EQ(p.back(), 100);
    EXPECT_TRUE(std::is_sorted(p.begin(), p.end()));
    EXPECT_EQ(std::adjacent_find(p.begin(), p.end()), p.end());
    // One update per new percentage: sorted, with no repeats, 100 values ending at 100.
    EXPECT_EQ(p.size(), 100u);
}

TEST(CompleteJob, WriteSendsTheEncodedImageFrom16To7632)
{
    JobBench b;
    b.prompt.WhenUnscripted = test::FakePrompt::Unscripted::Accept;
    b.doc.Record.EmbeddedMessage[0].Assign("HELLO");
    b.radio.Memory.fill(0x00);
    ASSERT_TRUE(b.job.StartWrite());
    b.link.Pump(b.job);

    EXPECT_EQ(b.listener.endedWith, std::optional<bool>(true));
    // 481 frames are 477 writes plus four others; (7632 - 16) / 16 + 1 = 477 blocks of 16 bytes,
    // each a 21-byte frame expecting a one-byte reply.
    EXPECT_EQ(b.link.sent.size(), 481u);
    std::vector<const SentFrame*> writes;
    for (const auto& s : b.link.sent)
        if (s.Bytes[0] == 'W') writes.push_back(&s);
    ASSERT_EQ(writes.size(), 477u);
    for (const auto* w : writes) {
        EXPECT_EQ(w->Bytes.size(), 21u);
        EXPECT_EQ(w->Expected, 1u);
    }
    EXPECT_EQ(writes.front()->Bytes[1] * 256 + writes.front()->Bytes[2], 16);
    EXPECT_EQ(writes.back()->Bytes[1] * 256 + writes.back()->Bytes[2], 7632);

    // The radio holds the encoded image, its own identification copy included.
    EXPECT_TRUE(std::equal(b.job.Image().begin() + 16, b.job.Image().begin() + 7648, b.radio.Memory.begin() + 16));
    const Frame ident = b.radio.IdentReply();
    // The identification copy at 7568 and the embedded message at 7584 reach the radio from the
    // encoded image.
    EXPECT_TRUE(std::equal(ident.begin(), ident.end(), b.radio.Memory.begin() + 7568));
    EXPECT_EQ(b.radio.Memory[7584], 'H');
    EXPECT_EQ(b.radio.Memory[0], 0x00) << "the header is never written";

    EXPECT_EQ(b.prompt.Messages.back().Text, "Write Data Completed.");
    EXPECT_EQ(b.listener.progress.back(), 100);
    EXPECT_EQ(b.listener.calls.front(), "OpenProgressWindow 2 Write data to radio");
}

TEST(CompleteJob, WriteShowsOneHundredBeforeItsLastFrame)
{
    JobBench b;
    b.prompt.WhenUnscripted = test::FakePrompt::Unscripted::Accept;
    ASSERT_TRUE(b.job.StartWrite());
    // Stop the radio before the last block: the progress is already complete.
    b.radio.AnswersAt = [&](const PortSettings&) {
        // Checked before each reply: the radio answers every frame except the write of the block
        // at 7632.
        const auto& last = b.link.sent.back().Bytes;
        return !(last[0] == 'W' && last[1] * 256 + last[2] == 7632);
    };
    // Cancel answers the question that the radio's silence raises.
    b.prompt.Answers = {PromptAnswer::Cancel};
    b.link.Pump(b.job);
    EXPECT_EQ(b.listener.endedWith, std::optional<bool>(false));
    ASSERT_FALSE(b.listener.progress.empty());
    // Progress has reached 100 by the time the last block is sent, before any answer to it.
    EXPECT_EQ(b.listener.progress.back(), 100);
}

TEST(CompleteJob, RadioInfoReadsTheInformationAreaWithoutWindowsOrQuestions)
{
    JobBench b;
    ASSERT_TRUE(b.job.StartRadioInfoRead());
    b.link.Pump(b.job);
    EXPECT_EQ(b.listener.endedWith, std::optional<bool>(true));
    // 36 frames, 16 of them reads of 16 bytes from 7936 to 8176, which together cover the rest of
    // the radio's memory.
    EXPECT_EQ(b.link.sent.size(), 36u);
    const auto addresses = RequestedAddresses(b, 'R');
    ASSERT_EQ(addresses.size(), 16u);
    for (std::size_t i = 0; i < addresses.size(); ++i) EXPECT_EQ(addresses[i], 7936 + 16 * static_cast<int>(i));
    EXPECT_TRUE(std::equal(b.radio.Memory.begin() + 7936, b.radio.Memory.end(), b.job.Image().begin() + 7936));
    EmbeddedInfo expected;
    DecodeRadioInfo(b.radio.Memory, expected, b.codes);
    EXPECT_EQ(b.info.SerialNumber, expected.SerialNumber);
    EXPECT_EQ(b.info.MaintainedReason, expected.MaintainedReason);
    EXPECT_EQ(b.listener.calls, std::vector<std::string>{"ShowRadioInfo"});
    EXPECT_TRUE(b.prompt.Messages.empty());
    EXPECT_TRUE(b.listener.progress.empty());
    // The identification of an information read is not stored.
    EXPECT_EQ(b.job.Image()[7568], 0xFF);
}

TEST(CompleteJob, RadioThatStopsAcknowledgingAfterIdentificationStillCompletesARead)
{
    JobBench b;
    b.prompt.WhenUnscripted = test::FakePrompt::Unscripted::Accept;
    // With AckAfterIdent off, the radio sends no acknowledge after identifying itself, and the
    // read goes on without it.
    b.radio.AckAfterIdent = false;
    ASSERT_TRUE(b.job.StartRead());
    b.link.Pump(b.job);
    EXPECT_EQ(b.listener.endedWith, std::optional<bool>(true));
    EXPECT_EQ(RequestedAddresses(b, 'R').size(), 120u);
    EXPECT_EQ(b.prompt.Messages.back().Text, "Read Data Completed.");
}

TEST(CompleteJob, VersionReplyReachesTheDocumentWithTheCompletedRead)
{
    JobBench b;
    b.prompt.WhenUnscripted = test::FakePrompt::Unscripted::Accept;
    ASSERT_TRUE(b.job.StartRead());
    // The version reply arrives in place of the programme acknowledge and advances the job.
    b.link.pending.clear();
    // The queued reply is swapped for a version reply before the first pump.
    b.link.pending.push_back(Bytes({'V', 'A', '1', '2', 0xFF, 'x', 0, 0, 0, 0}));
    b.link.Pump(b.job);
    EXPECT_EQ(b.listener.endedWith, std::optional<bool>(true));
    // The expected version is five characters with an embedded NUL, so it is built with an
    // explicit length.
    EXPECT_EQ(b.doc.Record.ModelInfo.FirmVersion.Str(), std::string("A12\0 ", 5));
}

TEST(CompleteJob, SplitOrPaddedRepliesAreIgnoredWhole)
{
    JobBench b;
    b.prompt.WhenUnscripted = test::FakePrompt::Unscripted::Accept;
    ASSERT_TRUE(b.job.StartRead());
    b.link.pending.clear();
    // Two stray bytes stand where the acknowledge should be; the reply is dropped whole, not
    // searched for the 0x06 inside it.
    b.link.pending.push_back(Bytes({0x00, 0x06}));  // garbage before the acknowledge
    b.link.Pump(b.job, 1);
    // Still at step 1, with only the programme request sent.
    EXPECT_EQ(b.job.Step(), 1);
    EXPECT_EQ(b.link.sent.size(), 1u);
    b.link.Pump(b.job);  // the time-out repeats the programme request and the job goes on
    EXPECT_EQ(b.Count(ProgrammeRequest()), 2);
    EXPECT_EQ(b.listener.endedWith, std::optional<bool>(true));
}
