#include "cli/EncodeCommand.h"

#include "cli/CodecCommandSupport.h"
#include "core/document/Document.h"
#include "core/radio/Codec.h"
#include "core/radio/Identification.h"

namespace mv::cli {

namespace {

constexpr const char* Usage =
    "usage: encode FILE.dat -o IMAGE.bin [--ident HEX] [--codepage NAME]\n"
    "  Encodes the data file into the 8192-byte radio image a write would send.\n"
    "  --ident    the radio's 14-byte identification reply in hexadecimal\n"
    "             (default: an MV-8273 of the file's band)\n"
    "  --codepage code page of the file's texts (default: this machine's)\n";

constexpr std::uint8_t OwnModelType = 248;

int Fail(std::ostream& err, const std::string& message)
{
    err << "encode: " << message << "\n";
    return ExitFailure;
}

}  // namespace

std::string DefaultIdentReply(int bandIndex)
{
    std::string reply = "P";
    reply += OwnModelCode;
    reply.push_back('\0');
    reply.push_back(static_cast<char>(OwnModelType));
    reply.push_back(static_cast<char>(bandIndex));
    reply += ProgramDataVersion;
    reply.append(2, '\0');
    return reply;
}

int RunEncode(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    std::string error;
    const auto options = ParseCodecOptions(args, {"-o", "--ident", "--codepage"}, error);
    if (options && options->Help) {
        out << Usage;
        return ExitOk;
    }
    if (!options || options->Positional.size() != 1 || !options->Output) {
        err << "encode: " << (error.empty() ? "expected one data file and -o IMAGE.bin" : error) << "\n" << Usage;
        return ExitUsage;
    }
    std::optional<std::string> ident;
    if (options->Ident) {
        ident = ParseHexBytes(*options->Ident, IdentReplyLength);
        if (!ident) {
            err << "encode: --ident needs 14 bytes in hexadecimal\n" << Usage;
            return ExitUsage;
        }
    }
    const auto codePage = ChooseCodePage(options->CodePage, error);
    if (!codePage) return Fail(err, error);

    const std::string& path = options->Positional[0];
    const auto file = ReadWholeFile(path, RecordFileSize, error);
    if (!file) return Fail(err, error);
    if (file->size() != RecordFileSize) return Fail(err, path + ": not a data file of 18863 bytes");
    if (file->compare(0, 4, ProgramDataVersion) != 0) return Fail(err, path + ": not a V700 data file");
    RecordBytes bytes{};
    std::copy(file->begin(), file->end(), bytes.begin());

    Document doc;
    doc.Record = DeserializeRecord(bytes);
    const int band = doc.Record.ModelInfo.BandIndex == 1 ? 1 : 0;

    RadioImage image{};
    FillImage(image);
    RadioIdentity identity;
    StoreIdentification(ident ? *ident : DefaultIdentReply(band), identity, doc, image);
    EncodeDocument(doc, image, *codePage);

    if (!WriteWholeFile(*options->Output, std::string_view(reinterpret_cast<const char*>(image.data()), image.size()),
                        error))
        return Fail(err, error);
    out << "encode: " << path << " -> " << *options->Output << "\n";
    return ExitOk;
}

}  // namespace mv::cli
