/*
 * Decodes radio images to documents, to list field changes before a write and to check a write
 * against what the radio reads back. CompareBeforeWrite and VerifyWrite both diff two decoded
 * documents with DiffDocuments. VerifyWrite also walks every byte of the write range, counting
 * each difference and keeping the ones that Explained cannot tie to a listed channel, feature or
 * message-line change. The message functions then render the report and the comparison lines
 * through the language tables.
 */
#include "core/transfer/WriteCheck.h"

#include <algorithm>

#include "core/base/FillText.h"
#include "core/base/NumberText.h"
#include "core/exchange/FeatureText.h"
#include "core/radio/ChannelSlot.h"
#include "core/radio/Codec.h"
#include "core/radio/FeatureBlock.h"
#include "core/radio/MemoryMap.h"
#include "core/text/ChannelTexts.h"
#include "core/text/CountedText.h"
#include "core/text/TransferTexts.h"

namespace mv {

namespace {

std::string Dec(std::size_t v) { return FormatInteger(static_cast<long long>(v)); }

std::string ByteText(std::uint8_t b) { return "0x" + HexPair(b); }

bool ChannelChanged(const std::vector<DocumentChange>& changes, int group, int channel)
{
    return std::any_of(changes.begin(), changes.end(), [&](const DocumentChange& c) {
        return c.Kind == ChangeKind::Channel && c.Group == group && c.Channel == channel;
    });
}

bool FeatureChanged(const std::vector<DocumentChange>& changes, int element)
{
    // NoElement marks a bit that belongs to no feature, so a differing bit there is never
    // explained.
    if (element == feature::NoElement) return false;
    const std::string name = FeatureName(element);
    return std::any_of(changes.begin(), changes.end(),
                       [&](const DocumentChange& c) { return c.Kind == ChangeKind::Feature && c.Field == name; });
}

// Whether the listed field changes account for this differing byte: it belongs
// to a changed channel's slot or bit, a changed feature or a changed message line.
bool Explained(std::size_t a, std::uint8_t written, std::uint8_t held, const std::vector<DocumentChange>& changes)
{
    // The set bits are the ones that differ, so bitmap and bit-field bytes are checked bit by bit.
    const std::uint8_t bits = static_cast<std::uint8_t>(written ^ held);
    if (memmap::ChannelArea.Contains(a)) {
        const std::size_t index = (a - memmap::ChannelArea.First) / slot::Size;
        // Bytes at or past slot::Reserved within a slot are explained by no channel change and end
        // up in OtherBytes.
        if ((a - memmap::ChannelArea.First) % slot::Size >= slot::Reserved) return false;
        return ChannelChanged(changes, static_cast<int>(index / ChannelsPerGroup),
                              static_cast<int>(index % ChannelsPerGroup) + 1);
    }
    for (const memmap::Area& bitmap : {memmap::PresentBitmap, memmap::ScanBitmap}) {
        if (!bitmap.Contains(a)) continue;
        const std::size_t offset = a - bitmap.First;
        const int group = static_cast<int>(offset / BitmapBytesPerGroup);
        for (int bit = 0; bit < 8; ++bit) {
            if (!(bits & (1u << bit))) continue;
            // Each group has BitmapBytesPerGroup bytes, and bit b of its byte k is channel
            // k*8+b+1. For example, bit 3 of byte 1 is channel 12.
            const int channel = static_cast<int>(offset % BitmapBytesPerGroup) * 8 + bit + 1;
            // A bit past the group's last channel, or a bit of an unchanged channel, leaves the
            // whole byte unexplained.
            if (channel > ChannelsPerGroup || !ChannelChanged(changes, group, channel)) return false;
        }
        return true;
    }
    for (const feature::Position& p : feature::Table) {
        if (a < p.Address || a >= p.Address + feature::Width(p)) continue;
        // A feature that is not a bit field is explained by its own change alone. A bit field
        // needs the element of every differing bit to have changed.
        if (p.Encoding != feature::Kind::Bits) return FeatureChanged(changes, p.Element);
        for (int bit = 0; bit < 8; ++bit)
            if ((bits & (1u << bit)) && !FeatureChanged(changes, p.BitElements[static_cast<std::size_t>(bit)]))
                return false;
        return true;
    }
    for (std::size_t line = 0; line < memmap::MessageLines.size(); ++line) {
        if (!memmap::MessageLines[line].Contains(a)) continue;
        // Message lines are numbered from 1 to match the field name of the DocumentChange.
        const std::string name = "Message Line " + Dec(line + 1);
        return std::any_of(changes.begin(), changes.end(), [&](const DocumentChange& c) {
            return c.Kind == ChangeKind::MessageLine && c.Field == name;
        });
    }
    return false;
}

std::string ValueText(const std::string& value, int lang)
{
    return value.empty() ? texts::CapNoValue.In(lang) : value;
}

}  // namespace

Document ImageAsDocument(const RadioImage& image, int band, const CodePage& codes)
{
    Document doc;
    DecodeDocument(image, band, doc, codes);
    return doc;
}

RadioImage WriteImageOf(const Document& doc, const CodePage& codes)
{
    RadioImage image{};
    // Bytes that the encoding does not set keep what FillImage put there.
    FillImage(image);
    EncodeDocument(doc, image, codes);
    return image;
}

std::vector<DocumentChange> CompareBeforeWrite(const RadioImage& radio, const RadioImage& toWrite, int band,
                                               const CodePage& codes)
{
    // The radio's image decodes as the old side and the image to write as the new, so each line
    // gives the radio's value first.
    return DiffDocuments(ImageAsDocument(radio, band, codes), ImageAsDocument(toWrite, band, codes), DiffScope::Radio);
}

VerifyReport VerifyWrite(const RadioImage& written, const RadioImage& readBack, int band, const CodePage& codes)
{
    VerifyReport report;
    // Here Old is what was written and New is what the radio holds.
    report.Changes =
        DiffDocuments(ImageAsDocument(written, band, codes), ImageAsDocument(readBack, band, codes), DiffScope::Radio);
    for (std::size_t a = memmap::WriteRange.First; a < memmap::WriteRange.End(); ++a) {
        if (written[a] == readBack[a]) continue;
        // Every differing byte counts, explained or not. So Passed fails on any difference, even
        // one a listed field change accounts for.
        ++report.DifferingBytes;
        if (!Explained(a, written[a], readBack[a], report.Changes))
            report.OtherBytes.push_back({a, written[a], readBack[a]});
    }
    return report;
}

std::string AddressText(std::size_t address)
{
    const int value = static_cast<int>(address);
    // The address is printed as two hex pairs, high byte first. For example, 1234 gives 0x04D2
    // (1234).
    return "0x" + HexPair(value >> 8) + HexPair(value & 0xFF) + " (" + Dec(address) + ")";
}

std::string VerifyMessage(const VerifyReport& report, int lang, const std::string& advice)
{
    if (report.Passed()) return texts::MsgVerifyPassed.In(lang);
    // The count is the number of lines listed (field changes plus unexplained bytes), not
    // DifferingBytes. A count of one takes the singular text.
    const std::size_t count = report.Differences();
    const std::string counted =
        count == 1 ? texts::CountDifferenceOne.In(lang) : FillText(texts::CountDifferences.In(lang), {Dec(count)});
    std::string text = FillText(texts::MsgVerifyFailed.In(lang), {counted});
    for (const DocumentChange& c : report.Changes)
        text += "\n" + FillText(texts::LineVerifyDifference.In(lang),
                                   {ChangePlace(c), ValueText(c.Old, lang), ValueText(c.New, lang)});
    for (const ByteDifference& b : report.OtherBytes)
        text += "\n" + FillText(texts::LineVerifyDifference.In(lang),
                                   {FillText(texts::LineVerifyAddress.In(lang), {AddressText(b.Address)}),
                                    ByteText(b.Written), ByteText(b.Held)});
    // The advice line is appended only when advice is given.
    if (!advice.empty()) text += "\n" + FillText(texts::LineVerifyAdvice.In(lang), {advice});
    return text;
}

std::string CompareHeading(std::size_t differences, int lang)
{
    if (differences == 0) return texts::MsgCompareSame.In(lang);
    const auto n = static_cast<long long>(differences);
    // The counted text is chosen by n as well as by the language.
    return FillText(texts::CountedCompareDifferences.In(n, lang), {Dec(differences)});
}

std::string ChangePlace(const DocumentChange& c)
{
    // Features, message lines and channels with a group outside 0..GroupCount-1 are placed by
    // their field name alone.
    if (c.Kind != ChangeKind::Channel || c.Group < 0 || c.Group >= GroupCount) return c.Field;
    return std::string(texts::ChGroupLetters[static_cast<std::size_t>(c.Group)]) + " " + FormatInteger(c.Channel) +
           " " + c.Field;
}

std::string CompareLine(const DocumentChange& c, int lang)
{
    return FillText(texts::LineCompareDifference.In(lang),
                    {ChangePlace(c), ValueText(c.Old, lang), ValueText(c.New, lang)});
}

}  // namespace mv
