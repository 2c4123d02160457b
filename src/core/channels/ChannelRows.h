#pragma once
// Operations on many channel rows of one group: paste, insert, delete, move
// and sort. Rows are channel numbers 1..60 as the grid shows them; a row may
// be empty. Each operation checks everything first and then changes the group
// whole, or refuses with a message and leaves the document as it was. The
// emergency channel follows its channel wherever the channel moves.

#include <optional>
#include <string>
#include <vector>

#include "core/document/Document.h"

namespace mv {

// One row of a block of rows: a channel's settings (ChNo and Used are not
// used), or an empty row.
using ChannelRow = std::optional<ChannelRecord>;

struct ChannelOpResult {
    bool Ok = false;
    std::string Message;    // the refusal, in the language asked for; empty on success
    int Count = 0;          // channels (or rows) the operation changed, for its caption
    std::vector<int> Rows;  // the rows holding the affected channels afterwards
};

enum class PasteMode { Overwrite, Insert };
enum class DeleteMode { ShiftUp, LeaveGap };
enum class SortOrder { Ascending, Descending };

// The rows ch of group g, in ascending order (duplicates and rows outside
// 1..60 ignored).
std::vector<int> NormalRows(std::vector<int> rows);
std::vector<ChannelRow> CopyRows(const DataFileRecord& rec, int g, const std::vector<int>& rows);

// The first field code (1..11) of a channel that breaks a rule of the grid:
// receive and transmit frequency inside the band, switches 0/1, tones from
// the tone list. 0 when the channel is fine.
int FirstBadField(const Document& doc, const ChannelRecord& channel);

// Puts rows[0..k) at rows atRow.. of group g. Overwrite replaces those rows (an
// empty row deletes the channel there); Insert first moves the rows from atRow
// on down by k. Refused when a row would end past channel 60 (the message names
// how many fit) or a channel breaks a grid rule.
ChannelOpResult PasteRows(Document& doc, int g, int atRow, const std::vector<ChannelRow>& rows, PasteMode mode,
                          int languageIndex);

// An empty row at atRow, the rows from there on moved down by one.
ChannelOpResult InsertEmptyRow(Document& doc, int g, int atRow, int languageIndex);

// Deletes the channels of the rows; ShiftUp closes each deleted row by moving
// the rows below it up, LeaveGap leaves the rows empty.
ChannelOpResult DeleteRows(Document& doc, int g, const std::vector<int>& rows, DeleteMode mode, int languageIndex);

// Moves the rows up (delta -1) or down (+1) by one, each over its neighbour.
ChannelOpResult MoveRows(Document& doc, int g, const std::vector<int>& rows, int delta, int languageIndex);

// Takes the rows out and puts them back together, in their order, from row
// toRow on; the rows between close up.
ChannelOpResult MoveRowsTo(Document& doc, int g, const std::vector<int>& rows, int toRow, int languageIndex);

// The group's channels in order of receive frequency, renumbered 1..n; equal
// frequencies keep their channel order, unreadable ones go last.
ChannelOpResult SortGroup(Document& doc, int g, SortOrder order, int languageIndex);

}  // namespace mv
