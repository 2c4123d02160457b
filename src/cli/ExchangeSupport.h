#pragma once
// What the export, import and diff commands share: the format and group
// options, and opening a data file or a radio image as a document.

#include <iosfwd>
#include <optional>
#include <string>

#include "cli/Command.h"
#include "core/exchange/Importer.h"

namespace mv {
class CodePage;
}

namespace mv::cli {

// "csv", "chirp", "json"; nothing for anything else.
std::optional<ExchangeFormat> ParseExchangeFormat(const std::string& name);
// "A".."F" (either case) as 0..5; nothing for anything else.
std::optional<int> ParseGroupOption(const std::string& letter);

// Opens a data file as File > Open does (messages on err).
bool OpenDocumentFile(const Environment& env, const std::string& path, Document& doc, std::ostream& err);

// A data file, or an 8192-byte radio image decoded as a read job would.
// isImage tells which it was.
bool OpenDocumentOrImage(const Environment& env, const std::string& path, const CodePage& codePage, Document& doc,
                         bool& isImage, std::ostream& err);

}  // namespace mv::cli
