#pragma once
// What the export, import and diff commands share: the format and group
// options, opening a data file or a radio image as a document, and the
// problem lists on the error stream.

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "cli/Command.h"
#include "core/exchange/ChannelImport.h"

namespace mv {
class CodePage;
}

namespace mv::cli {

enum class ExchangeFormat { Csv, Chirp, Json };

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

// "IN: line 5, column 3 (RX Frequency): ..." for each problem, with an optional
// word before the message: the problems of an input file are named by the file,
// as a compiler names them.
void WriteProblems(std::ostream& err, const std::string& source, const std::vector<ImportProblem>& problems,
                   const char* prefix = "");

}  // namespace mv::cli
