#pragma once
// Channels read from an exchange file, and putting them into a document.
//
// Reading sorts what is wrong into two lists: Errors (the file is malformed:
// a wrong header, a value that is not a number or not a known text, a
// duplicate channel, a truncated row, bytes that are not UTF-8) stop the
// import as a whole; Skipped rows are well-formed but cannot be held by this
// radio (past channel 60, outside the band, a tone not in its lists, inverted
// DCS) and are left out while the other rows are imported.
//
// The front ends do not call these directly: Importer.h detects the layout,
// reads and applies, and reports.
//
// Usage:
//   ChannelImport in = ReadOwnCsv(doc, text);
//   if (!in.Errors.empty()) { show(in.Errors); return; }   // nothing changes
//   Document result = doc;
//   ApplyChannelImport(result, in, {group, mode});         // adds to in.Skipped
//   show(in.Skipped); show(in.Notes);

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/document/Document.h"
#include "core/exchange/Csv.h"
#include "core/exchange/FieldText.h"
#include "core/exchange/ImportProblem.h"

namespace mv {

enum class ImportMode {
    Replace,  // a group that receives rows holds exactly those rows
    Append,   // the rows follow the group's channels, numbered on from its highest
    Merge,    // each row updates the group's channel of its number in the fields the file holds
};

struct ImportedChannel {
    int Line = 0;
    int Group = -1;  // 0..5, or -1 when the layout has no group (it goes to the chosen group)
    ChannelRecord Record;
};

struct ChannelImport {
    std::vector<ImportedChannel> Channels;
    std::vector<ImportProblem> Errors;
    std::vector<ImportProblem> Skipped;
    std::vector<std::string> Notes;
    // The fields the file's columns give (a merge changes only these); the channel number aside.
    std::vector<ChannelColumn> Carried;
    // After ApplyChannelImport: the groups that took rows, in order.
    std::vector<int> Groups;
};

struct ApplyOptions {
    std::optional<int> Group;  // every row goes to this group (0..5)
    ImportMode Mode = ImportMode::Replace;
};

// Reads a channel list's CSV text for either layout: the reader's problems, or an
// empty file, go to in.Errors and give false; otherwise table holds the rows,
// the header first. Messages in the language (1 English, 2 Chinese).
bool ReadImportTable(std::string_view text, CsvTable& table, ChannelImport& in, int languageIndex = 1);

// A cell whose text is not UTF-8 goes to in.Errors at its line and column;
// answers whether the cell is text.
bool CheckCellText(const CsvRow& row, const CsvCell& cell, const std::string& title, ChannelImport& in,
                   int languageIndex);

// The group a channel without a group of its own goes to when no group is
// chosen: the document's selected group (A when that is out of range).
int DefaultImportGroup(const Document& doc);

// Puts the channels into the document. Replace (the default): each group
// that receives rows holds exactly those rows, in file order, afterwards; a
// group none of whose rows could be held stays as it was. Append: the rows
// follow the group's channels, numbered on from its highest channel number.
// Merge: a row changes the group's channel of the same number in the fields
// of in.Carried only (a field whose text is the same keeps its stored bytes);
// a number the group lacks is added after its channels. Rows that collide
// with another row of the same group or find no room are added to in.Skipped.
// The emergency channels are repaired after. Answers the number of channels
// put in; in.Groups names the groups that took them.
int ApplyChannelImport(Document& doc, ChannelImport& in, const ApplyOptions& options, int languageIndex = 1);

}  // namespace mv
