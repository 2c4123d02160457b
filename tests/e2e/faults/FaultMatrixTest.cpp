// The fault matrix of the radio link: every fault the line or the radio can
// show, end to end through the real serial adapter against mv8273-sim. Each
// row states the outcome the job must reach (completion, the connection
// prompt, a restart after it) and checks that the document and its file are
// untouched unless a read completed, and that a completed read holds exactly
// the radio's memory.
//
// The reply time-out is the real 300 ms, except where a row only waits for
// time-outs to pass (silent radio, no acknowledge): there 100 ms, which changes
// nothing but the waiting.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdio>
#include <string>
#include <vector>

#include "support/SimHarness.h"
#include "core/base/FillText.h"
#include "core/document/DocumentOps.h"
#include "core/radio/Codec.h"
#include "support/TempDir.h"
#include "core/text/SharedTexts.h"
#include "core/text/TransferTexts.h"

using namespace mv;
using namespace mv::e2e;

namespace {

const std::string ReadQuestion = texts::MsgReadQuestion.In(1);
const std::string WriteQuestion = texts::MsgWriteQuestion.In(1);
const std::string Retry = texts::MsgLinkRetry.In(1);
// A write that fails after blocks went out says so (no backup is kept in these runs).
const std::string PartlyWritten = FillText(texts::MsgWriteFailedPartly.In(1), {texts::AdviceNoBackup.In(1)});
const std::string ReadDone = texts::MsgCompleted.In(1, 1);
const std::string WriteDone = texts::MsgCompleted.In(2, 1);

enum class Kind { Read, Write, RadioInfo };

struct FaultRow {
    const char* Name;      // test name
    const char* Fault;     // what goes wrong
    const char* Expected;  // the outcome the job must reach, in words
    QStringList SimOptions;
    Kind Job;
    int TimeoutMs;
    std::vector<PromptAnswer> Answers;  // in order; then OK for messages, Cancel otherwise
    bool Succeeds;
    std::vector<std::string> Messages;  // every message and question, in order
    int ProgrammeRequests;              // -1: not checked
    int FirstBlockRepeats;              // how often the plan's first block was requested; -1: not checked
};

std::ostream& operator<<(std::ostream& out, const FaultRow& row) { return out << row.Name; }

const PromptAnswer Ok = PromptAnswer::Ok;
const PromptAnswer Cancel = PromptAnswer::Cancel;

const FaultRow Rows[] = {
    {"SilentRadio", "silent radio", "two programme requests, the port search (8 trials x 3), prompt A; Cancel ends",
     {"--silent"}, Kind::Read, 100, {Ok}, false, {ReadQuestion, Retry}, 2 + 8 * 3, 0},
    {"NoAcknowledgeAfterIdentification", "no acknowledge after identification",
     "completion: every missing acknowledge counts as given", {"--no-ack-after-ident"}, Kind::Read, 100, {Ok}, true,
     {ReadQuestion, ReadDone}, 1, 1},
    {"DroppedBlockReply", "dropped block reply (block 128)", "prompt A; OK restarts from block 0; completion",
     {"--drop-block", "128"}, Kind::Read, 300, {Ok, Ok}, true, {ReadQuestion, Retry, ReadDone}, 2, 2},
    {"CorruptedChecksum", "corrupted checksum (block 192)", "prompt A; OK restarts from block 0; completion",
     {"--corrupt-block", "192"}, Kind::Read, 300, {Ok, Ok}, true, {ReadQuestion, Retry, ReadDone}, 2, 2},
    {"CorruptedChecksumCancelled", "corrupted checksum (block 192), user cancels", "prompt A; Cancel ends",
     {"--corrupt-block", "192"}, Kind::Read, 300, {Ok, Cancel}, false, {ReadQuestion, Retry}, 1, 1},
    {"PreviousBlockAddress", "reply with the previous block's address (block 256)",
     "prompt A; OK restarts from block 0; completion", {"--stale-address", "256"}, Kind::Read, 300, {Ok, Ok}, true,
     {ReadQuestion, Retry, ReadDone}, 2, 2},
    {"RepliesInPieces", "every reply split in two pieces with a pause", "completion", {"--split-replies"},
     Kind::Read, 300, {Ok}, true, {ReadQuestion, ReadDone}, 1, 1},
    {"WriteRepliesInPieces", "replies in pieces with a pause (write)", "completion",
     {"--split-replies"}, Kind::Write, 300, {Ok}, true, {WriteQuestion, WriteDone}, 1, 1},
    {"GarbageBeforeFirstReply", "garbage bytes before the first acknowledge", "one more programme request; completion",
     {"--garbage-before", "1"}, Kind::Read, 300, {Ok}, true, {ReadQuestion, ReadDone}, 2, 1},
    {"GarbageBeforeBlockReply", "garbage bytes before a block reply (frame 10)",
     "prompt A; OK restarts from block 0; completion", {"--garbage-before", "10"}, Kind::Read, 300, {Ok, Ok}, true,
     {ReadQuestion, Retry, ReadDone}, 2, 2},
    {"GarbageBeforeWriteAcknowledge", "garbage bytes before a block write's acknowledge (frame 10)",
     "prompt A; OK restarts from address 16; completion", {"--garbage-before", "10"}, Kind::Write, 300, {Ok, Ok},
     true, {WriteQuestion, Retry, WriteDone}, 2, 2},
    {"SlowRadio", "slow radio, 150 ms before every reply, well inside the 300 ms time-out (radio-information read)", "completion",
     {"--delay", "150"}, Kind::RadioInfo, 300, {}, true, {}, 1, 1},
    {"VanishesMidRead", "radio vanishes mid-read (after 20 frames)", "prompt A; Cancel ends",
     {"--vanish-after", "20"}, Kind::Read, 300, {Ok, Cancel}, false, {ReadQuestion, Retry}, 1, 1},
    {"VanishesMidReadRetried", "radio vanishes mid-read, user retries",
     "prompt A; OK restarts, the port is gone: two programme requests, the search finds nothing, prompt A; Cancel ends",
     {"--vanish-after", "20"}, Kind::Read, 300, {Ok, Ok, Cancel}, false, {ReadQuestion, Retry, Retry}, 3, 1},
    {"VanishesMidWrite", "radio vanishes mid-write (after 40 frames)", "prompt A; Cancel ends",
     {"--vanish-after", "40"}, Kind::Write, 300, {Ok, Cancel}, false, {WriteQuestion, Retry, PartlyWritten}, 1, 1},
};

// A radio holding channels in groups A and C, a message line and production information.
RadioImage SampleMemory()
{
    Document doc;
    auto put = [&doc](int grp, int ch, const char* rx, const char* tx) {
        ChannelRecord& r = doc.Record.Record(grp, ++doc.Record.ChannelCount[static_cast<std::size_t>(grp)]);
        r.ChNo = static_cast<std::int16_t>(ch);
        r.Used = 1;
        r.RxFreq.Assign(rx);
        r.TxFreq.Assign(tx);
        r.Scan = 1;
    };
    put(0, 3, "28015000", "28015000");
    put(0, 7, "29650000", "29550000");
    put(2, 60, "28305000", "28305000");
    doc.Record.EmbeddedMessage[0].Assign("FAULT MATRIX");
    Latin1CodePage codes;
    RadioImage m;
    FillImage(m);
    EncodeDocument(doc, m, codes);
    for (std::size_t i = 7952; i < 7968; ++i) m[i] = static_cast<std::uint8_t>('0' + i % 10);
    return m;
}

std::vector<std::string> Observed;

class FaultMatrix : public ::testing::TestWithParam<FaultRow> {
protected:
    static void TearDownTestSuite()
    {
        std::printf("\nfault | expected outcome | observed outcome\n");
        for (const std::string& line : Observed) std::printf("%s\n", line.c_str());
    }
};

std::string Describe(const LinkedJob& job, int programmeRequests)
{
    std::string s = job.endedWith == std::optional<bool>(true) ? "completed" : "ended without completion";
    s += "; messages:";
    for (const test::FakePrompt::Shown& a : job.prompt.Messages) {
        std::string text = a.Text;
        for (char& c : text)
            if (c == '\r' || c == '\n') c = ' ';
        s += " [" + text + "]";
    }
    s += "; programme requests: " + std::to_string(programmeRequests);
    return s;
}

TEST_P(FaultMatrix, EndsAsSpecifiedAndKeepsTheDocument)
{
    const FaultRow& row = GetParam();
    QTemporaryDir simDir;
    ASSERT_TRUE(simDir.isValid());
    const RadioImage memory = SampleMemory();
    SimProcess sim(simDir.path(), memory, row.SimOptions);
    ASSERT_TRUE(sim.Started()) << sim.ErrorOutput().toStdString();
    LinkedJob job(sim.Path());
    job.runner->Link().SetTimeoutInterval(row.TimeoutMs);
    job.prompt.Answers.assign(row.Answers.begin(), row.Answers.end());

    // The user's document, saved in its file, with an edit of its own.
    test::TempDir files;
    ResetDocument(job.doc, {}, "20240101");
    job.doc.Record.EmbeddedMessage[1].Assign("MY OWN DOCUMENT");
    job.doc.DocumentPath = files.File("mine.dat");
    ASSERT_TRUE(SaveDataFile(job.doc, job.prompt, 1));
    job.prompt.Messages.clear();
    const Document before = job.doc;
    const RecordBytes recordBefore = SerializeRecord(job.doc.Record);
    const RecordBytes savedBefore = SerializeRecord(job.doc.SavedSnapshot);
    const std::string fileBefore = test::ReadBytes(job.doc.DocumentPath);

    bool started = false;
    switch (row.Job) {
    case Kind::Read: started = job.runner->Job().StartRead(); break;
    case Kind::Write: started = job.runner->Job().StartWrite(); break;
    case Kind::RadioInfo: started = job.runner->Job().StartRadioInfoRead(); break;
    }
    ASSERT_TRUE(started);
    ASSERT_TRUE(job.Run(120000)) << "the job did not end";
    EXPECT_FALSE(job.runner->Job().Running());

    const int programmeRequests = job.CountSent(ProgrammeBytes());
    const std::string observed = Describe(job, programmeRequests);
    Observed.push_back(std::string(row.Fault) + " | " + row.Expected + " | " + observed);

    EXPECT_EQ(job.endedWith, std::optional<bool>(row.Succeeds)) << observed;
    std::vector<std::string> messages;
    for (const test::FakePrompt::Shown& a : job.prompt.Messages) messages.push_back(a.Text);
    EXPECT_EQ(messages, row.Messages) << observed;
    if (row.ProgrammeRequests >= 0) {
        EXPECT_EQ(programmeRequests, row.ProgrammeRequests) << observed;
    }
    if (row.FirstBlockRepeats >= 0) {
        const int first = row.Job == Kind::Read ? 0 : row.Job == Kind::Write ? 16 : 7936;
        const auto addresses = job.BlockAddresses(row.Job == Kind::Write ? 'W' : 'R');
        EXPECT_EQ(std::count(addresses.begin(), addresses.end(), first), row.FirstBlockRepeats) << observed;
    }

    // The file is never written by a job; the saved state never changes.
    EXPECT_EQ(test::ReadBytes(files.File("mine.dat")), fileBefore);
    EXPECT_TRUE(SerializeRecord(job.doc.SavedSnapshot) == savedBefore);
    const bool readCompleted = row.Job == Kind::Read && row.Succeeds;
    if (readCompleted) {
        // The radio's memory decoded into the document as it was; the members
        // the radio does not carry stay.
        Document expected = before;
        DecodeDocument(sim.StopAndReadMemory(), 0, expected, job.codes);
        const RecordBytes got = SerializeRecord(job.doc.Record);
        const RecordBytes want = SerializeRecord(expected.Record);
        const auto differ = std::mismatch(got.begin(), got.end(), want.begin());
        EXPECT_TRUE(differ.first == got.end()) << "the read document differs at file offset "
                                               << (differ.first - got.begin());
        EXPECT_TRUE(job.doc.IsUntitled);
        EXPECT_EQ(job.doc.DocumentPath, UntitledName);
        EXPECT_EQ(job.listener.documentsRead, 1);
    } else {
        EXPECT_TRUE(SerializeRecord(job.doc.Record) == recordBefore) << "the document changed";
        EXPECT_FALSE(job.doc.IsUntitled);
        EXPECT_EQ(job.doc.DocumentPath, files.File("mine.dat"));
        EXPECT_EQ(job.listener.documentsRead, 0);
    }
    if (row.Job == Kind::RadioInfo) {
        EXPECT_EQ(job.listener.radioInfoShown, row.Succeeds ? 1 : 0);
    }

    // A completed write leaves the document's image in the radio.
    if (row.Job == Kind::Write && row.Succeeds) {
        const RadioImage after = sim.StopAndReadMemory();
        RadioImage encoded;
        FillImage(encoded);
        EncodeDocument(job.doc, encoded, job.codes);
        std::copy(after.begin() + IdentCopyAddress, after.begin() + IdentCopyAddress + IdentReplyLength,
                  encoded.begin() + IdentCopyAddress);
        EXPECT_TRUE(std::equal(after.begin() + 16, after.begin() + 7648, encoded.begin() + 16));
    }
}

INSTANTIATE_TEST_SUITE_P(Link, FaultMatrix, ::testing::ValuesIn(Rows),
                         [](const ::testing::TestParamInfo<FaultRow>& info) { return std::string(info.param.Name); });

}  // namespace
