#include "DecodeInfoCommand.h"

#include "CodecCommandSupport.h"
#include "document/Document.h"
#include "radio/Codec.h"
#include "radio/EmbeddedInfo.h"
#include "radio/RadioImage.h"
#include "text/InfoTexts.h"

namespace mv::cli {

namespace {

constexpr const char* Usage =
    "usage: decode-info IMAGE.bin [--json] [--codepage NAME]\n"
    "  Shows the radio information held in an 8192-byte radio image.\n"
    "  --json     one JSON object keyed by field name\n"
    "  --codepage code page of the radio's texts (default: this machine's)\n";

constexpr const char* HexDigits = "0123456789abcdef";

int Fail(std::ostream& err, const std::string& message)
{
    err << "decode-info: " << message << "\n";
    return ExitFailure;
}

// Text from the radio may hold control characters (the service reason holds
// line breaks): show them as escapes so they cannot drive the terminal.
std::string Printable(const std::string& s)
{
    std::string out;
    for (char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '\r') out += "\\r";
        else if (c == '\n') out += "\\n";
        else if (c == '\\') out += "\\\\";
        else if (u < 0x20 || u == 0x7F) out += std::string("\\x") + HexDigits[u >> 4] + HexDigits[u & 0x0F];
        else out.push_back(c);
    }
    return out;
}

std::string JsonString(const std::string& s)
{
    std::string out = "\"";
    for (char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"') out += "\\\"";
        else if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else if (u < 0x20 || u == 0x7F) out += std::string("\\u00") + HexDigits[u >> 4] + HexDigits[u & 0x0F];
        else out.push_back(c);
    }
    return out + "\"";
}

}  // namespace

int RunDecodeInfo(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    std::string error;
    const auto options = ParseCodecOptions(args, {"--json", "--codepage"}, error);
    if (options && options->Help) {
        out << Usage;
        return ExitOk;
    }
    if (!options || options->Positional.size() != 1) {
        err << "decode-info: " << (error.empty() ? "expected one image" : error) << "\n" << Usage;
        return ExitUsage;
    }
    const auto codePage = ChooseCodePage(options->CodePage, error);
    if (!codePage) return Fail(err, error);

    const std::string& path = options->Positional[0];
    const auto file = ReadWholeFile(path, RadioImageSize, error);
    if (!file) return Fail(err, error);
    if (file->size() != RadioImageSize) return Fail(err, path + ": not a radio image of 8192 bytes");
    RadioImage image{};
    std::copy(file->begin(), file->end(), image.begin());

    // Radio type and band are the program's and the (new) document's, never the radio's.
    const Document doc;
    EmbeddedInfo info = NewEmbeddedInfo(doc.ModelName);
    DecodeRadioInfo(image, info, *codePage);

    if (options->Json) {
        out << "{";
        const char* separator = "";
        for (InfoField field : InfoFieldOrder) {
            out << separator << JsonString(InfoFieldName(field)) << ": "
                << JsonString(ShownInfoValue(info, field, doc.BandText));
            separator = ", ";
        }
        out << "}\n";
    } else {
        for (InfoField field : InfoFieldOrder)
            out << texts::InfoCaption(texts::InfoFieldCaption(field), 1) << ": "
                << Printable(ShownInfoValue(info, field, doc.BandText)) << "\n";
    }
    return ExitOk;
}

}  // namespace mv::cli
