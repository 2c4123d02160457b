/*
 * Checks that the channel codec turns an image's present bitmap and channel slots into per-group
 * records and back again. Decode runs DecodeDocument with a Latin-1 code page, and Encode runs
 * EncodeDocument over a FilledImage, so bytes the encoder leaves alone keep their filled value;
 * PutChannel builds test images by hand. The cases cover how channel numbers map onto records, how
 * a frequency is packed as BCD plus a signed fine offset in 10 Hz steps, what non-digit or
 * out-of-range input becomes, and that damaged records never write past their slot.
 */
#include <gtest/gtest.h>

#include "CodecTestSupport.h"
#include "core/radio/ChannelSlot.h"
#include "core/radio/CodePage.h"

namespace mv {
namespace {

using testing::Bytes;
using testing::FilledImage;
using testing::MakeChannel;

using ByteList = std::vector<std::uint8_t>;

const Latin1CodePage codePage;

// Every group starts with a count of zero, so a test encodes only the records it counts itself.
Document EmptyDocument()
{
    Document doc;
    doc.Record.ChannelCount.fill(0);
    return doc;
}

RadioImage Encode(const Document& doc)
{
    RadioImage image = FilledImage();
    EncodeDocument(doc, image, codePage);
    return image;
}

Document Decode(const RadioImage& image, int band = 0)
{
    Document doc;
    DecodeDocument(image, band, doc, codePage);
    return doc;
}

// Marks channel ch of group grp present with the given RX/TX slot bytes.
void PutChannel(RadioImage& image, int grp, int ch, ByteList slotBytes)
{
    // Bytes are copied from the slot's start, so a list shorter than the slot leaves the slot's
    // tail as it was.
    const std::size_t a = ChannelSlotAddress(grp, ch);
    for (std::size_t i = 0; i < slotBytes.size(); ++i) image[a + i] = slotBytes[i];
    const BitmapBit bit = ChannelBit(memmap::PresentBitmap, grp, ch);
    // OR-ing the mask keeps any other channel's present bit in the same byte.
    image[bit.Address] |= bit.Mask;
}

TEST(ChannelCodec, NoPresentBitsDecodeToEmptyGroups)
{
    // With no present bit set, every group's count is zero whatever the slot bytes hold.
    const Document doc = Decode(FilledImage());
    for (int grp = 0; grp < GroupCount; ++grp) EXPECT_EQ(doc.Record.ChannelCount[grp], 0);
}

TEST(ChannelCodec, ChannelsThreeAndSevenBecomeRecordsOneAndTwoAndEncodeBack)
{
    RadioImage image = FilledImage();
    PutChannel(image, 0, 3, {0x28, 0x01, 0x50, 0, 0, 0x28, 0x01, 0x50, 0, 0, 0x08, 0x00, 0, 0, 0, 0});
    PutChannel(image, 0, 7, {0x28, 0x14, 0x50, 0, 0, 0x28, 0x14, 0x60, 0, 0, 0x00, 0x05, 3, 0, 7, 0});
    const Document doc = Decode(image);
    // Present channels fill records 1, 2, … in channel order and keep the radio's number in ChNo,
    // so channels 3 and 7 land in records 1 and 2.
    ASSERT_EQ(doc.Record.ChannelCount[0], 2);
    EXPECT_EQ(doc.Record.Record(0, 1).ChNo, 3);
    EXPECT_EQ(doc.Record.Record(0, 2).ChNo, 7);
    EXPECT_EQ(doc.Record.Record(0, 1).Used, 1);
    EXPECT_EQ(doc.Record.Record(0, 2).RxFreq.Str(), "28145000");
    EXPECT_EQ(doc.Record.Record(0, 2).TxFreq.Str(), "28146000");
    EXPECT_EQ(doc.Record.Record(0, 1).Echo, 1);
    EXPECT_EQ(doc.Record.Record(0, 2).DecType, 1);
    EXPECT_EQ(doc.Record.Record(0, 2).EncType, 1);
    EXPECT_EQ(doc.Record.Record(0, 2).EncCtcss, 7);

    const RadioImage again = Encode(doc);
    // Channel ch of group 0 is bit ch - 1 of the first bitmap byte: 0x04 for channel 3 plus 0x40
    // for channel 7 gives 0x44.
    EXPECT_EQ(Bytes(again, memmap::PresentBitmap.First, 8), (ByteList{0x44, 0, 0, 0, 0, 0, 0, 0}));
    for (int ch = 1; ch <= ChannelsPerGroup; ++ch) {
        const std::size_t a = ChannelSlotAddress(0, ch);
        if (ch == 3 || ch == 7)
            EXPECT_TRUE(testing::SameBytes(image, again, a, a + slot::Size)) << "channel " << ch;
        else
            EXPECT_EQ(Bytes(again, a, slot::Size), ByteList(slot::Size, 0xFF)) << "channel " << ch;
    }
}

TEST(ChannelCodec, TheTenHertzDigitTravelsInTheFineOffsetWord)
{
    struct Case { const char* stored; ByteList bytes; const char* readBack; };
    // The three BCD bytes reach down to 100 Hz and the 10 Hz digit goes into the low fine byte:
    // "28305090" packs as 28 30 50 with fine 09 00. The 1 Hz digit is dropped, a seven-digit text
    // gets a leading zero, and the last two texts pack as FF FF FF with nothing to read back.
    const Case cases[] = {
        {"28305090", {0x28, 0x30, 0x50, 0x09, 0x00}, "28305090"},
        {"28578010", {0x28, 0x57, 0x80, 0x01, 0x00}, "28578010"},
        {"28305000", {0x28, 0x30, 0x50, 0x00, 0x00}, "28305000"},  // as every image written before
        {"28305099", {0x28, 0x30, 0x50, 0x09, 0x00}, "28305090"},  // 1 Hz is below what the radio holds
        {"8500070", {0x08, 0x50, 0x00, 0x07, 0x00}, "08500070"},
        {"FFFFFFFF", {0xFF, 0xFF, 0xFF, 0x00, 0x00}, nullptr},
        {"28.30509", {0xFF, 0xFF, 0xFF, 0x00, 0x00}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Document doc = EmptyDocument();
        doc.Record.ChannelCount[0] = 1;
        doc.Record.Record(0, 1) = MakeChannel(1, "28015000", c.stored);
        const RadioImage image = Encode(doc);
        EXPECT_EQ(Bytes(image, ChannelSlotAddress(0, 1) + slot::TxFreq, 5), c.bytes);
        if (c.readBack) {
            EXPECT_EQ(Decode(image).Record.Record(0, 1).TxFreq.Str(), c.readBack);
        }

        // The same text used as the receive frequency packs the same way into the slot's first
        // five bytes.
        doc.Record.Record(0, 1) = MakeChannel(1, c.stored, "28015000");
        const RadioImage rxImage = Encode(doc);
        EXPECT_EQ(Bytes(rxImage, ChannelSlotAddress(0, 1), 5), c.bytes);
        if (c.readBack) {
            EXPECT_EQ(Decode(rxImage).Record.Record(0, 1).RxFreq.Str(), c.readBack);
        }
    }
}

TEST(ChannelCodec, ARadioWithFineOffsetsWrittenBackUnchangedKeepsItsFrequencies)
{
    RadioImage image = FilledImage();
    // Offsets added, subtracted and past 100 Hz, as a radio may hold them.
    PutChannel(image, 0, 1, {0x28, 0x30, 0x50, 0x05, 0x00, 0x28, 0x30, 0x50, 0x05, 0x80, 0, 0});
    // Receive adds 0x0100 × 10 Hz = 2560 Hz to 29123400, giving 29125960; transmit subtracts 0x63
    // = 99 × 10 Hz = 990 Hz, giving 29122410.
    PutChannel(image, 0, 2, {0x29, 0x12, 0x34, 0x00, 0x01, 0x29, 0x12, 0x34, 0x63, 0x80, 0, 0});
    // Channel 60 is group 3's only present channel, so it decodes into record (3, 1), which the
    // loop checks.
    PutChannel(image, 3, 60, {0x28, 0x00, 0x00, 0x09, 0x00, 0xFF, 0xFF, 0xFF, 0x03, 0x00, 0, 0});
    const Document read = Decode(image);
    // Re-encoding keeps the frequencies but not always the radio's bytes: 28304950 is written as
    // BCD 28 30 49 plus 50 Hz, not as 28 30 50 minus 50 Hz.
    const RadioImage written = Encode(read);
    const Document again = Decode(written);
    const std::pair<int, int> channels[] = {{0, 1}, {0, 2}, {3, 1}};
    for (const auto& [g, p] : channels) {
        SCOPED_TRACE(p);
        EXPECT_EQ(again.Record.Record(g, p).RxFreq.Str(), read.Record.Record(g, p).RxFreq.Str());
        EXPECT_EQ(again.Record.Record(g, p).TxFreq.Str(), read.Record.Record(g, p).TxFreq.Str());
    }
    EXPECT_EQ(read.Record.Record(0, 1).TxFreq.Str(), "28304950");
    EXPECT_EQ(read.Record.Record(0, 2).RxFreq.Str(), "29125960");
    EXPECT_EQ(read.Record.Record(0, 2).TxFreq.Str(), "29122410");
    EXPECT_EQ(read.Record.Record(3, 1).RxFreq.Str(), "28000090");
    // Written as this tool writes: the BCD of the frequency, the 10 Hz digit added.
    EXPECT_EQ(Bytes(written, ChannelSlotAddress(0, 1), 10),
              (ByteList{0x28, 0x30, 0x50, 0x05, 0x00, 0x28, 0x30, 0x49, 0x05, 0x00}));
}

TEST(ChannelCodec, FineOffsetIsAddedOrSubtracted)
{
    // The 0x80 bit of the high byte is the sign and the rest is a magnitude in 10 Hz steps: 05 80
    // takes 50 Hz off 28305000, giving 28304950, and 00 01 adds 256 × 10 = 2560 Hz. The fine
    // members hold the magnitude, 50 for both signed cases.
    struct Case { std::uint8_t low, high; const char* rx; std::int16_t fine; };
    const Case cases[] = {
        {0x05, 0x00, "28305050", 50},
        {0x05, 0x80, "28304950", 50},
        {0x00, 0x00, "28305000", 0},
        {0x00, 0x01, "28307560", 2560},
    };
    for (const Case& c : cases) {
        RadioImage image = FilledImage();
        // Channel 5 is group 1's only present channel, so it is read back from record (1, 1).
        PutChannel(image, 1, 5, {0x28, 0x30, 0x50, c.low, c.high, 0x28, 0x30, 0x50, c.low, c.high, 0, 0});
        const ChannelRecord rec = Decode(image).Record.Record(1, 1);
        EXPECT_EQ(rec.RxFreq.Str(), c.rx);
        EXPECT_EQ(rec.TxFreq.Str(), c.rx);
        EXPECT_EQ(rec.RxFine, c.fine);
        EXPECT_EQ(rec.TxFine, c.fine);
    }
}

TEST(ChannelCodec, FineOffsetsBeyondTheMemberSaturateAndFrequenciesStayInEightDigits)
{
    RadioImage image = FilledImage();
    // 0x7FFF x 10 Hz added to 99.9999 MHz, and subtracted from 0.
    PutChannel(image, 0, 1, {0x99, 0x99, 0x99, 0xFF, 0x7F, 0x00, 0x00, 0x01, 0xFF, 0xFF});
    // Receive would pass 99999999 and transmit (100 Hz minus 327670 Hz) would go below zero; both
    // are clamped to the eight-digit range, while both fine members hold 0x7FFF = 32767.
    const ChannelRecord rec = Decode(image).Record.Record(0, 1);
    EXPECT_EQ(rec.RxFine, 32767);
    EXPECT_EQ(rec.TxFine, 32767);
    EXPECT_EQ(rec.RxFreq.Str(), "99999999");
    EXPECT_EQ(rec.TxFreq.Str(), "00000000");
}

TEST(ChannelCodec, FrequenciesBelowTenMegahertzKeepTheirEightDigitForm)
{
    RadioImage image = FilledImage();
    // 08 50 00 plus 50 Hz reads back with its leading zero, and an all-zero transmit reads as
    // 00000000.
    PutChannel(image, 0, 1, {0x08, 0x50, 0x00, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
    const ChannelRecord rec = Decode(image).Record.Record(0, 1);
    EXPECT_EQ(rec.RxFreq.Str(), "08500050");
    EXPECT_EQ(rec.TxFreq.Str(), "00000000");
}

TEST(ChannelCodec, NoFrequencyAndBlankFrequency)
{
    Document doc = EmptyDocument();
    doc.Record.ChannelCount[0] = 2;
    // Eight F means no frequency and packs as FF FF FF, while an empty text packs as 00 00 00.
    doc.Record.Record(0, 1) = MakeChannel(1, "FFFFFFFF", "");
    // A dot or a space makes the text non-decimal.
    doc.Record.Record(0, 2) = MakeChannel(2, "28.30500", "2830 500");
    const RadioImage image = Encode(doc);
    EXPECT_EQ(Bytes(image, ChannelSlotAddress(0, 1), 3), (ByteList{0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(Bytes(image, ChannelSlotAddress(0, 1) + slot::TxFreq, 3), (ByteList{0x00, 0x00, 0x00}));
    // Texts that are not decimal digits have no BCD form.
    EXPECT_EQ(Bytes(image, ChannelSlotAddress(0, 2), 3), (ByteList{0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(Bytes(image, ChannelSlotAddress(0, 2) + slot::TxFreq, 3), (ByteList{0xFF, 0xFF, 0xFF}));
}

TEST(ChannelCodec, ShortFrequencyTextIsPaddedOnTheLeft)
{
    Document doc = EmptyDocument();
    doc.Record.ChannelCount[0] = 1;
    // Missing digits count as leading zeros: "8500000" is 08500000 and "123400" is 00123400.
    doc.Record.Record(0, 1) = MakeChannel(1, "8500000", "123400");
    const RadioImage image = Encode(doc);
    EXPECT_EQ(Bytes(image, ChannelSlotAddress(0, 1), 3), (ByteList{0x08, 0x50, 0x00}));
    EXPECT_EQ(Bytes(image, ChannelSlotAddress(0, 1) + slot::TxFreq, 3), (ByteList{0x00, 0x12, 0x34}));
}

TEST(ChannelCodec, SlotWithoutReceiveDigitsIsDroppedAndItsRecordReused)
{
    RadioImage image = FilledImage();
    PutChannel(image, 0, 2, {0x28, 0x01, 0x50, 0, 0, 0x28, 0x01, 0x50, 0, 0});
    // 0x2A holds a nibble that is not a decimal digit, so channel 4 is dropped and record 2 goes
    // to channel 9.
    PutChannel(image, 0, 4, {0x2A, 0x01, 0x50, 0, 0, 0x28, 0x99, 0x90, 0, 0});
    PutChannel(image, 0, 9, {0x28, 0x09, 0x00, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0});
    const Document doc = Decode(image);
    ASSERT_EQ(doc.Record.ChannelCount[0], 2);
    EXPECT_EQ(doc.Record.Record(0, 1).ChNo, 2);
    EXPECT_EQ(doc.Record.Record(0, 2).ChNo, 9);
    EXPECT_EQ(doc.Record.Record(0, 2).RxFreq.Str(), "28090000");
    // Receive-only slot: eight "F", not the dropped channel's transmit frequency.
    EXPECT_EQ(doc.Record.Record(0, 2).TxFreq.Str(), "FFFFFFFF");
}

TEST(ChannelCodec, TransmitBytesThatAreNotDigitsReadAsNoFrequencyAndWriteBackBlank)
{
    RadioImage image = FilledImage();
    PutChannel(image, 3, 1, {0x28, 0x01, 0x50, 0, 0, 0x28, 0x0C, 0x50, 0, 0, 0, 0, 0, 0, 0, 0});
    Document doc;
    // The decode must replace this stale transmit frequency, since the slot's transmit bytes hold
    // the non-digit nibble C.
    doc.Record.Record(3, 1).TxFreq.Assign("28999000");  // left from an earlier document
    DecodeDocument(image, 0, doc, codePage);
    EXPECT_EQ(doc.Record.Record(3, 1).TxFreq.Str(), "FFFFFFFF");
    const RadioImage again = Encode(doc);
    EXPECT_EQ(Bytes(again, ChannelSlotAddress(3, 1) + slot::TxFreq, 3), (ByteList{0xFF, 0xFF, 0xFF}));
}

TEST(ChannelCodec, SameChannelNumberTwiceLaterRecordWinsScanIsOred)
{
    Document doc = EmptyDocument();
    doc.Record.ChannelCount[2] = 2;
    // Both records name channel 5: the slot takes the later record's frequencies, while its scan
    // bit is the OR of 1 and 0.
    doc.Record.Record(2, 1) = MakeChannel(5, "28015000", "28015000");
    doc.Record.Record(2, 1).Scan = 1;
    doc.Record.Record(2, 2) = MakeChannel(5, "29015000", "29025000");
    doc.Record.Record(2, 2).Scan = 0;
    const RadioImage image = Encode(doc);
    const std::size_t a = ChannelSlotAddress(2, 5);
    EXPECT_EQ(Bytes(image, a, 8), (ByteList{0x29, 0x01, 0x50, 0, 0, 0x29, 0x02, 0x50}));
    const BitmapBit scan = ChannelBit(memmap::ScanBitmap, 2, 5);
    EXPECT_EQ(image[scan.Address], scan.Mask);
    const BitmapBit present = ChannelBit(memmap::PresentBitmap, 2, 5);
    EXPECT_EQ(image[present.Address], present.Mask);
}

TEST(ChannelCodec, FlagsAndToneTypesUseTheirBitsOnly)
{
    Document doc = EmptyDocument();
    doc.Record.ChannelCount[0] = 1;
    ChannelRecord& r = doc.Record.Record(0, 1);
    r = MakeChannel(1, "28015000", "28015000");
    r.Busy = 1; r.Echo = 0; r.HiCut = 1; r.Plus10kHz = 0; r.NbAnl = 1; r.RogerBeep = 1;
    r.DecType = 2; r.EncType = 1; r.DecCtcss = 12; r.DecDcs = 104; r.EncCtcss = 37; r.EncDcs = 0;
    const RadioImage image = Encode(doc);
    const std::size_t a = ChannelSlotAddress(0, 1);
    // Busy, HiCut, NbAnl and RogerBeep give 0x02 | 0x10 | 0x40 | 0x80 = 0xD2; Echo and Plus10kHz
    // are 0 and leave 0x08 and 0x20 clear.
    EXPECT_EQ(image[a + slot::Flags], 0x02 | 0x10 | 0x40 | 0x80);
    // The tone byte holds the decode type in its low two bits and the encode type in the next two,
    // 2 | 1 << 2 = 0x06; the four tone codes follow, and the two reserved bytes stay 0xFF.
    EXPECT_EQ(Bytes(image, a + slot::ToneTypes, 5), (ByteList{0x06, 12, 104, 37, 0}));
    EXPECT_EQ(Bytes(image, a + slot::Reserved, 2), (ByteList{0xFF, 0xFF}));
}

TEST(ChannelCodec, EachFlagHasItsOwnBitBothWays)
{
    struct Row {
        const char* name;
        std::int16_t ChannelRecord::*member;
        std::uint8_t bit;
    };
    const Row rows[] = {{"Busy", &ChannelRecord::Busy, 0x02},           {"Echo", &ChannelRecord::Echo, 0x08},
                        {"HiCut", &ChannelRecord::HiCut, 0x10},         {"Plus10kHz", &ChannelRecord::Plus10kHz, 0x20},
                        {"NbAnl", &ChannelRecord::NbAnl, 0x40},         {"RogerBeep", &ChannelRecord::RogerBeep, 0x80}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Document doc = EmptyDocument();
        doc.Record.ChannelCount[0] = 1;
        ChannelRecord& r = doc.Record.Record(0, 1);
        r = MakeChannel(1, "28015000", "28015000");
        // Clearing every flag first leaves only the bit under test in the encoded byte, and the
        // decode must set that member and no other.
        for (const Row& other : rows) r.*other.member = 0;
        r.*row.member = 1;
        const RadioImage image = Encode(doc);
        EXPECT_EQ(image[ChannelSlotAddress(0, 1) + slot::Flags], row.bit);

        const Document back = Decode(image);
        ASSERT_EQ(back.Record.ChannelCount[0], 1);
        for (const Row& other : rows)
            EXPECT_EQ(back.Record.Record(0, 1).*other.member, &other == &row ? 1 : 0) << other.name;
    }
}

TEST(ChannelCodec, DamagedRecordsNeverWriteOutsideTheirPlace)
{
    Document doc = EmptyDocument();
    // Group 0 has three records, but their channel numbers 0, 61 and -1 are all outside 1 to 60;
    // group 1's count is negative; group 5's count runs far past its 60 records.
    doc.Record.ChannelCount = {3, -4, 0, 0, 0, 32767};
    doc.Record.Record(0, 1) = MakeChannel(0, "28015000", "28015000");
    doc.Record.Record(0, 2) = MakeChannel(61, "28015000", "28015000");
    doc.Record.Record(0, 3) = MakeChannel(-1, "28015000", "28015000");
    for (int p = 1; p <= ChannelsPerGroup; ++p) doc.Record.Record(5, p) = MakeChannel(p, "28015000", "");
    ChannelRecord& wild = doc.Record.Record(5, 60);
    wild.Scan = 2;  // only bit 0 counts: no scan bit, and none for channel 61
    // Each value is masked: Busy 3 and Echo -2 keep bit 0 only (0x02 set, 0x08 clear), each type
    // keeps two bits (7 & 3 and -1 & 3 both give 3, hence 0x0F), and each tone code keeps its low
    // byte (300 gives 0x2C, -1 gives 0xFF, 256 gives 0x00, 0x1234 gives 0x34).
    wild.Busy = 3; wild.Echo = -2; wild.DecType = 7; wild.EncType = -1;
    wild.DecCtcss = 300; wild.DecDcs = -1; wild.EncCtcss = 256; wild.EncDcs = 0x1234;
    const RadioImage image = Encode(doc);

    // Group 0 wrote nothing, group 5 wrote all 60 slots and nothing past them.
    EXPECT_EQ(Bytes(image, memmap::PresentBitmap.First, 8), ByteList(8, 0x00));
    // Each group has eight bitmap bytes, so group 5 starts at byte 40; seven 0xFF bytes and 0x0F
    // make exactly 60 bits.
    EXPECT_EQ(Bytes(image, memmap::PresentBitmap.First + 40, 8),
              (ByteList{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}));
    EXPECT_EQ(image[ChannelBit(memmap::ScanBitmap, 5, 60).Address], 0x00);
    const std::size_t a = ChannelSlotAddress(5, 60);
    EXPECT_EQ(image[a + slot::Flags], 0x02);
    EXPECT_EQ(image[a + slot::ToneTypes], 0x0F);
    EXPECT_EQ(Bytes(image, a + slot::DecCtcss, 4), (ByteList{0x2C, 0xFF, 0x00, 0x34}));
    EXPECT_EQ(Bytes(image, a + slot::Reserved, 2), (ByteList{0xFF, 0xFF}));
    EXPECT_EQ(Bytes(image, memmap::SpareAfterChannels.First, 4), ByteList(4, 0xFF));
}

TEST(ChannelCodec, HexPairIsTwoUpperCaseDigits)
{
    EXPECT_EQ(HexPair(0), "00");
    EXPECT_EQ(HexPair(0x0A), "0A");
    EXPECT_EQ(HexPair(0xFF), "FF");
    EXPECT_EQ(HexPair(0x5C), "5C");
    // Only the low byte is shown, so 0x1AB gives "AB".
    EXPECT_EQ(HexPair(0x1AB), "AB");
}

}  // namespace
}  // namespace mv
