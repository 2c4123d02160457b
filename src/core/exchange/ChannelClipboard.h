#pragma once
// The clipboard form of channel rows: plain tab-separated text, a title line
// with the grid's column titles, then one line per row with the cells as the
// grid shows them ("28.015000", "Add", "88.5", "D023N"). A spreadsheet takes
// it as it is, and rows copied from a spreadsheet come back the same way.
//
// Reading accepts the titles in either language, the exchange files' column
// names ("TX Frequency", "Decode"), columns in any order and any subset that
// has the receive frequency; a missing column or an empty cell takes a new channel's setting
// (a missing TX frequency takes the RX frequency). The channel-number column
// is for the reader only: pasted rows go to consecutive rows from the target.
// A line with nothing but a channel number (or nothing) is an empty row.
// The cells are read as the CSV files' are (ReadChannelCells in FieldText.h),
// and a bad one is written as FormatProblem's pasted form.

#include <string>
#include <string_view>
#include <vector>

#include "core/channels/ChannelRows.h"

namespace mv {

// The rows of group g as clipboard text, in the given language.
std::string ChannelRowsText(const Document& doc, int g, const std::vector<int>& rows, int languageIndex);

struct ClipboardRows {
    bool Ok = false;
    std::string Message;  // the first bad line and column, when not Ok
    std::vector<ChannelRow> Rows;
};

// The rows of clipboard text, every cell checked with the grid's rules and
// messages; refused as a whole at the first bad cell.
ClipboardRows ParseChannelRowsText(const Document& doc, std::string_view text, int languageIndex);

// True when the text's first line is a title line of channel rows, so a
// paste means rows rather than one cell's value.
bool LooksLikeChannelRows(std::string_view text);

}  // namespace mv
