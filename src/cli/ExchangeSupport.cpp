/*
 * Turns the format and group options into values, and opens the input of export, import and diff
 * as a document. A file of exactly the radio image size is decoded directly, its band taken from
 * the image's ident band byte. A file of any other size goes through the data-file opener, with
 * the version list and a prompt on the error stream.
 */
#include "cli/ExchangeSupport.h"

#include <ostream>

#include "cli/CodecCommandSupport.h"
#include "cli/ConsolePrompt.h"
#include "core/document/DocumentOps.h"
#include "core/radio/Codec.h"
#include "core/radio/MemoryMap.h"

namespace mv::cli {

std::optional<ExchangeFormat> ParseExchangeFormat(const std::string& name)
{
    if (name == "csv") return ExchangeFormat::Csv;
    if (name == "chirp") return ExchangeFormat::Chirp;
    if (name == "json") return ExchangeFormat::Json;
    return std::nullopt;
}

std::optional<int> ParseGroupOption(const std::string& letter)
{
    if (letter.size() != 1) return std::nullopt;
    const char c = letter[0];
    // Letters map to group indices by their offset from A, so "C" and "c" both give 2.
    if (c >= 'A' && c <= 'F') return c - 'A';
    if (c >= 'a' && c <= 'f') return c - 'a';
    return std::nullopt;
}

bool OpenDocumentFile(const CommandCall& call, const std::string& path, Document& doc)
{
    VersionManager versions;
    versions.LoadVersionList(call.Env.Paths.VersionListFile);
    ConsolePrompt prompt(call.Err);
    const OpenContext ctx{versions, nullptr, prompt, call.Env.LanguageIndex};
    if (OpenDataFile(doc, path, ctx)) return true;
    call.Message() << path << ": not opened\n";
    return false;
}

bool OpenDocumentOrImage(const CommandCall& call, const std::string& path, const CodePage& codePage, Document& doc,
                         bool& isImage)
{
    std::string error;
    // The read is capped one byte past the record file size, so a larger file is never held whole;
    // only an exact image size takes the image path.
    const auto bytes = ReadInputFile(path, RecordFileSize + 1, error);
    if (!bytes) {
        call.Message() << error << "\n";
        return false;
    }
    isImage = bytes->size() == RadioImageSize;
    if (!isImage) return OpenDocumentFile(call, path, doc);
    RadioImage image{};
    std::copy(bytes->begin(), bytes->end(), image.begin());
    // The decoded document takes the program's own data version, since no data file supplied one.
    doc.Record.FileVersion.Assign(ProgramDataVersion);
    DecodeDocument(image, image[memmap::IdentBandIndex], doc, codePage);
    return true;
}

}  // namespace mv::cli
