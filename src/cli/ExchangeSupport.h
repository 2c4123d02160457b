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

// Opens a data file as File > Open does (its messages, then the command's, on
// the error stream).
bool OpenDocumentFile(const CommandCall& call, const std::string& path, Document& doc);

// A data file, or an 8192-byte radio image decoded as a read job would.
// isImage tells which it was.
bool OpenDocumentOrImage(const CommandCall& call, const std::string& path, const CodePage& codePage, Document& doc,
                         bool& isImage);

}  // namespace mv::cli
