// Round trips between document and image, on seeded random data.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "CodecTestSupport.h"
#include "core/radio/ChannelSlot.h"
#include "core/radio/CodePage.h"
#include "core/radio/FeatureBlock.h"
#include "core/radio/Identification.h"

namespace mv {
namespace {

using testing::FilledImage;

// One code page shared by every encode and decode in this file.
const Latin1CodePage latin1;

// A seeded wrapper over std::mt19937, so each seed gives the same document or image on every run.
class Random {
public:
    explicit Random(unsigned seed) : engine_(seed) {}
    // Both bounds are inclusive: Int(0, 1) yields 0 or 1.
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine_); }
    // Int(0, 99) has 100 outcomes, so Chance(10) is true for ten of them.
    bool Chance(int percent) { return Int(0, 99) < percent; }
    std::uint8_t Byte() { return static_cast<std::uint8_t>(Int(0, 255)); }
    std::string Digits(int n)
    {
        std::string s;
        for (int i = 0; i < n; ++i) s.push_back(static_cast<char>('0' + Int(0, 9)));
        return s;
    }
    // Two decimal digits packed one per nibble, e.g. 4 and 7 give 0x47; no nibble exceeds 9.
    std::uint8_t Bcd() { return static_cast<std::uint8_t>(Int(0, 9) << 4 | Int(0, 9)); }
    template <class T>
    void Shuffle(T& v) { std::shuffle(v.begin(), v.end(), engine_); }

private:
    std::mt19937 engine_;
};

// A document as the editors leave it, with channels in every group.
Document RandomDocument(Random& rnd)
{
    Document doc;
    for (int grp = 0; grp < GroupCount; ++grp) {
        // Channel numbers 1..60 are shuffled and the first count of them used, so a group holds
        // distinct channel numbers in no particular order.
        std::vector<int> channels(ChannelsPerGroup);
        std::iota(channels.begin(), channels.end(), 1);
        rnd.Shuffle(channels);
        // At least one channel per group, at most all 60.
        const int count = rnd.Int(1, ChannelsPerGroup);
        doc.Record.ChannelCount[grp] = static_cast<std::int16_t>(count);
        for (int p = 1; p <= count; ++p) {
            ChannelRecord& r = doc.Record.Record(grp, p);
            r = testing::MakeChannel(channels[p - 1], "", "");
            r.RxFreq.Assign(rnd.Digits(8));
            // About one transmit frequency in ten is the all-F text, which SentFrequency expects
            // back unchanged.
            r.TxFreq.Assign(rnd.Chance(10) ? std::string("FFFFFFFF") : rnd.Digits(8));
            for (std::int16_t* s : {&r.Scan, &r.Busy, &r.Echo, &r.HiCut, &r.Plus10kHz, &r.NbAnl, &r.RogerBeep})
                *s = static_cast<std::int16_t>(rnd.Int(0, 1));
            r.RxFine = static_cast<std::int16_t>(rnd.Int(0, 500));
            r.TxFine = static_cast<std::int16_t>(rnd.Int(0, 500));
            r.DecType = static_cast<std::int16_t>(rnd.Int(0, 2));
            r.EncType = static_cast<std::int16_t>(rnd.Int(0, 2));
            r.DecCtcss = static_cast<std::int16_t>(rnd.Int(0, 37));
            r.DecDcs = static_cast<std::int16_t>(rnd.Int(0, 104));
            r.EncCtcss = static_cast<std::int16_t>(rnd.Int(0, 255));
            r.EncDcs = static_cast<std::int16_t>(rnd.Int(0, 255));
        }
    }
    // Each feature position is filled within what its encoding carries: a full byte, 0..63,
    // 0..0x7FFF for a pair, or 0/1 for each bit that names an element.
    for (const feature::Position& p : feature::Table) {
        auto& f = doc.Record.OptFeatures;
        switch (p.Encoding) {
        case feature::Kind::Byte: f[p.Element] = static_cast<std::int16_t>(rnd.Int(0, 255)); break;
        case feature::Kind::Byte63: f[p.Element] = static_cast<std::int16_t>(rnd.Int(0, 63)); break;
        case feature::Kind::Pair: f[p.Element] = static_cast<std::int16_t>(rnd.Int(0, 0x7FFF)); break;
        case feature::Kind::Bits:
            for (int e : p.BitElements)
                if (e != feature::NoElement) f[e] = static_cast<std::int16_t>(rnd.Int(0, 1));
            break;
        }
    }
    // Element 19 has no place in the image, so it is set to 1 here and in the decoded document to
    // let the whole array compare equal.
    doc.Record.OptFeatures[19] = 1;
    // Each message line gets 0..32 printable ASCII characters, ended by a NUL when shorter than
    // 32.
    for (auto& line : doc.Record.EmbeddedMessage) {
        std::string text;
        const int n = rnd.Int(0, 32);
        for (int i = 0; i < n; ++i) text.push_back(static_cast<char>(rnd.Int('!', '~')));
        if (n < 32) text.push_back('\0');
        line.Assign(text);
    }
    return doc;
}

const ChannelRecord* FindChannel(const DataFileRecord& r, int grp, int chNo)
{
    // Positions run 1..ChannelCount; null when the channel number is not in the group.
    for (int p = 1; p <= r.ChannelCount[grp]; ++p)
        if (r.Record(grp, p).ChNo == chNo) return &r.Record(grp, p);
    return nullptr;
}

// What the radio keeps of a frequency: everything but the 1 Hz digit.
std::string SentFrequency(const FixedText<8>& f)
{
    const std::string s = f.Str();
    // e.g. "27185125" comes back as "27185120"; the all-F text is kept as it is.
    return s == "FFFFFFFF" ? s : s.substr(0, 7) + "0";
}

// The fine offset the radio reports for it: the 10 Hz digit, in hertz.
std::int16_t SentFine(const FixedText<8>& f)
{
    const std::string s = f.Str();
    // Index 6 is the seventh digit: "27185125" gives 2 * 10 = 20; the all-F text gives 0.
    return static_cast<std::int16_t>(s == "FFFFFFFF" ? 0 : (s[6] - '0') * 10);
}

TEST(RoundTrip, DecodeOfEncodeKeepsEveryMemberTheImageCarries)
{
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        Random rnd(seed);
        const Document doc = RandomDocument(rnd);
        RadioImage image = FilledImage();
        RadioIdentity identity;
        Document scratch;
        // The identification stored here is what the model, band and limit checks at the end
        // compare against.
        StoreIdentification(testing::IdentReply(1), identity, scratch, image);
        EncodeDocument(doc, image, latin1);

        Document back;
        // Set before decoding, since element 19 is not read from the image.
        back.Record.OptFeatures[19] = 1;
        DecodeDocument(image, identity.RadioBandIndex, back, latin1);

        for (int grp = 0; grp < GroupCount; ++grp) {
            ASSERT_EQ(back.Record.ChannelCount[grp], doc.Record.ChannelCount[grp]);
            // Decoded records must come in rising channel order, whatever order the source
            // document used.
            int lastChNo = 0;
            for (int p = 1; p <= back.Record.ChannelCount[grp]; ++p) {
                const ChannelRecord& b = back.Record.Record(grp, p);
                EXPECT_GT(b.ChNo, lastChNo) << "records come in channel order";
                lastChNo = b.ChNo;
                // Records are matched by channel number, since their positions within the group
                // may differ.
                const ChannelRecord* d = FindChannel(doc.Record, grp, b.ChNo);
                ASSERT_NE(d, nullptr);
                EXPECT_EQ(b.Used, 1);
                // Frequencies lose their last digit and the fines come from the seventh digit, so
                // comparisons go through SentFrequency and SentFine rather than the source
                // members.
                EXPECT_EQ(b.RxFreq.Str(), SentFrequency(d->RxFreq));
                EXPECT_EQ(b.TxFreq.Str(), SentFrequency(d->TxFreq));
                EXPECT_EQ(b.RxFine, SentFine(d->RxFreq));
                EXPECT_EQ(b.TxFine, SentFine(d->TxFreq));
                EXPECT_EQ(std::tie(b.Scan, b.Busy, b.Echo, b.HiCut, b.Plus10kHz, b.NbAnl, b.RogerBeep),
                          std::tie(d->Scan, d->Busy, d->Echo, d->HiCut, d->Plus10kHz, d->NbAnl, d->RogerBeep));
                EXPECT_EQ(std::tie(b.DecType, b.EncType, b.DecCtcss, b.DecDcs, b.EncCtcss, b.EncDcs),
                          std::tie(d->DecType, d->EncType, d->DecCtcss, d->DecDcs, d->EncCtcss, d->EncDcs));
            }
        }
        EXPECT_EQ(back.Record.OptFeatures, doc.Record.OptFeatures);
        EXPECT_EQ(back.Record.EmbeddedMessage, doc.Record.EmbeddedMessage);
        EXPECT_EQ(CutText(back.Record.ModelInfo.RadioModel.Str()), "8273");
        EXPECT_EQ(back.Record.ModelInfo.ModelType, 248);
        EXPECT_EQ(back.Record.ModelInfo.BandIndex, 1);
        EXPECT_EQ(back.BandText, Band1Text);
        // The limits follow band 1 of the stored identification.
        EXPECT_DOUBLE_EQ(back.BandLowerLimit, 24.715);
        EXPECT_DOUBLE_EQ(back.BandUpperLimit, 30.105);
    }
}

// An image as this tool writes it, with every byte the codec owns random within
// what the codec can carry; bytes it does not own are random too.
RadioImage RandomImage(Random& rnd)
{
    RadioImage image{};
    // Every byte starts random; the steps below then set each byte in the write range to something
    // the codec can reproduce.
    for (auto& b : image) b = rnd.Byte();
    // Empty slots and the spare area after them are 0xFF, and both bitmaps start with every bit
    // clear.
    for (std::size_t a = memmap::ChannelArea.First; a < memmap::SpareAfterChannels.End(); ++a) image[a] = 0xFF;
    std::fill_n(image.begin() + memmap::Bitmaps.First, memmap::Bitmaps.Size, 0x00);
    for (int grp = 0; grp < GroupCount; ++grp)
        for (int ch = 1; ch <= ChannelsPerGroup; ++ch) {
            // About 40% of slots hold a channel.
            if (!rnd.Chance(40)) continue;
            const std::size_t a = ChannelSlotAddress(grp, ch);
            for (std::size_t i = 0; i < 3; ++i) image[a + slot::RxFreq + i] = rnd.Bcd();
            const bool noTx = rnd.Chance(10);
            for (std::size_t i = 0; i < 3; ++i) image[a + slot::TxFreq + i] = noTx ? 0xFF : rnd.Bcd();
            // The 10 Hz digit of the frequency, added.
            image[a + slot::RxFine] = static_cast<std::uint8_t>(rnd.Int(0, 9));
            image[a + slot::TxFine] = noTx ? 0 : static_cast<std::uint8_t>(rnd.Int(0, 9));
            // The second byte of each fine field is zero.
            image[a + slot::RxFine + 1] = image[a + slot::TxFine + 1] = 0;
            // 0xFA clears bits 0 and 2 of the flags byte; ToneTypes keeps only its low four bits.
            image[a + slot::Flags] = rnd.Byte() & 0xFA;
            image[a + slot::ToneTypes] = rnd.Byte() & 0x0F;
            for (std::size_t i = slot::DecCtcss; i <= slot::EncDcs; ++i) image[a + i] = rnd.Byte();
            const BitmapBit present = ChannelBit(memmap::PresentBitmap, grp, ch);
            image[present.Address] |= present.Mask;
            // The scan bit reuses the present bit's mask, as ChannelBit gives both bitmaps the
            // same layout from different base addresses.
            if (rnd.Chance(50)) image[ChannelBit(memmap::ScanBitmap, grp, ch).Address] |= present.Mask;
        }
    for (const feature::Position& p : feature::Table) {
        // Capped bytes take 0..63, the first byte of a pair loses bit 7, and bits with no element
        // are cleared.
        if (p.Encoding == feature::Kind::Byte63) image[p.Address] = static_cast<std::uint8_t>(rnd.Int(0, 63));
        if (p.Encoding == feature::Kind::Pair) image[p.Address] &= 0x7F;
        if (p.Encoding == feature::Kind::Bits) {
            std::uint8_t mask = 0;
            for (int bit = 0; bit < 8; ++bit)
                if (p.BitElements[bit] != feature::NoElement) mask |= static_cast<std::uint8_t>(1 << bit);
            image[p.Address] &= mask;
        }
    }
    // The unused feature byte and the spare bytes after the features and after the identification
    // copy are 0xFF.
    image[feature::UnusedAddress] = 0xFF;
    for (std::size_t a = memmap::SpareAfterFeatures.First; a < memmap::SpareAfterFeatures.End(); ++a) image[a] = 0xFF;
    for (std::size_t a = memmap::SpareAfterIdent.First; a < memmap::SpareAfterIdent.End(); ++a) image[a] = 0xFF;
    // Message lines hold 0..32 characters from 0x21..0xFE, padded with 0xFF.
    for (const memmap::Area& line : memmap::MessageLines) {
        const int n = rnd.Int(0, 32);
        for (std::size_t i = 0; i < line.Size; ++i)
            image[line.First + i] = static_cast<int>(i) < n ? static_cast<std::uint8_t>(rnd.Int(0x21, 0xFE)) : 0xFF;
    }
    return image;
}

TEST(RoundTrip, EncodeOfDecodeReproducesEveryByteTheCodecOwns)
{
    for (unsigned seed = 100; seed < 130; ++seed) {
        SCOPED_TRACE(seed);
        Random rnd(seed);
        const RadioImage original = RandomImage(rnd);
        Document doc;
        // The band index comes from the image's own identification copy.
        DecodeDocument(original, original[memmap::IdentBandIndex], doc, latin1);

        // As a write job does: fill, the radio's own identification, encode.
        RadioImage written = FilledImage();
        RadioIdentity identity;
        // The identification is taken from the original image's copy, as a write job would take it
        // from the radio.
        StoreIdentification(std::string(original.begin() + memmap::IdentCopy.First,
                                        original.begin() + memmap::IdentCopy.End()),
                            identity, doc, written);
        EncodeDocument(doc, written, latin1);
        // Only the write range must match; the bytes outside it come from FilledImage and the
        // stored identification.
        EXPECT_TRUE(testing::SameBytes(original, written, memmap::WriteRange.First, memmap::WriteRange.End()));
    }
}

// Any image at all decodes to a document the editors can hold, and one pass
// through the codec brings it to a form that then stays put.
TEST(RoundTrip, AnyImageDecodesToAValidDocumentAndSettlesAfterOnePass)
{
    for (unsigned seed = 1000; seed < 1040; ++seed) {
        SCOPED_TRACE(seed);
        Random rnd(seed);
        RadioImage image{};
        // Mostly random, with more present bits and BCD than chance would give.
        for (auto& b : image) b = rnd.Chance(30) ? rnd.Bcd() : rnd.Byte();
        // Every fourth seed uses an all-0xFF image instead.
        if (seed % 4 == 0) image.fill(0xFF);
        Document doc;
        // The band index is drawn from -5..300, so values outside any band are exercised.
        DecodeDocument(image, rnd.Int(-5, 300), doc, latin1);

        for (int grp = 0; grp < GroupCount; ++grp) {
            const int count = doc.Record.ChannelCount[grp];
            ASSERT_GE(count, 0);
            ASSERT_LE(count, ChannelsPerGroup);
            for (int p = 1; p <= count; ++p) {
                const ChannelRecord& r = doc.Record.Record(grp, p);
                EXPECT_TRUE(IsChannelPosition(grp, r.ChNo));
                EXPECT_TRUE(IsDecimalDigits(r.RxFreq.Str())) << r.RxFreq.Str();
                EXPECT_TRUE(IsDecimalDigits(r.TxFreq.Str()) || r.TxFreq.Str() == "FFFFFFFF") << r.TxFreq.Str();
                for (std::int16_t s : {r.Scan, r.Busy, r.Echo, r.HiCut, r.Plus10kHz, r.NbAnl, r.RogerBeep})
                    EXPECT_TRUE(s == 0 || s == 1);
                EXPECT_GE(r.RxFine, 0);
                EXPECT_GE(r.TxFine, 0);
                EXPECT_LE(r.DecType, 3);
                EXPECT_LE(r.EncType, 3);
            }
        }
        for (std::int16_t v : doc.Record.OptFeatures) EXPECT_GE(v, 0);
        // Elements 43 and 44 sit at the two capped feature positions, so neither may exceed 63.
        EXPECT_LE(doc.Record.OptFeatures[43], 63);
        EXPECT_LE(doc.Record.OptFeatures[44], 63);
        // Whatever band index was given, the band text is one of the two known ones.
        EXPECT_TRUE(doc.BandText == Band0Text || doc.BandText == Band1Text);
        EXPECT_FALSE(doc.ModelCode.empty());

        // The first encode may normalise what decode produced; encode, decode with band 0, then
        // encode again must give identical images over all RadioImageSize bytes.
        RadioImage once = FilledImage();
        EncodeDocument(doc, once, latin1);
        Document again;
        DecodeDocument(once, 0, again, latin1);
        RadioImage twice = FilledImage();
        EncodeDocument(again, twice, latin1);
        EXPECT_TRUE(testing::SameBytes(once, twice, 0, RadioImageSize));
    }
}

}  // namespace
}  // namespace mv
