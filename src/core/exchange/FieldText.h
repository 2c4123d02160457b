#pragma once
// The readable texts of a channel's fields, and reading them back.
//
// One table (ChannelColumns) names every column of a channel row; the texts
// come from the same lists the channel grid shows ("28.015000", "Off" /
// "88.5" / "D023N", "Add" / "Del", "Enable" / "Disable"), and reading a text
// back applies the grid's rules and messages (a receive frequency outside the
// band is refused with "Frequency is out of range.", a frequency between grid
// points goes down to the lower one, an empty transmit frequency takes the
// receive frequency).
//
// Usage:
//   const std::string text = FormatChannelField(doc, record, ChannelColumn::Decode);   // "88.5"
//   FieldParse p = ParseChannelField(doc, record, ChannelColumn::Decode, "D023N");
//   if (!p) report(p.Message);   // p.Status tells a malformed text from one the radio cannot hold
// Parsing changes only the member(s) of that column, and only on success.
// Parse RxFreq before TxFreq: an empty TX text takes the record's RX frequency.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/document/Document.h"

namespace mv {

enum class ChannelColumn {
    Channel,    // ChNo
    RxFreq,
    TxFreq,
    Decode,     // DecType / DecCtcss / DecDcs
    Encode,     // EncType / EncCtcss / EncDcs
    Scan,
    Busy,
    Echo,
    HiCut,
    Plus10kHz,
    NbAnl,
    RogerBeep,
    RxFine,
    TxFine,
};

struct ChannelColumnDef {
    ChannelColumn Id;
    const char* Name;  // the column's title in exchange files ("RX Frequency")
    int FieldCode;     // the grid's field code (ChannelOps.h), 0 when the grid has no column
};

inline constexpr int ChannelColumnDefCount = 14;
// Every column in the order files write them.
const std::array<ChannelColumnDef, ChannelColumnDefCount>& ChannelColumns();
// The column of a title, compared without regard to case; nothing for an unknown title.
std::optional<ChannelColumn> FindChannelColumn(std::string_view name);
const char* ChannelColumnName(ChannelColumn id);

enum class ParseStatus {
    Ok,
    Malformed,  // not a number, not a known text: the input is wrong
    NotHeld,    // well-formed, but this radio cannot hold it (outside the band, not in its lists)
};

struct FieldParse {
    ParseStatus Status = ParseStatus::Ok;
    std::string Message;  // empty on success
    explicit operator bool() const { return Status == ParseStatus::Ok; }
};

// The text of one column of a record; empty for a value outside its list
// (damaged data), as the grid shows it. languageIndex 1 English, 2 Chinese.
std::string FormatChannelField(const Document& doc, const ChannelRecord& record, ChannelColumn column,
                               int languageIndex = 1);

// Reads text into the member(s) of the column. List texts are accepted in
// either language and without regard to case.
FieldParse ParseChannelField(const Document& doc, ChannelRecord& record, ChannelColumn column,
                             std::string_view text, int languageIndex = 1);

// One cell of a channel row (a CSV file's, the clipboard's).
struct ChannelCell {
    ChannelColumn Column;
    std::string_view Text;
};

enum class EmptyCell {
    Read,        // read as any text (a file: an empty TX takes RX, an empty tone is wrong)
    NewChannel,  // keeps a new channel's setting (pasted rows); the receive frequency is still required
};

// Reads the cells of one row into record, each with ParseChannelField: the
// receive frequency first, so that an empty or missing transmit frequency
// takes it. Answers each cell's result, in the order of cells.
std::vector<FieldParse> ReadChannelCells(const Document& doc, ChannelRecord& record,
                                         const std::vector<ChannelCell>& cells, EmptyCell empty,
                                         int languageIndex = 1);

// The tone list position of a text: a list item ("Off", "88.5", "D023N"), or
// a CTCSS frequency written another way ("88.50", "100"). NotHeld for a tone
// or DCS code the radio does not have (inverted codes included).
struct ToneParse {
    int Position = 0;
    FieldParse Result;
};
ToneParse ParseToneText(std::string_view text, int languageIndex = 1);

// A frequency in MHz as the channel grid would store it: checked against the
// band (NotHeld "Frequency is out of range." outside it), then on the grid.
struct FreqParse {
    double Mhz = 0;
    FieldParse Result;
};
FreqParse ParseFreqText(const Document& doc, std::string_view text, int languageIndex = 1);

}  // namespace mv
