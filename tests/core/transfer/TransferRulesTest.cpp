// Backup names and their pruning, the progress figures, the closing messages and
// the checks of a write.

#include <gtest/gtest.h>

#include <set>

#include "core/radio/Codec.h"
#include "core/radio/CodePage.h"
#include "core/radio/MemoryMap.h"
#include "core/text/TransferTexts.h"
#include "core/transfer/Backups.h"
#include "core/radio/JobOutcome.h"
#include "core/transfer/Progress.h"
#include "core/transfer/WriteCheck.h"

using namespace mv;

TEST(BackupNames, NameTimeModelAndBandAndReadBack)
{
    const BackupTime t{2026, 12, 13, 15, 2, 45};
    EXPECT_EQ(BackupFileName(t, "8273", 0), "2026-12-13_150245_8273_band0.img");
    EXPECT_EQ(BackupFileName(t, "8/7 ", 1), "2026-12-13_150245_8_7__band1.img");
    const auto parsed = ParseBackupName("2026-12-13_150245_8273_band1-3.img");
    ASSERT_TRUE(parsed);
    EXPECT_TRUE(parsed->Time == t);
    EXPECT_EQ(parsed->Model, "8273");
    EXPECT_EQ(parsed->Band, 1);
    EXPECT_EQ(parsed->Suffix, 3);
    for (const char* other : {"notes.img", "2026-12-13_150245_8273_band0.dat", "2026-12-13_150245_8273_band.img",
                              "2026-12-13_150245_8273_band0-1.img", "2026-1x-13_150245_8273_band0.img"})
        EXPECT_FALSE(ParseBackupName(other)) << other;
}

TEST(BackupNames, AFreeNameNeverReplacesOne)
{
    std::set<std::string> taken{"2026-12-13_150245_8273_band0.img", "2026-12-13_150245_8273_band0-2.img"};
    const auto isTaken = [&](const std::string& n) { return taken.count(n) > 0; };
    EXPECT_EQ(FreeBackupName("2026-12-13_150245_8273_band0.img", isTaken), "2026-12-13_150245_8273_band0-3.img");
    EXPECT_EQ(FreeBackupName("2026-12-13_150246_8273_band0.img", isTaken), "2026-12-13_150246_8273_band0.img");
}

TEST(BackupNames, PruningKeepsTheNewestByTimeAndSuffix)
{
    std::vector<std::string> names{"readme.txt"};
    for (int i = 0; i < 52; ++i) {
        const BackupTime t{2026, 1 + i / 28, 1 + i % 28, 10, 0, 0};
        names.push_back(BackupFileName(t, "8273", 0));
    }
    names.push_back("2026-02-24_100000_8273_band0-10.img");  // newest: same second, a later suffix
    names.push_back("2026-02-24_100000_8273_band0-2.img");
    const auto pruned = BackupsToPrune(names, 50);
    ASSERT_EQ(pruned.size(), 4u);
    EXPECT_EQ(pruned.back(), "2026-01-01_100000_8273_band0.img");
    const auto newest = BackupsNewestFirst(names);
    EXPECT_EQ(newest.front(), "2026-02-24_100000_8273_band0-10.img");
    EXPECT_EQ(newest[1], "2026-02-24_100000_8273_band0-2.img");
    EXPECT_TRUE(BackupsToPrune({"a.img"}, 50).empty());
}

TEST(BackupNames, ChannelsInUseCountsThePresentChannels)
{
    RadioImage image;
    FillImage(image);
    EXPECT_EQ(ChannelsInUse(image), 0);
    const std::uint8_t slot[] = {0x28, 0x12, 0x50, 0x00, 0x00, 0x28, 0x12, 0x50, 0x00, 0x00};
    for (int ch : {1, 5}) std::copy(std::begin(slot), std::end(slot), image.begin() + 16 + (ch - 1) * 18);
    image[memmap::PresentBitmap.First] = 0x11;
    EXPECT_EQ(ChannelsInUse(image), 2);
}

TEST(TransferProgress, RateTimeLeftAndLines)
{
    const TransferEstimate e = EstimateTransfer(960, 7680, 1.0);
    EXPECT_DOUBLE_EQ(e.BytesPerSecond, 960);
    ASSERT_TRUE(e.SecondsLeft);
    EXPECT_DOUBLE_EQ(*e.SecondsLeft, 7.0);
    EXPECT_FALSE(EstimateTransfer(0, 7680, 1.0).SecondsLeft);
    EXPECT_EQ(DurationText(7.0), "0:07");
    EXPECT_EQ(DurationText(6.01), "0:07");
    EXPECT_EQ(DurationText(65), "1:05");
    EXPECT_EQ(DurationText(-1), "0:00");
    EXPECT_EQ(ProgressBarLine("read", 3840, 7680, e, 10), "read  50% [#####     ] 0:07 left");
    EXPECT_EQ(ProgressBarLine("write", 0, 7632, {}, 4), "write   0% [    ] -:-- left");
    EXPECT_EQ(PercentOf(7631, 7632), 99);
    EXPECT_EQ(PercentOf(7632, 7632), 100);
}

TEST(TransferProgress, OneLineEveryTenth)
{
    int last = -1;
    std::vector<int> shown;
    for (int done = 0; done <= 7632; done += 16)
        if (const auto t = NextTenth(done, 7632, last)) shown.push_back(last = *t);
    EXPECT_EQ(shown, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
}

TEST(JobEndMessages, SayWhatTheRadioHolds)
{
    const BackupTime t{2026, 12, 13, 15, 2, 45};
    struct Case {
        JobKind Kind;
        JobOutcome Outcome;
        bool Wrote;
        std::optional<BackupTime> Newest;
        std::string Text;
    };
    const Case cases[] = {
        {JobKind::Read, JobOutcome::Completed, false, t, ""},
        {JobKind::Read, JobOutcome::Failed, false, t, ""},  // the connection prompt said it
        {JobKind::Read, JobOutcome::Cancelled, false, t, "The read was cancelled: nothing was changed in the radio."},
        {JobKind::RadioInfo, JobOutcome::Cancelled, false, t,
         "The read was cancelled: nothing was changed in the radio."},
        {JobKind::Write, JobOutcome::Failed, false, t, "The write did not complete: nothing was changed in the radio."},
        {JobKind::Write, JobOutcome::Failed, true, std::nullopt,
         "The write did not complete, and the radio holds a partly written set-up: write again."},
        {JobKind::Write, JobOutcome::Cancelled, true, t,
         "The write was cancelled, and the radio holds a partly written set-up: write again, or restore the backup "
         "from 2026-12-13 15:02:45."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JobEndMessage(c.Kind, c.Outcome, c.Wrote, c.Newest, 1), c.Text) << c.Text;
    EXPECT_NE(JobEndMessage(JobKind::Write, JobOutcome::Cancelled, true, t, 2).find("2026-12-13 15:02:45"),
              std::string::npos);
}

TEST(WriteChecks, VerifyFailsOnAFieldAndOnlyListsBytesWithoutOne)
{
    const Latin1CodePage codes;
    RadioImage written;
    FillImage(written);
    const std::uint8_t slot[] = {0x28, 0x12, 0x50, 0x00, 0x00, 0x28, 0x12, 0x50, 0x00, 0x00};
    std::copy(std::begin(slot), std::end(slot), written.begin() + 16);
    written[memmap::PresentBitmap.First] = 0x01;

    RadioImage readBack = written;
    readBack[memmap::SpareAfterChannels.First] = 0x00;  // a radio may normalise spare bytes
    VerifyReport report = VerifyWrite(written, readBack, 0, codes);
    EXPECT_TRUE(report.Passed());
    EXPECT_EQ(report.HarmlessDifferences, std::vector<std::size_t>{memmap::SpareAfterChannels.First});
    EXPECT_EQ(VerifyMessage(report, 1), "Verified: the radio holds what was written.");

    readBack[16] = 0x29;
    report = VerifyWrite(written, readBack, 0, codes);
    EXPECT_FALSE(report.Passed());
    EXPECT_EQ(report.FirstDifference, std::optional<std::size_t>(16));
    const std::string text = VerifyMessage(report, 1);
    EXPECT_NE(text.find("the first at address 0x0010 (16)"), std::string::npos) << text;
    EXPECT_NE(text.find("\nA 1 RX Frequency: 28.125000 -> 29.125000"), std::string::npos) << text;

    EXPECT_TRUE(CompareBeforeWrite(written, written, 0, codes).empty());
    EXPECT_EQ(CompareBeforeWrite(written, readBack, 0, codes).size(), 1u);
    EXPECT_EQ(CompareHeading(0, 1), "Nothing differs: the radio already holds this set-up. Nothing was written.");
    EXPECT_EQ(CompareHeading(2, 1), "2 differences between the radio and the document:");
}
