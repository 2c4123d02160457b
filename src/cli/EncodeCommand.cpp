/*
 * encode: reads a data file, checks its size and version tag, and deserializes it into a document.
 * It stores an identification reply, from --ident or a default for the file's band, into a freshly
 * filled image and encodes the document into that image. The image is then written atomically to
 * -o.
 */
#include "cli/EncodeCommand.h"

#include <ostream>

#include "cli/CodecCommandSupport.h"
#include "cli/CommonOptions.h"
#include "core/base/FileIo.h"
#include "core/document/Document.h"
#include "core/radio/Codec.h"
#include "core/radio/Identification.h"

namespace mv::cli {

namespace {

constexpr std::uint8_t OwnModelType = 248;

int Run(const CommandCall& call)
{
    const ParsedArgs& parsed = call.Parsed;
    std::optional<std::string> ident;
    if (const auto hex = parsed.Get("--ident")) {
        // A hex string that does not decode to exactly IdentReplyLength bytes is a usage error,
        // not a failure.
        ident = ParseHexBytes(*hex, IdentReplyLength);
        if (!ident) return call.UsageError("--ident needs 14 bytes in hexadecimal");
    }
    std::string error;
    const auto codePage = ChooseCodePage(parsed.Get("--codepage"), error);
    if (!codePage) return call.Fail(error);

    const std::string& path = parsed.Positionals.front();
    // ReadInputFile is given RecordFileSize, and the size is then checked for equality, so a short
    // file is refused by the next line.
    const auto file = ReadInputFile(path, RecordFileSize, error);
    if (!file) return call.Fail(error);
    if (file->size() != RecordFileSize) return call.Fail(path + ": not a data file of 18863 bytes");
    if (file->compare(0, 4, ProgramDataVersion) != 0) return call.Fail(path + ": not a V700 data file");
    RecordBytes bytes{};
    std::copy(file->begin(), file->end(), bytes.begin());

    Document doc;
    doc.Record = DeserializeRecord(bytes);
    // Any band index other than 1 is treated as band 0.
    const int band = doc.Record.ModelInfo.BandIndex == 1 ? 1 : 0;

    RadioImage image{};
    // The image is filled before the identification and the document are written into it, so bytes
    // that neither touches keep FillImage's contents.
    FillImage(image);
    RadioIdentity identity;
    StoreIdentification(ident ? *ident : DefaultIdentReply(band), identity, doc, image);
    EncodeDocument(doc, image, *codePage);

    const std::string& output = parsed.Values.at("-o");
    std::string reason;
    if (!WriteFileAtomically(output, ImageBytes(image), &reason)) return call.Fail(output + ": " + reason);
    call.Out << "encode: " << path << " -> " << output << "\n";
    return ExitStatus::Ok;
}

}  // namespace

// The reply is built as 'P', then OwnModelCode, a zero byte, OwnModelType (248), the band index,
// ProgramDataVersion and two zero bytes.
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

CommandEntry EncodeCommandEntry()
{
    return {{"encode",
             "the radio image a write job would send for a data file",
             {Argument("FILE.dat", "the data file").Reads()},
             {Value("-o", "IMAGE.bin", "the 8192-byte radio image to write (replaced if it exists)")
                  .Require()
                  .Writes(),
              Value("--ident", "HEX",
                    "the radio's 14-byte identification reply in hexadecimal (default: an MV-8273 of the file's "
                    "band)"),
              CodePageOption("the file's texts")},
             {}},
            &Run};
}

}  // namespace mv::cli
