#include "cli/DecodeInfoCommand.h"

#include "cli/CodecCommandSupport.h"
#include "core/document/Document.h"
#include "core/radio/Codec.h"
#include "core/radio/EmbeddedInfo.h"
#include "core/radio/RadioImage.h"
#include "cli/InfoListing.h"

namespace mv::cli {

namespace {

constexpr const char* Usage =
    "usage: decode-info IMAGE.bin [--json] [--codepage NAME]\n"
    "  Shows the radio information held in an 8192-byte radio image.\n"
    "  --json     one JSON object keyed by field name\n"
    "  --codepage code page of the radio's texts (default: this machine's)\n";

int Fail(std::ostream& err, const std::string& message)
{
    err << "decode-info: " << message << "\n";
    return ExitFailure;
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
    const auto loaded = ReadRadioImageFile(path, error);
    if (!loaded) return Fail(err, error);
    const RadioImage& image = *loaded;

    // Radio type and band are the program's and the (new) document's, never the radio's.
    const Document doc;
    EmbeddedInfo info = NewEmbeddedInfo(doc.ModelName);
    DecodeRadioInfo(image, info, *codePage);

    PrintRadioInfo(info, doc.BandText, options->Json, out);
    return ExitOk;
}

}  // namespace mv::cli
