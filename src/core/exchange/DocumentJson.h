#pragma once
// The whole document as readable JSON, for scripts and version control, and
// back. Channels are given by group with the texts of FieldText.h, features
// by name with the texts of FeatureText.h, the message lines as text, and
// every other member of the data file under its dotted name. Where the stored
// members hold more than the text shows (a tone triple whose unused position
// is not 0, a value outside its list, a frequency stored in another form),
// the raw members stand beside the text ("Raw", "FeatureRaw",
// "MessageLinesRaw"), and the records past each group's count are kept raw
// ("Unused"): any data file exported and read back comes back byte for byte.
//
// Reading: a text that still matches its raw members leaves them as they
// are; a text edited by hand is read with the grid's rules.
//
// Usage:
//   std::string json = WriteDocumentJson(doc, codePage);
//   DocumentJsonRead r = ReadDocumentJson(json, doc.Record, codePage);
//   if (r.Errors.empty()) doc.Record = r.Record;

#include <string>
#include <string_view>
#include <vector>

#include "core/document/Document.h"
#include "core/exchange/ChannelImport.h"

namespace mv {

class CodePage;

// codePage converts the message lines (stored in the radio's code page) to text.
std::string WriteDocumentJson(const Document& doc, const CodePage& codePage);

struct DocumentJsonRead {
    DataFileRecord Record;
    std::vector<ImportProblem> Errors;    // Column is the character column
    std::vector<ImportProblem> Warnings;  // read all the same: message-line characters the code page lacks
};

// Members the text leaves out keep their values in base (a group left out keeps its channels).
// Warnings in the language (1 English, 2 Chinese).
DocumentJsonRead ReadDocumentJson(std::string_view text, const DataFileRecord& base, const CodePage& codePage,
                                  int languageIndex = 1);

// True when text starts (after spaces) with "{".
bool LooksLikeJson(std::string_view text);

}  // namespace mv
