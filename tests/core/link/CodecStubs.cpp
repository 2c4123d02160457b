// Stand-ins for the codec and identification check while they are built
// elsewhere; removed once the real ones are in the tree.

#include "radio/Codec.h"
#include "radio/CodePage.h"
#include "radio/Identification.h"
#include "text/SharedTexts.h"

namespace mv {

// Both directions return the bytes unchanged; the bool argument is not used.
std::string Latin1CodePage::ToUtf8(std::string_view bytes) const { return std::string(bytes); }
std::string Latin1CodePage::FromUtf8(std::string_view text, bool) const { return std::string(text); }

// Sets every byte to 0xFF, then zeroes the 96 bytes from 7424 to 7519.
void FillImage(RadioImage& image)
{
    image.fill(0xFF);
    for (std::size_t i = 7424; i < 7520; ++i) image[i] = 0x00;
}

// Writes only the first message line's bytes, at offset 7584; the code page is not used.
void EncodeDocument(const Document& doc, RadioImage& image, const CodePage&)
{
    const auto& line = doc.Record.EmbeddedMessage[0].Bytes;
    std::copy(line.begin(), line.end(), image.begin() + 7584);
}

void DecodeDocument(const RadioImage& image, int identBandIndex, Document& doc, const CodePage&)
{
    doc.ModelCode = std::string(image.begin() + 7569, image.begin() + 7573);
    doc.BandText = identBandIndex == 1 ? Band1Text : Band0Text;
    doc.Record.EmbeddedMessage[0].Assign(std::string(image.begin() + 7584, image.begin() + 7616));
}

void DecodeRadioInfo(const RadioImage& image, EmbeddedInfo& info, const CodePage&)
{
    // The serial number is the 16 bytes starting at 7952.
    info.SerialNumber = std::string(image.begin() + 7952, image.begin() + 7968);
}

// The reply must hold at least 8 bytes. Bytes 1..4 are the model code, byte 7 the band index and
// bytes 8..11 the data version, and the whole reply is then copied into the image at
// IdentCopyAddress.
void StoreIdentification(std::string_view reply, RadioIdentity& identity, Document& doc, RadioImage& image)
{
    identity.RadioModelCode = std::string(reply.substr(1, 4));
    identity.RadioBandIndex = static_cast<unsigned char>(reply[7]);
    doc.DataVersion = std::string(reply.substr(8, 4));
    std::copy(reply.begin(), reply.end(), image.begin() + IdentCopyAddress);
}

bool IdentificationCheck(const IdentificationContext& ctx)
{
    // Both model codes pass through CutText before they are compared.
    if (CutText(ctx.Identity.RadioModelCode) != CutText(ctx.Doc.ModelCode)) {
        ctx.Prompt.Tell(texts::MsgWrongModel.In(ctx.LanguageIndex));
        return false;
    }
    // The document counts as band 1 only when its band text equals Band1Text exactly; the band is
    // compared only for job kind 2.
    const int docBand = ctx.Doc.BandText == Band1Text ? 1 : 0;
    if (ctx.JobKind == 2 && docBand != ctx.Identity.RadioBandIndex) {
        ctx.Prompt.Tell(texts::MsgWrongBand.In(ctx.LanguageIndex));
        return false;
    }
    return true;
}

}  // namespace mv
