#include "core/transfer/WriteCheck.h"

#include <charconv>

#include "core/base/FillText.h"
#include "core/radio/Codec.h"
#include "core/radio/MemoryMap.h"
#include "core/text/TransferTexts.h"

namespace mv {

namespace {

std::string Dec(std::size_t v)
{
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// The areas that hold the document's data; a byte anywhere else carries none.
bool FieldByte(std::size_t address)
{
    for (const memmap::Area& a : {memmap::ChannelArea, memmap::PresentBitmap, memmap::ScanBitmap,
                                  memmap::FeatureBlock, memmap::MessageLine1, memmap::MessageLine2})
        if (a.Contains(address)) return true;
    return false;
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
    FillImage(image);
    EncodeDocument(doc, image, codes);
    return image;
}

std::vector<DocumentChange> CompareBeforeWrite(const RadioImage& radio, const RadioImage& toWrite, int band,
                                               const CodePage& codes)
{
    return DiffDocuments(ImageAsDocument(radio, band, codes), ImageAsDocument(toWrite, band, codes), DiffScope::Radio);
}

VerifyReport VerifyWrite(const RadioImage& written, const RadioImage& readBack, int band, const CodePage& codes)
{
    VerifyReport report;
    report.Changes =
        DiffDocuments(ImageAsDocument(written, band, codes), ImageAsDocument(readBack, band, codes), DiffScope::Radio);
    std::optional<std::size_t> firstField;
    for (std::size_t a = memmap::WriteRange.First; a < memmap::WriteRange.End(); ++a) {
        if (written[a] == readBack[a]) continue;
        if (!report.FirstDifference) report.FirstDifference = a;
        if (FieldByte(a) && !firstField) firstField = a;
        if (!FieldByte(a)) report.HarmlessDifferences.push_back(a);
    }
    // The address named with a failure is the first one that carries data.
    if (!report.Changes.empty() && firstField) report.FirstDifference = firstField;
    return report;
}

std::string AddressText(std::size_t address)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string hex = "0x";
    for (int shift = 12; shift >= 0; shift -= 4) hex += Hex[(address >> shift) & 15];
    return hex + " (" + Dec(address) + ")";
}

std::string VerifyMessage(const VerifyReport& report, int lang)
{
    if (report.Passed()) return texts::MsgVerifyPassed.In(lang);
    std::string text = FillText(texts::MsgVerifyFailed.In(lang),
                                {Dec(report.Changes.size()),
                                 report.FirstDifference ? AddressText(*report.FirstDifference) : std::string("-")});
    for (const DocumentChange& c : report.Changes) text += "\n" + FormatChange(c);
    return text;
}

std::string CompareHeading(std::size_t differences, int lang)
{
    if (differences == 0) return texts::MsgCompareSame.In(lang);
    return FillText(texts::MsgCompareDifferences.In(lang), {Dec(differences)});
}

}  // namespace mv
