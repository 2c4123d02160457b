// Start failures, refusals, the connection prompts and events that arrive while a
// question is open.

#include <gtest/gtest.h>

#include "LinkFakes.h"
#include "core/text/SharedTexts.h"

using namespace mv;
using namespace mv::test;

namespace {

// Collects the addresses of the block read requests sent from index from on. A read request is
// four bytes starting with R, with the address high byte first.
std::vector<int> Requests(const JobBench& b, std::size_t from = 0)
{
    std::vector<int> out;
    for (std::size_t i = from; i < b.link.sent.size(); ++i) {
        const auto& f = b.link.sent[i].Bytes;
        if (f.size() == 4 && f[0] == 'R') out.push_back(f[1] * 256 + f[2]);
    }
    return out;
}

}  // namespace

TEST(JobStart, PortThatDoesNotOpenShowsTheMessageAndLeavesTheJobIdle)
{
    JobBench b;
    // Opening this port fails as if it did not exist, so every start stops before anything is
    // sent.
    b.link.missingPorts = {"/dev/ttyUSB0"};
    EXPECT_FALSE(b.job.StartRead());
    EXPECT_EQ(b.job.Kind(), JobKind::Idle);
    ASSERT_EQ(b.prompt.Messages.size(), 1u);
    // The second line names the port and the system's reason, in both languages.
    EXPECT_EQ(b.prompt.Messages[0].Text, "Cannot Open Communication Port.\r\n/dev/ttyUSB0: No such file or directory");
    EXPECT_EQ(b.prompt.Messages[0].Icon, PromptIcon::Error);
    EXPECT_TRUE(b.link.sent.empty());
    EXPECT_EQ(b.listener.endings, 0);
    EXPECT_FALSE(b.job.StartRadioInfoRead());
    EXPECT_FALSE(b.job.StartWrite());
    // Each of the three starts shows the same message, so there are three in all.
    EXPECT_EQ(b.prompt.Messages.size(), 3u);
    b.settings.LanguageIndex = 2;
    EXPECT_FALSE(b.job.StartRead());
    // Language 2 changes only the first line, and the system's reason stays as the link reported
    // it.
    EXPECT_EQ(b.prompt.Messages.back().Text, "无法打开通信端口。\r\n/dev/ttyUSB0: No such file or directory");
}

TEST(JobStart, RefusedPermissionNamesTheGroupToJoin)
{
    JobBench b;
    // A permission group on the fake link makes the open fail for lack of permission, and the
    // message must name that group in quotes.
    b.link.permissionGroup = "dialout";
    EXPECT_FALSE(b.job.StartRead());
    ASSERT_EQ(b.prompt.Messages.size(), 1u);
    const std::string& text = b.prompt.Messages[0].Text;
    EXPECT_EQ(text.rfind("Cannot Open Communication Port.\r\n", 0), 0u);
    EXPECT_NE(text.find("\"dialout\""), std::string::npos);
    b.settings.LanguageIndex = 2;
    EXPECT_FALSE(b.job.StartRead());
    // The Chinese message is checked only for its first line and the group name.
    EXPECT_EQ(b.prompt.Messages[1].Text.rfind("无法打开通信端口。", 0), 0u);
    EXPECT_NE(b.prompt.Messages[1].Text.find("dialout"), std::string::npos);
}

TEST(JobStart, RefusedPortSaysHowToFindTheProgramThatHoldsIt)
{
    // Without permission both causes are possible: the group first, then the holder.
    JobBench b;
    b.link.permissionGroup = "dialout";
    EXPECT_FALSE(b.job.StartRead());
    ASSERT_EQ(b.prompt.Messages.size(), 1u);
    const std::string& both = b.prompt.Messages[0].Text;
    const auto group = both.find("\"dialout\"");
    const auto holder = both.find("\"fuser -v /dev/ttyUSB0\"");
    ASSERT_NE(holder, std::string::npos) << both;
    // The group advice must come before the fuser advice.
    EXPECT_LT(group, holder);

    // With permission, only another program can be the cause.
    JobBench held;
    // The port is refused although permission is there, so the message gives only the fuser
    // advice.
    held.link.heldElsewhere = true;
    EXPECT_FALSE(held.job.StartWrite());
    ASSERT_EQ(held.prompt.Messages.size(), 1u);
    const std::string& text = held.prompt.Messages[0].Text;
    EXPECT_EQ(text, std::string("Cannot Open Communication Port.\r\n/dev/ttyUSB0: Permission denied\r\n") +
                        "Another program may hold the port: \"fuser -v /dev/ttyUSB0\" shows which one (a modem "
                        "manager often takes new USB serial ports). Close it and try again.");
    EXPECT_EQ(held.prompt.Messages[0].Icon, PromptIcon::Error);
    held.settings.LanguageIndex = 2;
    EXPECT_FALSE(held.job.StartWrite());
    // The Chinese text quotes the command with typographic quotes.
    EXPECT_NE(held.prompt.Messages.at(1).Text.find("“fuser -v /dev/ttyUSB0”"), std::string::npos);
}

TEST(JobStart, DecliningTheQuestionClosesThePort)
{
    JobBench b;
    // A write asks first, and with no scripted answer the question is declined here: the port is
    // closed, and nothing is sent or reported.
    EXPECT_FALSE(b.job.StartWrite());
    EXPECT_EQ(b.prompt.Messages.at(0).Text, texts::MsgWriteQuestion.In(1));
    EXPECT_EQ(b.prompt.Messages.at(0).Buttons, PromptButtons::OkCancel);
    EXPECT_EQ(b.prompt.Messages.at(0).Icon, PromptIcon::Question);
    EXPECT_FALSE(b.link.IsPortOpen());
    EXPECT_EQ(b.job.Kind(), JobKind::Idle);
    EXPECT_TRUE(b.listener.calls.empty());
    EXPECT_TRUE(b.link.sent.empty());
}

TEST(JobStart, ASecondJobIsRefusedWhileOneRuns)
{
    JobBench b;
    // The running radio-information read keeps the job busy, so later starts are refused without
    // opening the port again.
    ASSERT_TRUE(b.job.StartRadioInfoRead());
    EXPECT_FALSE(b.job.StartRead());
    EXPECT_FALSE(b.job.StartRadioInfoRead());
    EXPECT_EQ(b.job.Kind(), JobKind::RadioInfo);
    EXPECT_EQ(b.link.opened.size(), 1u);
}

TEST(ConnectionPrompt, CorruptedBlockReplyEndsInPromptAAndOkRestartsFromTheFirstBlock)
{
    JobBench b;
    // The reply for the block at 128 is damaged once. The first Ok answers the read question and
    // the second answers the connection prompt, and any later message is accepted.
    b.radio.CorruptBlockOnce = {128};
    b.prompt.Answers = {PromptAnswer::Ok, PromptAnswer::Ok};
    b.prompt.WhenUnscripted = test::FakePrompt::Unscripted::Accept;
    ASSERT_TRUE(b.job.StartRead());
    b.link.Pump(b.job);

    EXPECT_EQ(b.listener.endedWith, std::optional<bool>(true));
    EXPECT_TRUE(b.prompt.AskedText("Check Connection. Retry or Cancel?"));
    EXPECT_EQ(b.Count(ProgrammeRequest()), 2);
    const auto requests = Requests(b);
    // Three requests come before the failure, then a full pass of 120 blocks from 0 to 7616.
    ASSERT_EQ(requests.size(), 3u + 120u);
    EXPECT_EQ((std::vector<int>(requests.begin(), requests.begin() + 4)), (std::vector<int>{0, 64, 128, 0}));
    EXPECT_EQ(requests.back(), 7616);
    // The progress starts again from 0.
    const auto& p = b.listener.progress;
    // The restart shows as a 0 among the progress values, and the run still ends at 100.
    const auto zero = std::find(p.begin(), p.end(), 0);
    ASSERT_NE(zero, p.end());
    EXPECT_EQ(*(zero - 1), 1);  // blocks 0 and 64 had arrived
    EXPECT_EQ(*(zero + 1), 1);
    EXPECT_EQ(p.back(), 100);
}

TEST(ConnectionPrompt, WriteRestartsFromAddressSixteen)
{
    JobBench b;
    b.radio.AckAfterIdent = true;
    int writes = 0;
    // The radio stays silent on the fifth write frame, which is the one for address 80, after 16,
    // 32, 48 and 64.
    b.radio.AnswersAt = [&](const PortSettings&) {
        const auto& f = b.link.sent.back().Bytes;
        return !(f[0] == 'W' && ++writes == 5);
    };
    b.prompt.Answers = {PromptAnswer::Ok, PromptAnswer::Ok};
    ASSERT_TRUE(b.job.StartWrite());
    b.link.Pump(b.job);
    EXPECT_EQ(b.listener.endedWith, std::optional<bool>(true));
    std::vector<int> addresses;
    for (const auto& s : b.link.sent)
        if (s.Bytes[0] == 'W') addresses.push_back(s.Bytes[1] * 256 + s.Bytes[2]);
    // Five writes come before the failure, then 477 blocks of 16 from 16 to 7632.
    ASSERT_EQ(addresses.size(), 5u + 477u);
    EXPECT_EQ(addresses[4], 80);
    EXPECT_EQ(addresses[5], 16);
}

TEST(ConnectionPrompt, RetryOnPromptBAsksForTheMissingBlockAgain)
{
    JobBench b;
    // The reply for 7968 is dropped once, and Retry asks for that block again instead of starting
    // over.
    b.radio.DropBlockOnce = {7968};
    b.prompt.Answers = {PromptAnswer::Retry};
    ASSERT_TRUE(b.job.StartRadioInfoRead());
    b.link.Pump(b.job);
    EXPECT_EQ(b.listener.endedWith, std::optional<bool>(true));
    const auto requests = Requests(b);
    EXPECT_EQ((std::vector<int>(requests.begin(), requests.begin() + 5)),
              (std::vector<int>{7936, 7952, 7968, 7968, 7984}));
    // 16 blocks plus the repeated one.
    EXPECT_EQ(requests.size(), 17u);
    EXPECT_EQ(b.Count(ProgrammeRequest()), 2);
    // After the retry, the job's image matches the radio's memory from 7936 on.
    EXPECT_TRUE(std::equal(b.radio.Memory.begin() + 7936, b.radio.Memory.end(), b.job.Image().begin() + 7936));
}

TEST(ConnectionPrompt, RetryAfterAMissingAcknowledgeGoesOnWithTheNextBlock)
{
    JobBench b;
    int acks = 0;
    // The third acknowledge goes unanswered. After Retry, the job goes on with the next block
    // rather than asking for a block again.
    b.radio.AnswersAt = [&](const PortSettings&) {
        return !(b.link.sent.back().Bytes == AcknowledgeFrame() && ++acks == 3);
    };
    b.prompt.Answers = {PromptAnswer::Retry};
    ASSERT_TRUE(b.job.StartRadioInfoRead());
    b.link.Pump(b.job);
    EXPECT_EQ(b.listener.endedWith, std::optional<bool>(true));
    const auto requests = Requests(b);
    EXPECT_EQ((std::vector<int>(requests.begin(), requests.begin() + 3)), (std::vector<int>{7936, 7952, 7968}));
    // 16 requests, none repeated.
    EXPECT_EQ(requests.size(), 16u);
}

TEST(ConnectionPrompt, PortLostMidReadEndsWithThePromptAndLeavesTheDocument)
{
    JobBench b;
    b.doc.DocumentPath = "mine.dat";
    b.doc.IsUntitled = false;
    b.doc.Record.EmbeddedMessage[0].Assign("KEEP");
    b.radio.AnswersAt = [&](const PortSettings&) {
        const auto& f = b.link.sent.back().Bytes;
        // Closing the port when block 640 is asked for stands for unplugging the cable, and the
        // radio answers only while the port is open.
        if (f[0] == 'R' && f[1] * 256 + f[2] == 640) b.link.ClosePort();  // unplugged
        return b.link.IsPortOpen();
    };
    // Ok answers the read question and Cancel the connection prompt, so the job ends in failure.
    b.prompt.Answers = {PromptAnswer::Ok, PromptAnswer::Cancel};
    ASSERT_TRUE(b.job.StartRead());
    b.link.Pump(b.job);
    EXPECT_EQ(b.listener.endedWith, std::optional<bool>(false));
    EXPECT_EQ(b.prompt.Messages.back().Text, "Check Connection. Retry or Cancel?");
    // A failed read leaves the document's path, titled state and content as they were, and does
    // not report a read.
    EXPECT_EQ(b.doc.DocumentPath, "mine.dat");
    EXPECT_FALSE(b.doc.IsUntitled);
    EXPECT_EQ(b.doc.Record.EmbeddedMessage[0].Str().substr(0, 4), "KEEP");
    EXPECT_EQ(std::count(b.listener.calls.begin(), b.listener.calls.end(), "DocumentReadFromRadio"), 0);
}

TEST(ConnectionPrompt, OkAfterALostPortOpensItAgain)
{
    JobBench b;
    bool unplugged = false;
    b.radio.AnswersAt = [&](const PortSettings&) {
        const auto& f = b.link.sent.back().Bytes;
        // The port is closed only once, so after Ok the job opens it again and finishes.
        if (!unplugged && f[0] == 'R' && f[1] * 256 + f[2] == 640) {
            unplugged = true;
            b.link.ClosePort();
        }
        return b.link.IsPortOpen();
    };
    b.prompt.Answers = {PromptAnswer::Ok, PromptAnswer::Ok};
    ASSERT_TRUE(b.job.StartRead());
    b.link.Pump(b.job);
    EXPECT_EQ(b.listener.endedWith, std::optional<bool>(true));
    // Two opens: the first start and the one after Ok.
    EXPECT_EQ(b.link.opened.size(), 2u);
}

TEST(Identification, RefusedRadioGetsTheEndRequestAndNoCompletionMessage)
{
    JobBench b;
    // A radio of another model is refused after identification.
    b.radio.Model = "KT41";
    b.prompt.Answers = {PromptAnswer::Ok};
    b.doc.DocumentPath = "mine.dat";
    ASSERT_TRUE(b.job.StartRead());
    b.link.Pump(b.job);
    EXPECT_EQ(b.listener.endedWith, std::optional<bool>(false));
    // Four frames are sent, the last being the end request. The two messages are the read question
    // and the model message, with no completion message.
    EXPECT_EQ(b.link.sent.size(), 4u);
    EXPECT_EQ(b.link.sent.back().Bytes, EndRequestFrame());
    EXPECT_EQ(b.prompt.Messages.size(), 2u);
    EXPECT_EQ(b.prompt.Messages.back().Text.rfind("Model type is wrong.", 0), 0u);
    EXPECT_EQ(b.doc.DocumentPath, "mine.dat");
    EXPECT_EQ(b.listener.calls,
              (std::vector<std::string>{"OpenProgressWindow 1 Read data from radio", "CloseProgressWindow"}));
}

TEST(Identification, OtherBandIsReadButNotWritten)
{
    {
        JobBench b;
        // Band 1 differs from the document's band 0, and every unscripted question is accepted.
        b.radio.Band = 1;
        b.prompt.WhenUnscripted = test::FakePrompt::Unscripted::Accept;
        ASSERT_TRUE(b.job.StartRead());
        b.link.Pump(b.job);
        EXPECT_EQ(b.listener.endedWith, std::optional<bool>(true));
    }
    {
        JobBench b;
        b.radio.Band = 1;
        b.prompt.WhenUnscripted = test::FakePrompt::Unscripted::Accept;
        ASSERT_TRUE(b.job.StartWrite());
        b.link.Pump(b.job);
        EXPECT_EQ(b.listener.endedWith, std::optional<bool>(false));
        EXPECT_TRUE(b.prompt.AskedText(
            "Frequency band type is wrong.\r\nPC:28.000000 - 29.700000 MHz\r\nRadio:24.715000 - 30.105000 MHz"));
        EXPECT_TRUE(b.job.Refused());
    }
    {
        // The comparison before a write: refused as the write would be, before any block.
        JobBench b;
        b.radio.Band = 1;
        b.prompt.WhenUnscripted = test::FakePrompt::Unscripted::Accept;
        // A read with no question, no change to the document and no completion message, identified
        // as a write, stands for the comparison made before a write.
        JobOptions compare;
        compare.Ask = false;
        compare.IntoDocument = false;
        compare.CompletedMessage = false;
        compare.IdentifyAsWrite = true;
        ASSERT_TRUE(b.job.StartRead(compare));
        b.link.Pump(b.job);
        EXPECT_EQ(b.listener.endedWith, std::optional<bool>(false));
        EXPECT_TRUE(b.job.Refused());
        // No block is requested before the refusal, and the end request is the last frame sent.
        EXPECT_EQ(b.Count(BlockReadRequest(0, 64)), 0);
        EXPECT_EQ(b.SentBytes().back(), EndRequestFrame());
        EXPECT_TRUE(b.prompt.AskedText(
            "Frequency band type is wrong.\r\nPC:28.000000 - 29.700000 MHz\r\nRadio:24.715000 - 30.105000 MHz"));
    }
}

TEST(Reentry, RepliesAndTimeOutsDuringAQuestionAreDropped)
{
    JobBench b;
    b.radio.CorruptBlockOnce = {0};
    b.prompt.Answers = {PromptAnswer::Ok, PromptAnswer::Cancel};
    std::size_t sentDuringAsk = 0;
    // While a question is open and the job is at step 4, a reply and a time-out are fed to the
    // job. Both must be dropped and send nothing.
    b.prompt.DuringAsk = [&] {
        if (b.job.Step() != 4) return;
        const std::size_t before = b.link.sent.size();
        b.job.OnReply(AcknowledgeFrame());
        b.job.OnTimeout();
        sentDuringAsk += b.link.sent.size() - before;
    };
    ASSERT_TRUE(b.job.StartRead());
    b.link.Pump(b.job);
    EXPECT_EQ(sentDuringAsk, 0u);
    EXPECT_EQ(b.listener.endedWith, std::optional<bool>(false));
    // The job ends only once, after Cancel.
    EXPECT_EQ(b.listener.endings, 1);
}
