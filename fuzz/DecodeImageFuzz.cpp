// Any identification reply and any radio image, decoded as a completed read and
// a completed radio-information read.
//
// Input: the first 14 bytes are the identification reply (a shorter input is a
// shorter reply), the rest the image from address 0 (bytes past its end are
// ignored; what the input does not cover keeps the prepared image).
//
// Holds for every input:
// - the decoded document has a sound channel table (counts 0..60, ChNo 1..60,
//   no ChNo twice in a group), a model code and one of the two bands;
// - encoding it writes nothing outside its place: only the slots (+0..+15) of
//   the channels it holds, their present and scan bits, the feature block and
//   the message lines; every other byte keeps the prepared value;
// - a scan bit is never set without its present bit, channels 61..64 never;
// - the image it encodes to decodes to the same channels and encodes to the
//   same bytes again (one read-write cycle reaches a fixed point).

#include <algorithm>
#include <cstdint>
#include <memory>

#include "FuzzDocuments.h"
#include "core/radio/ChannelSlot.h"
#include "core/radio/Codec.h"
#include "core/radio/CodePage.h"
#include "core/radio/FeatureBlock.h"
#include "core/radio/Identification.h"
#include "support/DocumentInvariants.h"

namespace {

using namespace mv;

using fuzz::StartDocument;

// The bytes EncodeDocument may write for this document.
std::unique_ptr<std::array<bool, RadioImageSize>> EncoderPlaces(const DataFileRecord& r)
{
    auto places = std::make_unique<std::array<bool, RadioImageSize>>();
    places->fill(false);
    for (int g = 0; g < GroupCount; ++g)
        for (int p = 1; p <= r.ChannelCount[static_cast<std::size_t>(g)]; ++p) {
            const std::size_t first = ChannelSlotAddress(g, r.Record(g, p).ChNo);
            std::fill_n(places->begin() + static_cast<std::ptrdiff_t>(first), slot::Reserved, true);
        }
    for (const feature::Position& pos : feature::Table) {
        (*places)[pos.Address] = true;
        if (pos.Encoding == feature::Kind::Pair) (*places)[pos.Address + 1] = true;
    }
    for (const memmap::Area& line : memmap::MessageLines)
        std::fill_n(places->begin() + static_cast<std::ptrdiff_t>(line.First), line.Size, true);
    return places;
}

bool HasChannel(const DataFileRecord& r, int g, int ch)
{
    for (int p = 1; p <= r.ChannelCount[static_cast<std::size_t>(g)]; ++p)
        if (r.Record(g, p).ChNo == ch) return true;
    return false;
}

void CheckEncodedImage(const DataFileRecord& r, const RadioImage& encoded)
{
    auto prepared = std::make_unique<RadioImage>();
    FillImage(*prepared);
    const auto places = EncoderPlaces(r);
    for (std::size_t a = 0; a < RadioImageSize; ++a) {
        if ((*places)[a] || memmap::Bitmaps.Contains(a)) continue;
        MV_FUZZ_CHECK(encoded[a] == (*prepared)[a], "encoder wrote outside its place at " + std::to_string(a));
    }
    // The bitmaps bit by bit: channels 1..64 of every group.
    for (int g = 0; g < GroupCount; ++g)
        for (int ch = 1; ch <= 64; ++ch) {
            const BitmapBit present = ChannelBit(memmap::PresentBitmap, g, ch);
            const BitmapBit scan = ChannelBit(memmap::ScanBitmap, g, ch);
            const bool isPresent = (encoded[present.Address] & present.Mask) != 0;
            const bool isScan = (encoded[scan.Address] & scan.Mask) != 0;
            const bool held = ch <= ChannelsPerGroup && HasChannel(r, g, ch);
            MV_FUZZ_CHECK(isPresent == held, "present bit of group " + std::to_string(g) + " channel " +
                                                 std::to_string(ch));
            MV_FUZZ_CHECK(!isScan || held, "scan bit without a channel: group " + std::to_string(g) +
                                               " channel " + std::to_string(ch));
        }
}

std::string ChannelNumbers(const DataFileRecord& r)
{
    std::string s;
    for (int g = 0; g < GroupCount; ++g) {
        for (int p = 1; p <= r.ChannelCount[static_cast<std::size_t>(g)]; ++p)
            s += std::to_string(r.Record(g, p).ChNo) + ",";
        s += "|";
    }
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Latin1CodePage codePage;
    const std::size_t replySize = std::min(size, IdentReplyLength);
    const std::string_view reply(reinterpret_cast<const char*>(data), replySize);

    // As a read does: the image prepared, the identification stored, then the
    // radio's blocks copied over it.
    auto image = std::make_unique<RadioImage>();
    FillImage(*image);
    Document doc = StartDocument();
    RadioIdentity identity;
    StoreIdentification(reply, identity, doc, *image);
    MV_FUZZ_CHECK(identity.RadioBandIndex >= 0 && identity.RadioBandIndex <= 255, "band byte");
    std::copy_n(data + replySize, std::min(size - replySize, RadioImageSize), image->begin());

    DecodeDocument(*image, identity.RadioBandIndex, doc, codePage);
    const std::string broken = test::ChannelTableViolation(doc.Record);
    MV_FUZZ_CHECK(broken.empty(), broken);
    MV_FUZZ_CHECK(!doc.ModelCode.empty() && doc.ModelCode.size() <= 4, doc.ModelCode);
    MV_FUZZ_CHECK(doc.BandText == (identity.RadioBandIndex == 1 ? Band1Text : Band0Text), doc.BandText);
    MV_FUZZ_CHECK(doc.BandLowerLimit < doc.BandUpperLimit, doc.BandText);

    auto encoded = std::make_unique<RadioImage>();
    FillImage(*encoded);
    EncodeDocument(doc, *encoded, codePage);
    CheckEncodedImage(doc.Record, *encoded);

    Document again = StartDocument();
    DecodeDocument(*encoded, identity.RadioBandIndex, again, codePage);
    MV_FUZZ_CHECK(ChannelNumbers(again.Record) == ChannelNumbers(doc.Record), "channels lost in a read-write cycle");
    auto reencoded = std::make_unique<RadioImage>();
    FillImage(*reencoded);
    EncodeDocument(again, *reencoded, codePage);
    MV_FUZZ_CHECK(*reencoded == *encoded, "a second read-write cycle changed the image");

    // The radio-information read of the same image.
    EmbeddedInfo info = NewEmbeddedInfo(doc.ModelName);
    DecodeRadioInfo(*image, info, codePage);
    MV_FUZZ_CHECK(Utf8CodePoints(info.AreaCode).size() <= AreaCodeField.Width, info.AreaCode);
    for (const InfoAreaField& f : InfoAreaFields)
        MV_FUZZ_CHECK(Utf8CodePoints(info.*f.Member).size() == f.Width, info.*f.Member);
    for (const InfoField field : InfoFieldOrder) (void)ShownInfoValue(info, field, doc.BandText);
    return 0;
}
