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

// The name is date, then hhmmss, then model, then band number, with '/' and space in the model
// turned into '_'. That is why "8/7 " gives "8_7__band1". Parsing accepts a "-N" suffix but
// rejects "-1", a missing band digit, another extension and a non-digit in the date.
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
    // Both the plain name and its "-2" form are taken, so the first free name is "-3". A free name
    // comes back unchanged.
    std::set<std::string> taken{"2026-12-13_150245_8273_band0.img", "2026-12-13_150245_8273_band0-2.img"};
    const auto isTaken = [&](const std::string& n) { return taken.count(n) > 0; };
    EXPECT_EQ(FreeBackupName("2026-12-13_150245_8273_band0.img", isTaken), "2026-12-13_150245_8273_band0-3.img");
    EXPECT_EQ(FreeBackupName("2026-12-13_150246_8273_band0.img", isTaken), "2026-12-13_150246_8273_band0.img");
}

TEST(BackupNames, PruningKeepsTheNewestByTimeAndSuffix)
{
    std::vector<std::string> names{"readme.txt"};
    // i runs from 0 to 51, so month 1+i/28 and day 1+i%28 give 1–28 January and 1–24 February.
    // With the two suffixed copies that makes 54 backups, "readme.txt" is ignored, and keeping 50
    // prunes 4. The oldest, 1 January, is the last name listed.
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
    // Suffixes compare as numbers: "-10" is newer than "-2", and both are newer than the plain
    // name of the same second.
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
    // Slots are 18 bytes from address 16, so channel 1 sits at 16 and channel 5 at 16+4*18 = 88.
    // Setting 0x11 in the present bitmap sets bits 0 and 4, one for each of those two channels.
    for (int ch : {1, 5}) std::copy(std::begin(slot), std::end(slot), image.begin() + 16 + (ch - 1) * 18);
    image[memmap::PresentBitmap.First] = 0x11;
    EXPECT_EQ(ChannelsInUse(image), 2);
}

TEST(TransferProgress, RateTimeLeftAndLines)
{
    // 960 bytes in 1.0 second gives 960 bytes per second. That leaves (7680-960)/960 = 7.0
    // seconds, and with nothing done yet there is no estimate at all.
    const TransferEstimate e = EstimateTransfer(960, 7680, 1.0);
    EXPECT_DOUBLE_EQ(e.BytesPerSecond, 960);
    ASSERT_TRUE(e.SecondsLeft);
    EXPECT_DOUBLE_EQ(*e.SecondsLeft, 7.0);
    EXPECT_FALSE(EstimateTransfer(0, 7680, 1.0).SecondsLeft);
    EXPECT_EQ(DurationText(7.0), "0:07");
    // Seconds round up, so 6.01 shows as 0:07, and a negative time shows as 0:00.
    EXPECT_EQ(DurationText(6.01), "0:07");
    EXPECT_EQ(DurationText(65), "1:05");
    EXPECT_EQ(DurationText(-1), "0:00");
    // 3840 of 7680 is 50%, which fills 5 of the 10 bar places. An empty estimate shows -:-- for
    // the time left.
    EXPECT_EQ(ProgressBarLine("read", 3840, 7680, e, 10), "read  50% [#####     ] 0:07 left");
    EXPECT_EQ(ProgressBarLine("write", 0, 7632, {}, 4), "write   0% [    ] -:-- left");
    // Percentages round down, so only the full count reaches 100.
    EXPECT_EQ(PercentOf(7631, 7632), 99);
    EXPECT_EQ(PercentOf(7632, 7632), 100);
}

TEST(TransferProgress, OneLineEveryTenth)
{
    int last = -1;
    std::vector<int> shown;
    // In steps of 16 up to 7632, each tenth is reported once, as soon as it is passed, and 0% is
    // never reported.
    for (int done = 0; done <= 7632; done += 16)
        if (const auto t = NextTenth(done, 7632, last)) shown.push_back(last = *t);
    EXPECT_EQ(shown, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
}

TEST(BackupNames, TheNewestOfThisRadioIsOfItsModelAndBand)
{
    const std::vector<std::string> names{"2026-12-13_150245_8273_band1.img", "2026-12-14_090000_KT41_band0.img",
                                         "2026-12-12_090000_8273_band0.img", "2026-12-13_150245_8273_band0-2.img",
                                         "2026-12-13_150245_8273_band0.img", "notes.img"};
    // Only this model and band count. A newer KT41 backup is ignored, and the "-2" copy beats the
    // plain name of the same second.
    EXPECT_EQ(NewestBackupOf(names, "8273", 0), std::optional<std::string>("2026-12-13_150245_8273_band0-2.img"));
    EXPECT_EQ(NewestBackupOf(names, "8273", 1), std::optional<std::string>("2026-12-13_150245_8273_band1.img"));
    EXPECT_EQ(NewestBackupOf(names, "KT41", 1), std::nullopt);
    EXPECT_EQ(NewestBackupOf(names, "8/7 ", 0), std::nullopt);
}

TEST(JobEndMessages, SayWhatTheRadioHoldsAndHowToRestoreIt)
{
    const RestoreAdvice command{std::string("/home/op/.local/share/mv8273/backups/2026-12-13_150245_8273_band0.img"),
                                "/dev/ttyUSB0", false};
    RestoreAdvice window = command;
    window.InWindow = true;
    const RestoreAdvice none{std::nullopt, "/dev/ttyUSB0", false};
    struct Case {
        JobKind Kind;
        JobOutcome Outcome;
        bool Wrote;
        RestoreAdvice Advice;
        std::string Text;
    };
    // A read that completes or fails gives no closing text. A write that changed nothing says so.
    // A partly written radio gets either the note that there is no backup, the command line to
    // restore it, or, with InWindow set, the menu path.
    const Case cases[] = {
        {JobKind::Read, JobOutcome::Completed, false, command, ""},
        {JobKind::Read, JobOutcome::Failed, false, command, ""},  // the connection prompt said it
        {JobKind::Read, JobOutcome::Cancelled, false, command,
         "The read was cancelled: nothing was changed in the radio."},
        {JobKind::RadioInfo, JobOutcome::Cancelled, false, command,
         "The read was cancelled: nothing was changed in the radio."},
        {JobKind::Write, JobOutcome::Failed, false, command,
         "The write did not complete: nothing was changed in the radio."},
        {JobKind::Write, JobOutcome::Failed, true, none,
         "The write did not complete, and the radio holds a partly written set-up: write again. There is no backup "
         "of this radio to restore."},
        {JobKind::Write, JobOutcome::Cancelled, true, command,
         "The write was cancelled, and the radio holds a partly written set-up: write again, or restore the backup "
         "taken from this radio, /home/op/.local/share/mv8273/backups/2026-12-13_150245_8273_band0.img, with:\n"
         "  mv8273-cli write --port /dev/ttyUSB0 "
         "/home/op/.local/share/mv8273/backups/2026-12-13_150245_8273_band0.img"},
        {JobKind::Write, JobOutcome::Failed, true, window,
         "The write did not complete, and the radio holds a partly written set-up: write again, or restore the "
         "backup taken from this radio, /home/op/.local/share/mv8273/backups/2026-12-13_150245_8273_band0.img: "
         "Program > Restore Backup opens with it selected."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JobEndMessage(c.Kind, c.Outcome, c.Wrote, c.Advice, 1), c.Text) << c.Text;
    // The Chinese text holds the same command.
    EXPECT_NE(JobEndMessage(JobKind::Write, JobOutcome::Cancelled, true, command, 2).find("--port /dev/ttyUSB0 /home"),
              std::string::npos);
    // A path the shell would split is quoted in the command, not in the sentence.
    const RestoreAdvice spaced{std::string("/tmp/my backups/it's.img"), "/dev/ttyUSB0", false};
    // The path is wrapped in single quotes, and its own quote is written as '\'' (close, escaped
    // quote, reopen).
    EXPECT_EQ(RestoreAdviceText(spaced, 1),
              "write again, or restore the backup taken from this radio, '/tmp/my backups/it'\\''s.img', with:\n"
              "  mv8273-cli write --port /dev/ttyUSB0 '/tmp/my backups/it'\\''s.img'");
}

namespace {

// An image holding group A channel 1 on 28.125 MHz, scanned, and a message line.
RadioImage WrittenImage()
{
    RadioImage image;
    FillImage(image);
    // An 18-byte slot. Changing its first byte from 0x28 to 0x29 reads back as 29.125000 instead
    // of 28.125000, and its last two bytes, at addresses 32 and 33, are 0xFF.
    const std::uint8_t slot[] = {0x28, 0x12, 0x50, 0x00, 0x00, 0x28, 0x12, 0x50, 0x00, 0x00,
                                 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF};
    std::copy(std::begin(slot), std::end(slot), image.begin() + 16);
    // Bit 0 of each bitmap marks channel 1 present and scanned.
    image[memmap::PresentBitmap.First] = 0x01;
    image[memmap::ScanBitmap.First] = 0x01;
    const std::string line = "HELLO";
    std::copy(line.begin(), line.end(), image.begin() + static_cast<std::ptrdiff_t>(memmap::MessageLine1.First));
    return image;
}

}  // namespace

// Every sent byte that reads back otherwise fails the check: by field where a
// field lives (and then not again by address), else by address.
TEST(WriteChecks, VerifyListsEveryDifferingByteByFieldOrAddress)
{
    const Latin1CodePage codes;
    const RadioImage written = WrittenImage();
    struct Case {
        const char* What;
        std::size_t Address;
        std::uint8_t Held;
        std::vector<std::string> Lines;  // after the heading
    };
    // Bytes with no field are reported in hexadecimal and decimal, as 0x0020 (32). Address 34
    // starts channel 2's slot, which is absent, so it is reported by address even though channel 1
    // at the same offset would be reported by field.
    const Case cases[] = {
        {"RX frequency", 16, 0x29, {"A 1 RX Frequency: written 28.125000, the radio holds 29.125000"}},
        {"reserved byte of a slot in use", 32, 0x00, {"address 0x0020 (32): written 0xFF, the radio holds 0x00"}},
        {"slot of an absent channel", 16 + 18, 0x28, {"address 0x0022 (34): written 0xFF, the radio holds 0x28"}},
        {"spare after the channels", memmap::SpareAfterChannels.First, 0x00,
         {"address 0x1960 (6496): written 0xFF, the radio holds 0x00"}},
        {"bit of no channel", memmap::PresentBitmap.First + 7, 0x10,
         {"address 0x1D07 (7431): written 0x00, the radio holds 0x10"}},
        {"byte no feature uses", 7551, 0x01, {"address 0x1D7F (7551): written 0xFF, the radio holds 0x01"}},
        {"message line", memmap::MessageLine1.First, 'J', {"Message Line 1: written HELLO, the radio holds JELLO"}},
        {"last sent byte", memmap::WriteRange.End() - 1, 0x00,
         {"address 0x1DDF (7647): written 0xFF, the radio holds 0x00"}},
    };
    for (const Case& c : cases) {
        RadioImage readBack = written;
        readBack[c.Address] = c.Held;
        const VerifyReport report = VerifyWrite(written, readBack, 0, codes);
        EXPECT_FALSE(report.Passed()) << c.What;
        std::string expected = "The write failed the check: the radio does not hold what was written (1 difference):";
        for (const std::string& line : c.Lines) expected += "\n" + line;
        EXPECT_EQ(VerifyMessage(report, 1), expected) << c.What;
    }
    // Bytes outside what a write sends are not the write's business.
    RadioImage readBack = written;
    readBack[0] = 0x00;
    readBack[memmap::WriteRange.End()] = 0x00;
    VerifyReport report = VerifyWrite(written, readBack, 0, codes);
    EXPECT_TRUE(report.Passed());
    EXPECT_EQ(VerifyMessage(report, 1), "Verified: the radio holds what was written.");

    // A channel gone from the radio: its fields by name, its present bit with them.
    readBack = written;
    // The cleared present bit and the changed frequency are both counted, but both come out as a
    // field change with "(none)" for the radio's side. Nothing is listed by address.
    readBack[memmap::PresentBitmap.First] = 0x00;
    readBack[16] = 0x29;
    report = VerifyWrite(written, readBack, 0, codes);
    EXPECT_EQ(report.DifferingBytes, 2u);
    EXPECT_TRUE(report.OtherBytes.empty());
    EXPECT_FALSE(report.Changes.empty());
    // The third argument closes the message after "To mend it: ".
    const std::string text = VerifyMessage(report, 1, "write again.");
    EXPECT_NE(text.find("A 1 RX Frequency: written 28.125000, the radio holds (none)"), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.rfind('\n') + 1), "To mend it: write again.");
    EXPECT_NE(VerifyMessage(report, 2).find("A 1 RX Frequency：写入 28.125000，对讲机中为 （无）"), std::string::npos);
}

TEST(WriteChecks, CompareListsTheRadiosValueThenTheDocuments)
{
    const Latin1CodePage codes;
    const RadioImage written = WrittenImage();
    RadioImage other = written;
    other[16] = 0x29;
    // Identical images give no changes.
    EXPECT_TRUE(CompareBeforeWrite(written, written, 0, codes).empty());
    const auto changes = CompareBeforeWrite(written, other, 0, codes);
    ASSERT_EQ(changes.size(), 1u);
    // The first image's value stands before the arrow and the second's after it.
    EXPECT_EQ(CompareLine(changes[0], 1), "A 1 RX Frequency: 28.125000 -> 29.125000");
    EXPECT_EQ(CompareLine(changes[0], 2), "A 1 RX Frequency：28.125000 -> 29.125000");
    // Zero gives the nothing-to-write sentence. One takes the singular and two the plural.
    EXPECT_EQ(CompareHeading(0, 1), "Nothing differs: the radio already holds this set-up. Nothing was written.");
    EXPECT_EQ(CompareHeading(1, 1), "1 difference between the radio and the document:");
    EXPECT_EQ(CompareHeading(2, 1), "2 differences between the radio and the document:");
}
