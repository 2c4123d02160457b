// Read, write and radio-information jobs through the real serial link against
// mv8273-sim, with and without its faults.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>

#include "support/SimHarness.h"
#include "core/document/DataFileRecord.h"
#include "core/radio/Codec.h"
#include "core/text/SharedTexts.h"

using namespace mv;
using namespace mv::e2e;

namespace {

// A radio holding two channels in group A, one in group C, a message line and
// production information.
RadioImage SampleMemory()
{
    Document doc;
    // Appends a record to group grp. The pre-increment makes the first record of a group land at
    // position 1, and the channel count stays equal to the last position used.
    auto put = [&doc](int grp, int ch, const char* rx, const char* tx, int scan) {
        ChannelRecord& r = doc.Record.Record(grp, ++doc.Record.ChannelCount[static_cast<std::size_t>(grp)]);
        r.ChNo = static_cast<std::int16_t>(ch);
        r.Used = 1;
        r.RxFreq.Assign(rx);
        r.TxFreq.Assign(tx);
        r.Scan = static_cast<std::int16_t>(scan);
    };
    // Group A gets channels 3 and 7. Channel 7 transmits 100 kHz below its receive frequency
    // (29.650000 against 29.550000 MHz).
    put(0, 3, "28015000", "28015000", 1);
    put(0, 7, "29650000", "29550000", 0);
    // Group index 2 is group C.
    put(2, 60, "28305000", "28305000", 1);
    doc.Record.EmbeddedMessage[0].Assign("HELLO RADIO");
    Latin1CodePage codes;
    RadioImage m;
    // FillImage runs before EncodeDocument, the same order the write test uses to build its
    // expected image.
    FillImage(m);
    EncodeDocument(doc, m, codes);
    // A fixed seed makes the information area the same on every run. The arithmetic wraps modulo
    // 2^32 on the unsigned value, and (x >> 16) % 26 picks one of the letters 'A' to 'Z'.
    std::uint32_t x = 12345;
    // From 7936 to the end of the 8192-byte image is 256 bytes, the range the radio-information
    // read fetches as 16 blocks of 16.
    for (std::size_t i = 7936; i < m.size(); ++i) {
        x = x * 1103515245u + 12345u;
        m[i] = static_cast<std::uint8_t>('A' + (x >> 16) % 26);
    }
    return m;
}

// sim and job are created only by Start, so each test chooses the simulator's faults before the
// job opens its port.
struct E2E : ::testing::Test {
    QTemporaryDir dir;
    std::unique_ptr<SimProcess> sim;
    std::unique_ptr<LinkedJob> job;

    // The default argument is evaluated on each call, so each test gets a fresh SampleMemory
    // unless it passes its own image or std::nullopt.
    void Start(const QStringList& options, const std::optional<RadioImage>& memory = SampleMemory())
    {
        ASSERT_TRUE(dir.isValid());
        sim = std::make_unique<SimProcess>(dir.path(), memory, options);
        ASSERT_TRUE(sim->Started()) << sim->ErrorOutput().toStdString();
        // The job opens the simulator's link path, so it must be built after the simulator has
        // started.
        job = std::make_unique<LinkedJob>(sim->Path());
    }
};

}  // namespace

TEST_F(E2E, ReadFillsTheDocumentExactlyAsDecodingTheSimulatorsMemory)
{
    // With --split-replies the read must still give the same result as a plain one.
    Start({"--split-replies"});
    // Answers are used in order. The single Ok answers the question asked before the transfer.
    job->prompt.Answers = {PromptAnswer::Ok};
    // A named, saved document is set up here so the test can see that a completed read makes it
    // untitled "new.dat".
    job->doc.DocumentPath = "mine.dat";
    job->doc.IsUntitled = false;
    ASSERT_TRUE(job->runner->Job().StartRead());
    ASSERT_TRUE(job->Run());
    EXPECT_EQ(job->endedWith, std::optional<bool>(true));
    // This is the number of frames for a whole read. It includes 120 block requests of 64 bytes
    // each (120 × 64 = 7680).
    EXPECT_EQ(job->sent.size(), 244u);
    ASSERT_FALSE(job->prompt.Messages.empty());
    EXPECT_EQ(job->prompt.Messages.back().Text, "Read Data Completed.");

    const RadioImage memory = sim->StopAndReadMemory();
    Document expected;
    // Decoding the simulator's memory directly gives the reference, with no link in between.
    DecodeDocument(memory, 0, expected, job->codes);
    // Records are compared in serialized form, so every field counts, not only those checked
    // below.
    EXPECT_TRUE(SerializeRecord(job->doc.Record) == SerializeRecord(expected.Record));
    EXPECT_EQ(job->doc.ModelCode, expected.ModelCode);
    EXPECT_EQ(job->doc.BandText, expected.BandText);
    EXPECT_EQ(job->doc.Record.ChannelCount[0], 2);
    EXPECT_EQ(job->doc.Record.ChannelCount[2], 1);
    // Position 2 in group A is channel 7, because put appended channel 3 first.
    EXPECT_EQ(job->doc.Record.Record(0, 2).ChNo, 7);
    EXPECT_EQ(CutText(job->doc.Record.Record(0, 2).TxFreq.Str()), "29550000");
    EXPECT_EQ(job->doc.DocumentPath, "new.dat");
    EXPECT_TRUE(job->doc.IsUntitled);
    // Only the first 7680 bytes come from a read: 120 blocks of 64.
    EXPECT_TRUE(std::equal(memory.begin(), memory.begin() + 7680, job->runner->Job().Image().begin()));
    ASSERT_FALSE(job->listener.progress.empty());
    EXPECT_EQ(job->listener.progress.back(), 100);
}

TEST_F(E2E, WriteLeavesTheEncodedImageInTheSimulatorAs477FramesOf21Bytes)
{
    // The image sent starts from SampleMemory's document in the job, with its message line
    // replaced.
    Start({});
    job->doc.Record.EmbeddedMessage[0].Assign("WRITTEN BY THE E2E TEST");
    job->prompt.Answers = {PromptAnswer::Ok};
    ASSERT_TRUE(job->runner->Job().StartWrite());
    ASSERT_TRUE(job->Run());
    EXPECT_EQ(job->endedWith, std::optional<bool>(true));
    // 477 of these are block writes. The other four frames belong to the session around them.
    EXPECT_EQ(job->sent.size(), 481u);

    std::vector<QByteArray> writes;
    std::copy_if(job->sent.begin(), job->sent.end(), std::back_inserter(writes),
                 [](const QByteArray& f) { return f.startsWith('W'); });
    ASSERT_EQ(writes.size(), 477u);
    EXPECT_TRUE(std::all_of(writes.begin(), writes.end(), [](const QByteArray& f) { return f.size() == 21; }));
    const auto addresses = job->BlockAddresses('W');
    // Write addresses run from 16 to 7632 in steps of 16: (7632 − 16) / 16 + 1 = 477 blocks of 16
    // bytes each. Each 21-byte frame therefore carries 16 bytes of data.
    EXPECT_EQ(addresses.front(), 16);
    EXPECT_EQ(addresses.back(), 7632);

    const RadioImage memory = sim->StopAndReadMemory();
    // The expected image is built the same way SampleMemory builds its image.
    RadioImage encoded;
    FillImage(encoded);
    EncodeDocument(job->doc, encoded, job->codes);
    // The image sent carries the radio's own identification copy.
    std::copy(memory.begin() + IdentCopyAddress, memory.begin() + IdentCopyAddress + IdentReplyLength,
              encoded.begin() + IdentCopyAddress);
    // The written range is bytes 16 to 7647, since 477 × 16 = 7632. The first 16 bytes and
    // everything from 7648 on are not sent.
    EXPECT_TRUE(std::equal(memory.begin() + 16, memory.begin() + 7648, encoded.begin() + 16));
    EXPECT_TRUE(std::equal(memory.begin() + 16, memory.begin() + 7648, job->runner->Job().Image().begin() + 16));
    EXPECT_EQ(job->prompt.Messages.back().Text, "Write Data Completed.");
}

TEST_F(E2E, RadioInfoReadDecodesTheInformationArea)
{
    Start({"--delay", "20"});
    ASSERT_TRUE(job->runner->Job().StartRadioInfoRead());
    ASSERT_TRUE(job->Run());
    EXPECT_EQ(job->endedWith, std::optional<bool>(true));
    // A radio-information read sends 36 frames, of which 16 are block reads.
    EXPECT_EQ(job->sent.size(), 36u);
    EXPECT_EQ(job->listener.radioInfoShown, 1);
    const auto addresses = job->BlockAddresses('R');
    ASSERT_EQ(addresses.size(), 16u);
    // Blocks from 7936 to 8176 in steps of 16 cover the 256 bytes up to the end of memory.
    EXPECT_EQ(addresses.front(), 7936);
    EXPECT_EQ(addresses.back(), 8176);

    const RadioImage memory = sim->StopAndReadMemory();
    // Only the information area is compared, since nothing else was read.
    EXPECT_TRUE(std::equal(memory.begin() + 7936, memory.end(), job->runner->Job().Image().begin() + 7936));
    EmbeddedInfo expected;
    DecodeRadioInfo(memory, expected, job->codes);
    EXPECT_EQ(job->info.SerialNumber, expected.SerialNumber);
    EXPECT_EQ(job->info.AreaCode, expected.AreaCode);
    EXPECT_EQ(job->info.MaintainedReason, expected.MaintainedReason);
    EXPECT_EQ(job->info.Seller, expected.Seller);
}

TEST_F(E2E, SilentRadioGivesTwoProgrammeRequestsThePortSearchThenPromptA)
{
    Start({"--silent"});
    // The timeout interval is shortened so that the many unanswered requests below finish quickly.
    job->runner->Link().SetTimeoutInterval(30);  // nothing ever answers
    job->prompt.Answers = {PromptAnswer::Ok};
    const Document before = job->doc;
    ASSERT_TRUE(job->runner->Job().StartRead());
    ASSERT_TRUE(job->Run());
    EXPECT_EQ(job->endedWith, std::optional<bool>(false));
    // Two requests on the job's own opening, then three on each of the eight trials.
    EXPECT_EQ(job->CountSent(ProgrammeBytes()), 2 + 8 * 3);
    // One opening by the job itself, plus one for each of the eight trials of the port search.
    EXPECT_EQ(job->opened.size(), 1u + 8u);
    // The first message is the question before the read, answered Ok. The second is the connection
    // prompt.
    ASSERT_EQ(job->prompt.Messages.size(), 2u);
    EXPECT_EQ(job->prompt.Messages.back().Text, "Check Connection. Retry or Cancel?");
    EXPECT_EQ(job->prompt.Messages.back().Buttons, PromptButtons::OkCancel);
    // A failed read leaves the document's records as they were.
    EXPECT_TRUE(SerializeRecord(job->doc.Record) == SerializeRecord(before.Record));
}

TEST_F(E2E, RadioThatStopsAcknowledgingAfterIdentificationStillCompletesARead)
{
    Start({"--no-ack-after-ident"});
    // With a longer timeout and a 120000 limit on Run, the read still gets all 120 blocks after
    // acknowledgements stop.
    job->runner->Link().SetTimeoutInterval(150);
    job->prompt.Answers = {PromptAnswer::Ok};
    ASSERT_TRUE(job->runner->Job().StartRead());
    ASSERT_TRUE(job->Run(120000));
    EXPECT_EQ(job->endedWith, std::optional<bool>(true));
    EXPECT_EQ(job->BlockAddresses('R').size(), 120u);
    EXPECT_EQ(job->prompt.Messages.back().Text, "Read Data Completed.");
}

TEST_F(E2E, CorruptedBlockReplyEndsInPromptAAndOkRestartsFromTheFirstBlock)
{
    // The simulator corrupts its reply to the block at 128, the third block of a read.
    Start({"--corrupt-block", "128"});
    // The first Ok answers the question before the read. The second answers the connection prompt,
    // and Ok restarts the read.
    job->prompt.Answers = {PromptAnswer::Ok, PromptAnswer::Ok};
    ASSERT_TRUE(job->runner->Job().StartRead());
    ASSERT_TRUE(job->Run());
    EXPECT_EQ(job->endedWith, std::optional<bool>(true));
    EXPECT_EQ(job->prompt.Messages[1].Text, "Check Connection. Retry or Cancel?");
    // The retry sends no new programme requests, so the count stays at the 2 of a clean read.
    EXPECT_EQ(job->CountSent(ProgrammeBytes()), 2);
    const auto addresses = job->BlockAddresses('R');
    ASSERT_EQ(addresses.size(), 3u + 120u);
    // Three blocks are read before the failure (0, 64 and 128), then the whole read of 120 blocks
    // starts again from 0.
    EXPECT_EQ((std::vector<int>(addresses.begin(), addresses.begin() + 4)), (std::vector<int>{0, 64, 128, 0}));
    const RadioImage memory = sim->StopAndReadMemory();
    EXPECT_TRUE(std::equal(memory.begin(), memory.begin() + 7680, job->runner->Job().Image().begin()));
}

TEST_F(E2E, MissingInformationBlockIsAskedForAgainAfterRetry)
{
    // 8000 is 7936 + 4 × 16, the fifth block of the information area.
    Start({"--drop-block", "8000"});
    job->prompt.Answers = {PromptAnswer::Retry};
    ASSERT_TRUE(job->runner->Job().StartRadioInfoRead());
    ASSERT_TRUE(job->Run());
    EXPECT_EQ(job->endedWith, std::optional<bool>(true));
    // An information read asks no question first, so the first message is the Retry/Cancel prompt.
    EXPECT_EQ(job->prompt.Messages.at(0).Buttons, PromptButtons::RetryCancel);
    const auto addresses = job->BlockAddresses('R');
    EXPECT_EQ(std::count(addresses.begin(), addresses.end(), 8000), 2);
    // 16 blocks plus the one asked for again.
    EXPECT_EQ(addresses.size(), 17u);
}

TEST_F(E2E, GarbageBeforeAReplyCostsOneRepeat)
{
    Start({"--garbage-before", "1"});
    job->prompt.Answers = {PromptAnswer::Ok};
    ASSERT_TRUE(job->runner->Job().StartRead());
    ASSERT_TRUE(job->Run());
    EXPECT_EQ(job->endedWith, std::optional<bool>(true));
    // The extra bytes cost no new programme request, and all 120 blocks are still read.
    EXPECT_EQ(job->CountSent(ProgrammeBytes()), 2);
    EXPECT_EQ(job->BlockAddresses('R').size(), 120u);
}

TEST_F(E2E, RadioOfAnotherModelIsRefusedWithTheModelMessage)
{
    Start({"--model", "KT41"});
    job->prompt.Answers = {PromptAnswer::Ok};
    ASSERT_TRUE(job->runner->Job().StartRead());
    ASSERT_TRUE(job->Run());
    EXPECT_EQ(job->endedWith, std::optional<bool>(false));
    ASSERT_EQ(job->prompt.Messages.size(), 2u);
    EXPECT_EQ(job->prompt.Messages[1].Text, "Model type is wrong.\r\nPC:MV-8273\r\nRadio:KT41");
    // The job's last frame is the single byte "E", and no block is read after the model check.
    EXPECT_EQ(job->sent.back(), QByteArray("E"));
    EXPECT_EQ(job->BlockAddresses('R').size(), 0u);
}

TEST_F(E2E, RadioOfTheOtherBandIsReadButNotWritten)
{
    Start({"--band", "1"});
    job->prompt.Answers = {PromptAnswer::Ok};
    ASSERT_TRUE(job->runner->Job().StartWrite());
    ASSERT_TRUE(job->Run());
    // A write to a radio of band 1 is refused before any block is written.
    EXPECT_EQ(job->endedWith, std::optional<bool>(false));
    ASSERT_GE(job->prompt.Messages.size(), 2u);
    // rbegin()[1] is the second-to-last message: the band complaint, which comes before the
    // closing note.
    EXPECT_EQ(job->prompt.Messages.rbegin()[1].Text,
              "Frequency band type is wrong.\r\nPC:28.000000 - 29.700000 MHz\r\nRadio:24.715000 - 30.105000 MHz");
    EXPECT_EQ(job->prompt.Messages.back().Text, "The write did not complete: nothing was changed in the radio.");
    EXPECT_EQ(job->BlockAddresses('W').size(), 0u);

    job->prompt.Answers = {PromptAnswer::Ok};
    // endedWith is cleared so that the second run's outcome is seen on its own.
    job->endedWith.reset();
    ASSERT_TRUE(job->runner->Job().StartRead());
    ASSERT_TRUE(job->Run());
    EXPECT_EQ(job->endedWith, std::optional<bool>(true));
    // A read is allowed and takes the radio's band into the document.
    EXPECT_EQ(job->doc.BandText, Band1Text);
}

// The chosen port is silent; the search finds the radio on the next one, and the
// closing message names it, since the next job goes there too.
TEST_F(E2E, ASearchThatSettlesOnAnotherPortSaysSo)
{
    Start({});
    // The silent simulator needs a directory of its own, because each SimProcess links its port as
    // "radio" inside its directory.
    QTemporaryDir otherDir;
    SimProcess silent(otherDir.path(), std::nullopt, {"--silent"});
    ASSERT_TRUE(silent.Started());
    job->settings.PortName = silent.Path();
    // The search tries the silent port first, so only the second entry can answer.
    job->searchPorts = {silent.Path(), sim->Path()};
    job->prompt.Answers = {PromptAnswer::Ok};
    ASSERT_TRUE(job->runner->Job().StartRead());
    ASSERT_TRUE(job->Run());
    EXPECT_EQ(job->endedWith, std::optional<bool>(true));
    // The port that answered replaces the chosen one in the settings.
    EXPECT_EQ(job->settings.PortName, sim->Path());
    EXPECT_EQ(job->prompt.Messages.back().Text,
              "Read Data Completed.\r\nThe radio answered on " + sim->Path() + "; that port is now chosen.");
}

TEST_F(E2E, PortThatVanishesMidReadEndsWithThePromptAndTheDocumentUnchanged)
{
    Start({"--vanish-after", "20"});
    job->prompt.Answers = {PromptAnswer::Ok};
    job->doc.DocumentPath = "mine.dat";
    job->doc.IsUntitled = false;
    // A copy is taken before the read so the records can be compared after the port disappears.
    const Document before = job->doc;
    ASSERT_TRUE(job->runner->Job().StartRead());
    ASSERT_TRUE(job->Run());
    EXPECT_EQ(job->endedWith, std::optional<bool>(false));
    EXPECT_EQ(job->prompt.Messages.back().Text, "Check Connection. Retry or Cancel?");
    EXPECT_EQ(job->doc.DocumentPath, "mine.dat");
    EXPECT_FALSE(job->doc.IsUntitled);
    EXPECT_TRUE(SerializeRecord(job->doc.Record) == SerializeRecord(before.Record));
    // No document was handed over as read.
    EXPECT_EQ(job->listener.documentsRead, 0);
}

TEST_F(E2E, PortThatDoesNotOpenShowsTheMessage)
{
    // App() is called here directly, since this test does not call Start.
    App();
    LinkedJob lone(MissingPort());
    // StartRead fails at once when the port cannot be opened, before any job begins.
    EXPECT_FALSE(lone.runner->Job().StartRead());
    ASSERT_EQ(lone.prompt.Messages.size(), 1u);
    // The second line names the port and the system's reason.
    EXPECT_EQ(lone.prompt.Messages[0].Text,
              "Cannot Open Communication Port.\r\n" + MissingPort() + ": No such file or directory");
    EXPECT_EQ(lone.prompt.Messages[0].Icon, PromptIcon::Error);
    // The job stays idle, so another job can be started afterwards.
    EXPECT_EQ(lone.runner->Job().Kind(), JobKind::Idle);
}
