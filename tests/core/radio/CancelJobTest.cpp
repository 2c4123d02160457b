// Stopping a read or write: the end request where the radio is in programming
// mode, the port closed and a message that says what the radio holds; and the
// backup a completed read leaves.

#include <gtest/gtest.h>

#include "LinkFakes.h"
#include "core/document/DataFileRecord.h"
#include "core/document/DocumentOps.h"
#include "core/radio/Codec.h"
#include "core/radio/MemoryMap.h"
#include "core/text/TransferTexts.h"

using namespace mv;
using namespace mv::test;

namespace {

// Backup store that records each Keep and NewestOf call in memory; setting fail makes Keep report
// "disk full", and newest is what every NewestOf call hands back.
class FakeBackups : public BackupStore {
public:
    // Fails with the error text and no path when fail is set; otherwise records the image, model
    // and band and returns one fixed path, which the completed-read test expects back from
    // BackupPath.
    std::optional<std::string> Keep(const RadioImage& image, const std::string& model, int band,
                                    std::string& error) override
    {
        if (fail) {
            error = "disk full";
            return std::nullopt;
        }
        kept.push_back({image, model, band});
        return "/backups/one.img";
    }
    std::optional<StoredBackup> NewestOf(const std::string& model, int band) override
    {
        // A lookup only carries model and band, so the recorded image is left empty.
        asked.push_back({{}, model, band});
        return newest;
    }

    struct Kept {
        RadioImage Image;
        std::string Model;
        int Band;
    };
    std::vector<Kept> kept;
    std::vector<Kept> asked;  // the radios whose newest backup was asked for
    std::optional<StoredBackup> newest;
    bool fail = false;
};

// Job bench whose unscripted questions are all accepted and whose job keeps and looks up backups
// in FakeBackups; the store is set in the constructor, before any test starts a job.
struct CancelBench : JobBench {
    CancelBench()
    {
        prompt.WhenUnscripted = test::FakePrompt::Unscripted::Accept;
        job.SetBackupStore(&backups);
    }
    FakeBackups backups;
};

TEST(CancelJob, ReadStoppedMidwayEndsTheProgrammingModeAndLeavesTheDocument)
{
    CancelBench b;
    const auto before = SerializeRecord(b.doc.Record);
    ASSERT_TRUE(b.job.StartRead());
    // Forty link events reach the middle of the read, so the job is still running when Cancel is
    // called.
    b.link.Pump(b.job, 40);
    ASSERT_TRUE(b.job.Running());
    b.job.Cancel();
    b.link.Pump(b.job);

    EXPECT_FALSE(b.job.Running());
    EXPECT_EQ(b.job.Outcome(), JobOutcome::Cancelled);
    EXPECT_EQ(b.listener.endedWith, std::optional<bool>(false));
    EXPECT_EQ(b.SentBytes().back(), EndRequestFrame());
    // Exactly one end request, and it is the last frame: cancelling neither repeats it nor sends
    // anything after it.
    EXPECT_EQ(b.Count(EndRequestFrame()), 1);
    EXPECT_EQ(b.radio.EndRequests, 1);
    EXPECT_FALSE(b.link.IsPortOpen());
    EXPECT_EQ(b.prompt.Messages.back().Text, texts::MsgReadCancelled.In(1));
    // A cancelled read leaves the open document's serialized record byte for byte as it was before
    // the start, and keeps no backup.
    EXPECT_TRUE(SerializeRecord(b.doc.Record) == before);
    EXPECT_TRUE(b.backups.kept.empty());
}

// The outcome message of a stopped write, by whether a block went out and a backup exists.
TEST(CancelJob, WriteStoppedSaysWhatTheRadioHolds)
{
    struct Case {
        int eventsBeforeCancel;
        std::optional<StoredBackup> newest;
        std::string message;
    };
    const StoredBackup t{"/backups/2026-12-13_150245_8273_band0.img", {2026, 12, 13, 15, 2, 45}};
    const Case cases[] = {
        {1, t, texts::MsgWriteCancelledUnchanged.In(1)},
        {60, t,
         "The write was cancelled, and the radio holds a partly written set-up: write again, or restore the "
         "backup taken from this radio, /backups/2026-12-13_150245_8273_band0.img, with:\n"
         "  mv8273-cli write --port /dev/ttyUSB0 /backups/2026-12-13_150245_8273_band0.img"},
        {60, std::nullopt,
         "The write was cancelled, and the radio holds a partly written set-up: write again. There is no backup of "
         "this radio to restore."},
    };
    // One event in, no block has gone out, so the radio is unchanged; sixty events in, blocks were
    // written, and the message names the newest backup when NewestOf returns one and says there is
    // none otherwise.
    for (const Case& c : cases) {
        CancelBench b;
        b.backups.newest = c.newest;
        ASSERT_TRUE(b.job.StartWrite());
        b.link.Pump(b.job, c.eventsBeforeCancel);
        b.job.Cancel();
        b.link.Pump(b.job);
        EXPECT_FALSE(b.job.Running());
        EXPECT_EQ(b.job.Outcome(), JobOutcome::Cancelled);
        EXPECT_EQ(b.SentBytes().back(), EndRequestFrame()) << c.eventsBeforeCancel;
        EXPECT_EQ(b.prompt.Messages.back().Text, c.message) << c.eventsBeforeCancel;
        EXPECT_EQ(b.prompt.Messages.back().Icon, PromptIcon::Warning);
        // The advised backup is the newest backup's path only for a partly written radio that has
        // one; the case {1, t} expects an empty string although a backup exists.
        EXPECT_EQ(b.job.AdvisedBackup(), c.eventsBeforeCancel > 1 && c.newest ? c.newest->Path : std::string());
    }
}

TEST(CancelJob, SilentRadioEndsAfterTheProgrammeRequestWithoutAnEndRequest)
{
    CancelBench b;
    b.radio.Silent = true;
    ASSERT_TRUE(b.job.StartRead());
    // Cancel comes before any event is pumped, so the programme request is the only frame ever
    // sent.
    b.job.Cancel();
    b.link.Pump(b.job);
    EXPECT_FALSE(b.job.Running());
    EXPECT_EQ(b.SentBytes(), std::vector<Frame>{ProgrammeRequest()});
    EXPECT_EQ(b.job.Outcome(), JobOutcome::Cancelled);
    EXPECT_FALSE(b.link.IsPortOpen());
}

TEST(CancelJob, FailedWriteAfterBlocksNamesTheBackup)
{
    CancelBench b;
    b.backups.newest = StoredBackup{"/backups/2026-01-02_030405_8273_band0.img", {2026, 1, 2, 3, 4, 5}};
    // With restore in the window on, the message points to Program > Restore Backup instead of the
    // command line shown in the cancelled-write cases.
    b.job.SetRestoreInWindow(true);
    ASSERT_TRUE(b.job.StartWrite());
    b.link.Pump(b.job, 30);
    b.radio.Silent = true;          // the radio goes away
    b.prompt.Answers = {PromptAnswer::Cancel};  // "Check Connection. Retry or Cancel?"
    b.link.Pump(b.job);
    // Answering Cancel to the connection question gives a Failed outcome, not Cancelled.
    EXPECT_EQ(b.job.Outcome(), JobOutcome::Failed);
    EXPECT_EQ(b.prompt.Messages.back().Text,
              "The write did not complete, and the radio holds a partly written set-up: write again, or restore the "
              "backup taken from this radio, /backups/2026-01-02_030405_8273_band0.img: Program > Restore Backup "
              "opens with it selected.");
    // The backup of the radio that identified itself: its model and band.
    ASSERT_FALSE(b.backups.asked.empty());
    // The lookup uses the model code and band index from the radio's identification.
    EXPECT_EQ(b.backups.asked.back().Model, b.job.Identity().RadioModelCode);
    EXPECT_EQ(b.backups.asked.back().Band, b.job.Identity().RadioBandIndex);
}

TEST(CancelJob, CompletedReadKeepsABackupOfTheWholeImage)
{
    CancelBench b;
    // With the pattern i % 251, blocks 64 bytes apart hold different bytes, so a block stored at a
    // wrong address would break the image comparison.
    for (std::size_t i = 0; i < 7680; ++i) b.radio.Memory[i] = static_cast<std::uint8_t>(i % 251);
    ASSERT_TRUE(b.job.StartRead());
    b.link.Pump(b.job);
    ASSERT_EQ(b.job.Outcome(), JobOutcome::Completed);
    ASSERT_EQ(b.backups.kept.size(), 1u);
    EXPECT_TRUE(b.backups.kept[0].Image == b.job.Image());
    EXPECT_EQ(b.backups.kept[0].Model, "8273");
    EXPECT_EQ(b.backups.kept[0].Band, 0);
    // The path the store returned becomes the job's BackupPath, and both progress counters end at
    // the 7680 bytes read.
    EXPECT_EQ(b.job.BackupPath(), "/backups/one.img");
    EXPECT_EQ(b.job.BytesDone(), 7680);
    EXPECT_EQ(b.job.BytesTotal(), 7680);
}

TEST(CancelJob, ABackupThatCannotBeStoredIsReportedAndTheReadStillCompletes)
{
    CancelBench b;
    // A failing store does not fail the read: its error is shown with the store's text and the
    // completed message still follows.
    b.backups.fail = true;
    ASSERT_TRUE(b.job.StartRead());
    b.link.Pump(b.job);
    EXPECT_EQ(b.job.Outcome(), JobOutcome::Completed);
    EXPECT_TRUE(b.prompt.AskedText("The radio's memory could not be backed up: disk full"));
    EXPECT_TRUE(b.prompt.AskedText("Read Data Completed."));
}

TEST(CancelJob, LookOnlyReadLeavesTheDocumentAndSaysNothing)
{
    CancelBench b;
    const auto before = SerializeRecord(b.doc.Record);
    // With the question, the document update and the completed message all off, the read shows no
    // prompt and leaves the document unchanged, yet sends the same 244 frames.
    JobOptions look;
    look.Ask = false;
    look.IntoDocument = false;
    look.CompletedMessage = false;
    ASSERT_TRUE(b.job.StartRead(look));
    b.link.Pump(b.job);
    EXPECT_EQ(b.job.Outcome(), JobOutcome::Completed);
    EXPECT_EQ(b.link.sent.size(), 244u);  // the frames of any read
    EXPECT_TRUE(b.prompt.Messages.empty());
    EXPECT_TRUE(SerializeRecord(b.doc.Record) == before);
}

}  // namespace

namespace {

// A restore is checked against the set-up the image holds, whatever document is open.
TEST(RestoreJob, TheImagesOwnBandDecidesTheIdentificationCheck)
{
    // Each band is tried with the document set to the other band, so only the image's own band can
    // make the identification match the fake radio.
    for (const int imageBand : {0, 1}) {
        CancelBench b;
        b.doc.BandText = imageBand == 0 ? BandTextFromIndex(1) : BandTextFromIndex(0);  // the other band
        RadioImage image;
        FillImage(image);
        const Frame ident = b.radio.IdentReply();
        // The image carries the radio's identification reply at IdentCopyAddress, after which its
        // band byte is overwritten with the band under test.
        std::copy(ident.begin(), ident.end(), image.begin() + IdentCopyAddress);
        image[memmap::IdentBandIndex] = static_cast<std::uint8_t>(imageBand);
        ASSERT_TRUE(b.job.StartImageWrite(image));
        b.link.Pump(b.job);
        // Whether the frame for the block at 16 went out shows whether the write began; a
        // mismatched band ends the job as Failed without it.
        const bool wrote = b.Count(BlockWriteFrame(16, 16, image)) == 1;
        EXPECT_EQ(wrote, imageBand == b.radio.Band) << "image band " << imageBand;
        EXPECT_EQ(b.job.Outcome(), imageBand == b.radio.Band ? JobOutcome::Completed : JobOutcome::Failed);
    }
}

}  // namespace
