#include "core/radio/Codec.h"

#include <algorithm>

#include "core/document/BandLimits.h"
#include "core/radio/ChannelSlot.h"
#include "core/radio/CodePage.h"
#include "core/radio/CodecBytes.h"
#include "core/radio/FeatureBlock.h"
#include "core/radio/MemoryMap.h"

namespace mv {

namespace {

constexpr std::string_view PlaceholderModelCode = "QK55";

// Records in use of a group, whatever the document says: never outside the table.
int RecordsInUse(const DataFileRecord& r, int grp)
{
    return std::clamp<int>(r.ChannelCount[static_cast<std::size_t>(grp)], 0, ChannelsPerGroup);
}

void SetBit(RadioImage& image, BitmapBit bit) { image[bit.Address] |= bit.Mask; }
bool BitIsSet(const RadioImage& image, BitmapBit bit) { return (image[bit.Address] & bit.Mask) != 0; }

void EncodeChannels(const DataFileRecord& r, RadioImage& image)
{
    for (int grp = 0; grp < GroupCount; ++grp) {
        const int count = RecordsInUse(r, grp);
        for (int i = 1; i <= count; ++i) {
            const ChannelRecord& rec = r.Record(grp, i);
            // A record is written into the slot of its own channel number; one
            // that names no channel has no slot and is left out.
            if (!IsChannelPosition(grp, rec.ChNo)) continue;
            EncodeChannelSlot(rec, image, ChannelSlotAddress(grp, rec.ChNo));
            SetBit(image, ChannelBit(memmap::PresentBitmap, grp, rec.ChNo));
            if (codec::BitOf(rec.Scan)) SetBit(image, ChannelBit(memmap::ScanBitmap, grp, rec.ChNo));
        }
    }
}

void EncodeMessageLines(const DataFileRecord& r, RadioImage& image, const CodePage& codePage)
{
    for (std::size_t line = 0; line < memmap::MessageLines.size(); ++line) {
        const memmap::Area& area = memmap::MessageLines[line];
        // One byte per character: a character the code page cannot give as one
        // byte is sent as "?".
        const std::string text = codePage.ToUtf8(CutText(r.EmbeddedMessage[line].Str()));
        const std::string bytes = codePage.FromUtf8(text, true);
        for (std::size_t i = 0; i < area.Size; ++i)
            image[area.First + i] = i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : memmap::Blank;
    }
}

void DecodeChannels(const RadioImage& image, DataFileRecord& r)
{
    for (int grp = 0; grp < GroupCount; ++grp) {
        int count = 0;
        for (int ch = 1; ch <= ChannelsPerGroup; ++ch) {
            if (!BitIsSet(image, ChannelBit(memmap::PresentBitmap, grp, ch))) continue;
            ++count;
            ChannelRecord& rec = r.Record(grp, count);
            rec.Scan = BitIsSet(image, ChannelBit(memmap::ScanBitmap, grp, ch)) ? 1 : 0;
            rec.Used = 1;
            rec.ChNo = static_cast<std::int16_t>(ch);
            // A slot whose receive frequency is not BCD holds no channel: its
            // record is reused by the next present channel.
            if (!DecodeChannelSlot(image, ChannelSlotAddress(grp, ch), rec)) --count;
        }
        r.ChannelCount[static_cast<std::size_t>(grp)] = static_cast<std::int16_t>(count);
    }
}

void DecodeIdentification(const RadioImage& image, int identBandIndex, Document& doc)
{
    std::string model;
    for (std::size_t i = 0; i < memmap::IdentModelCodeLength; ++i) {
        const std::uint8_t b = image[memmap::IdentModelCode + i];
        model.push_back(b == memmap::Blank ? '\0' : static_cast<char>(b));
    }
    ModelInfoRecord& info = doc.Record.ModelInfo;
    info.RadioModel.Assign(model);
    // Byte 7 of the reply; the caller hands it on as an int.
    const int band = codec::ByteOf(identBandIndex);
    info.BandIndex = static_cast<std::int16_t>(band);
    info.ModelType = image[memmap::IdentModelType];

    doc.ModelCode = CutText(info.RadioModel.Str());
    if (doc.ModelCode.empty() || doc.ModelCode == PlaceholderModelCode) doc.ModelCode = OwnModelCode;
    // The radio's band becomes the document's; the limits follow from it.
    doc.BandText = band == 1 ? Band1Text : Band0Text;
    SetBandLimits(doc);
}

void DecodeMessageLines(const RadioImage& image, DataFileRecord& r)
{
    // The record keeps code-page bytes, so the bytes are taken over unchanged.
    for (std::size_t line = 0; line < memmap::MessageLines.size(); ++line) {
        const memmap::Area& area = memmap::MessageLines[line];
        std::string text;
        for (std::size_t i = 0; i < area.Size && image[area.First + i] != memmap::Blank; ++i)
            text.push_back(static_cast<char>(image[area.First + i]));
        if (text.size() < area.Size) text.push_back('\0');
        r.EmbeddedMessage[line].Assign(text);
    }
}

}  // namespace

void FillImage(RadioImage& image)
{
    image.fill(memmap::Blank);
    std::fill_n(image.begin() + memmap::Bitmaps.First, memmap::Bitmaps.Size, std::uint8_t{0x00});
}

void EncodeDocument(const Document& doc, RadioImage& image, const CodePage& codePage)
{
    EncodeChannels(doc.Record, image);
    EncodeFeatureBlock(doc.Record.OptFeatures, image);
    EncodeMessageLines(doc.Record, image, codePage);
}

void DecodeDocument(const RadioImage& image, int identBandIndex, Document& doc, const CodePage& /*codePage*/)
{
    DecodeChannels(image, doc.Record);
    DecodeIdentification(image, identBandIndex, doc);
    DecodeMessageLines(image, doc.Record);
    DecodeFeatureBlock(image, doc.Record.OptFeatures);
}

std::string HexPair(int byte)
{
    constexpr char digits[] = "0123456789ABCDEF";
    const int b = codec::ByteOf(byte);
    return {digits[b >> 4], digits[b & 0x0F]};
}

}  // namespace mv
