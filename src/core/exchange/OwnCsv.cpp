/*
 * Writes and reads the program's own channel CSV. WriteOwnCsv emits a header made of GroupTitle
 * and every ChannelColumns name, then one row per in-use channel record, group by group, with each
 * field formatted by FormatChannelField. ReadOwnCsv works in two passes. It first maps each header
 * cell to a column id, gathering unknown, duplicate and missing-required errors and stopping if
 * there are any. It then parses each data row into a new channel record through ReadChannelCells
 * and sorts the outcome into Errors, Skipped or Channels. LooksLikeOwnCsv looks only at the first
 * line for a Group title.
 */
#include "core/exchange/OwnCsv.h"

#include <map>

#include "core/channels/ChannelOps.h"
#include "core/base/NumberText.h"
#include "core/base/Trim.h"
#include "core/exchange/Csv.h"
#include "core/exchange/FieldText.h"
#include "core/exchange/TextMatch.h"
#include "core/text/ChannelTexts.h"
#include "core/text/ImportTexts.h"
#include "core/base/FillText.h"

namespace mv {

namespace {

// Title of the group column. On reading it is matched without case and has no ChannelColumn id; it
// maps to -1 below.
constexpr const char* GroupTitle = "Group";


// Returns the position in ChGroupLetters of the letter that the trimmed text equals without case;
// that position is the group index g used in Record(g, p). Text matching no letter gives nullopt.
std::optional<int> GroupFromText(std::string_view text)
{
    const std::string_view t = Trim(text);
    for (std::size_t g = 0; g < texts::ChGroupLetters.size(); ++g)
        if (SameTextIgnoringCase(t, texts::ChGroupLetters[g])) return static_cast<int>(g);
    return std::nullopt;
}

}  // namespace

std::string WriteOwnCsv(const Document& doc, std::optional<int> group)
{
    std::vector<std::string> header{GroupTitle};
    for (const auto& c : ChannelColumns()) header.emplace_back(c.Name);
    std::string out = WriteCsvRow(header);
    // With a group given, only that group's rows follow the header; a group outside
    // 0..GroupCount-1 yields the header alone.
    for (int g = 0; g < GroupCount; ++g) {
        if (group && *group != g) continue;
        // Record positions are 1-based and stop at ChannelRecordsInUse, so records beyond the
        // in-use count are not exported.
        for (int p = 1; p <= ChannelRecordsInUse(doc.Record, g); ++p) {
            const ChannelRecord& r = doc.Record.Record(g, p);
            std::vector<std::string> cells{std::string(texts::ChGroupLetters[static_cast<std::size_t>(g)])};
            for (const auto& c : ChannelColumns()) cells.push_back(FormatChannelField(doc, r, c.Id));
            out += WriteCsvRow(cells);
        }
    }
    return out;
}

bool LooksLikeOwnCsv(std::string_view text)
{
    // When there is no newline, find returns npos and substr takes the whole text, so a one-line
    // text is still checked.
    const CsvTable t = ReadCsv(text.substr(0, text.find('\n')));
    if (t.Rows.empty()) return false;
    // The Group title may be in any cell of the first row.
    for (const auto& c : t.Rows.front().Cells)
        if (SameTextIgnoringCase(Trim(c.Text), GroupTitle)) return true;
    return false;
}

ChannelImport ReadOwnCsv(const Document& doc, std::string_view text, int lang)
{
    ChannelImport in;
    CsvTable table;
    // When ReadImportTable fails, in is returned without reading any further.
    if (!ReadImportTable(text, table, in, lang)) return in;

    // Header: cell index -> column (-1 for Group).
    const CsvRow& head = table.Rows.front();
    // Indexed by cell position, since Column is 1-based. -2 marks a rejected header cell, -1 the
    // Group column, and any other value is a ChannelColumn id.
    std::vector<int> columnOf(head.Cells.size(), -2);
    std::map<int, int> seen;  // column id -> cell number
    for (const CsvCell& cell : head.Cells) {
        // Header cells that fail the text check are skipped and stay at -2.
        if (!CheckCellText(head, cell, "", in, lang)) continue;
        const std::string_view title = Trim(cell.Text);
        int id = -2;
        if (SameTextIgnoringCase(title, GroupTitle)) id = -1;
        else if (const auto c = FindChannelColumn(title)) id = static_cast<int>(*c);
        if (id == -2) {
            in.Errors.push_back({head.Line, cell.Column, std::string(title), texts::ImpUnknownColumn.In(lang)});
            continue;
        }
        // seen keeps the first cell of each column; a repeat is an error and its cell stays -2.
        // seen later also supplies the Channel cell's column for the duplicate-channel error.
        if (!seen.emplace(id, cell.Column).second) {
            in.Errors.push_back({head.Line, cell.Column, std::string(title), texts::ImpColumnTwice.In(lang)});
            continue;
        }
        columnOf[static_cast<std::size_t>(cell.Column - 1)] = id;
        // Carried lists the channel columns present in the file except Channel; Group never enters
        // it.
        if (id >= 0 && static_cast<ChannelColumn>(id) != ChannelColumn::Channel)
            in.Carried.push_back(static_cast<ChannelColumn>(id));
    }
    // Each missing required column (Group, Channel, RX frequency) adds its own error with column 0
    // and names that column in the message.
    for (const int required : {-1, static_cast<int>(ChannelColumn::Channel), static_cast<int>(ChannelColumn::RxFreq)})
        if (!seen.count(required))
            in.Errors.push_back({head.Line, 0, "",
                                 FillText(texts::ImpHeaderNeeds[lang],
                                          {required == -1 ? GroupTitle
                                                          : ChannelColumnName(static_cast<ChannelColumn>(required))})});
    // Any header error ends the read before the rows, so a bad header never yields channels.
    if (!in.Errors.empty()) return in;

    // Remembers the first row that defined each (group, channel number) pair, so a later duplicate
    // can quote that row's line.
    std::map<std::pair<int, int>, int> lineOf;  // (group, channel) -> line
    for (std::size_t k = 1; k < table.Rows.size(); ++k) {
        const CsvRow& row = table.Rows[k];
        // A row whose cell count differs from the header's is rejected whole; for example, 5 cells
        // under a 6-cell header.
        if (row.Cells.size() != head.Cells.size()) {
            in.Errors.push_back({row.Line, 0, "",
                                 FillText(texts::ImpRowCells[lang],
                                          {FormatInteger(row.Cells.size()), FormatInteger(head.Cells.size())})});
            continue;
        }
        // Every column is read: every cell must be text.
        bool text = true;
        // Writing "&& text" after the call keeps CheckCellText running for every cell after a
        // failure, so all non-text cells of the row are reported.
        for (std::size_t i = 0; i < row.Cells.size(); ++i) {
            const int id = columnOf[i];
            text = CheckCellText(row, row.Cells[i], id == -1 ? GroupTitle : ChannelColumnName(static_cast<ChannelColumn>(id)),
                                 in, lang) && text;
        }
        if (!text) continue;
        ImportedChannel c{row.Line, -1, NewChannelRecord()};
        std::optional<ImportProblem> skip;
        bool malformed = false;
        // The cells in the order their problems are listed: as in the row, TX last.
        std::vector<std::size_t> order;
        // Non-TX cells come first in row order and TX cells last: for columns Group, TxFreq,
        // Channel, RxFreq the order is 0, 2, 3, 1.
        for (std::size_t i = 0; i < row.Cells.size(); ++i)
            if (columnOf[i] != static_cast<int>(ChannelColumn::TxFreq)) order.push_back(i);
        for (std::size_t i = 0; i < row.Cells.size(); ++i)
            if (columnOf[i] == static_cast<int>(ChannelColumn::TxFreq)) order.push_back(i);
        std::vector<ChannelCell> cells;
        // Only channel columns go to ReadChannelCells, in that order, so results[k] belongs to the
        // k-th non-Group cell of order; the loop below advances next only for those cells.
        for (const std::size_t i : order)
            if (columnOf[i] >= 0) cells.push_back({static_cast<ChannelColumn>(columnOf[i]), row.Cells[i].Text});
        const std::vector<FieldParse> results = ReadChannelCells(doc, c.Record, cells, EmptyCell::Read, lang);
        std::size_t next = 0;
        for (const std::size_t i : order) {
            const CsvCell& cell = row.Cells[i];
            const int id = columnOf[i];
            // A group that is not a letter is an error. c.Group becomes -1, but the rest of the
            // row is still checked so its other errors are listed too.
            if (id == -1) {
                const auto g = GroupFromText(cell.Text);
                if (!g) {
                    in.Errors.push_back({row.Line, cell.Column, GroupTitle, FillText(texts::ImpNotGroup[lang], {cell.Text})});
                    malformed = true;
                }
                c.Group = g.value_or(-1);
                continue;
            }
            const auto col = static_cast<ChannelColumn>(id);
            const FieldParse& p = results[next++];
            // Every malformed cell is reported, while only the first NotHeld cell is kept as the
            // row's reason to be skipped.
            if (p.Status == ParseStatus::Malformed) {
                in.Errors.push_back({row.Line, cell.Column, ChannelColumnName(col), p.Message});
                malformed = true;
            } else if (p.Status == ParseStatus::NotHeld && !skip) {
                skip = ImportProblem{row.Line, cell.Column, ChannelColumnName(col), p.Message};
            }
        }
        // Errors take precedence: a row with a malformed cell is not also listed as skipped.
        if (malformed) continue;
        if (skip) {
            in.Skipped.push_back(*skip);
            continue;
        }
        // Duplicates are judged on the parsed channel number within the group. c.Group is a valid
        // index here, because a bad group already set malformed.
        const auto [it, fresh] = lineOf.emplace(std::make_pair(c.Group, static_cast<int>(c.Record.ChNo)), row.Line);
        if (!fresh) {
            // The error points at the Channel column's cell, taken from seen.
            in.Errors.push_back({row.Line, seen[static_cast<int>(ChannelColumn::Channel)], "Channel",
                                 FillText(texts::ImpChannelTwiceInGroup[lang],
                                          {FormatInteger(c.Record.ChNo),
                                           std::string(texts::ChGroupLetters[static_cast<std::size_t>(c.Group)]),
                                           FormatInteger(it->second)})});
            continue;
        }
        in.Channels.push_back(std::move(c));
    }
    return in;
}

}  // namespace mv
