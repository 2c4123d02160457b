/*
 * Converts a group's channel rows to and from tab-separated clipboard text. Writing emits the grid
 * titles in the chosen language, then one line per row with its channel number and each field as
 * FormatChannelField formats it. Reading splits the text into lines and maps each title to an
 * exchange column, trying the grid titles in both languages before the exchange names. Each line's
 * cells then go through ReadChannelCells into a new channel record. The first bad title or cell
 * ends the parse with a message. LooksLikeChannelRows is the shared test that the first line names
 * the RX column.
 */
#include "core/exchange/ChannelClipboard.h"

#include <algorithm>
#include <optional>

#include "core/base/NumberText.h"
#include "core/base/Trim.h"
#include "core/channels/ChannelOps.h"
#include "core/exchange/FieldText.h"
#include "core/exchange/ImportProblem.h"
#include "core/exchange/TextMatch.h"
#include "core/text/ChannelOpsTexts.h"
#include "core/text/ChannelTexts.h"
#include "core/base/FillText.h"

namespace mv {

namespace {

// The title table sets the columns: index 0 is the channel number, and index c is the field whose
// FieldCode is c.
constexpr int GridColumns = static_cast<int>(texts::ChColumnTitles.size());  // CH No. and fields 1..11

// The exchange column of grid column c (0 = CH No.).
ChannelColumn ColumnOfGridField(int c)
{
    if (c == 0) return ChannelColumn::Channel;
    for (const ChannelColumnDef& d : ChannelColumns())
        if (d.FieldCode == c) return d.Id;
    // A grid column with no matching FieldCode falls back to Channel, which reading treats as for
    // the reader only.
    return ChannelColumn::Channel;
}

std::optional<ChannelColumn> ColumnOfTitle(std::string_view title)
{
    const std::string_view t = Trim(title);
    // Only languages 1 and 2 are tried, ignoring case after trimming; a grid title wins over an
    // exchange name.
    for (int c = 0; c < GridColumns; ++c)
        for (int lang = 1; lang <= 2; ++lang)
            if (SameTextIgnoringCase(t, texts::ChColumnTitles[static_cast<std::size_t>(c)][lang]))
                return ColumnOfGridField(c);
    return FindChannelColumn(t);
}

// The grid's title of a column (its exchange name where the grid has none).
std::string TitleOf(ChannelColumn id, int lang)
{
    for (int c = 0; c < GridColumns; ++c)
        if (ColumnOfGridField(c) == id) return texts::ChColumnTitles[static_cast<std::size_t>(c)].In(lang);
    return ChannelColumnName(id);
}

// Empty parts are kept: "a\t\tb" gives three parts, "" gives one empty part, and a trailing
// separator gives a trailing empty part.
std::vector<std::string_view> Split(std::string_view s, char sep)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = s.find(sep, start);
        parts.push_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

std::vector<std::string_view> Lines(std::string_view text)
{
    // Dropping a final CR lets CRLF text read the same as LF text.
    std::vector<std::string_view> lines = Split(text, '\n');
    for (auto& l : lines)
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    // The line end after the last row is no row of its own.
    while (!lines.empty() && Trim(lines.back()).empty()) lines.pop_back();
    return lines;
}


// RX ranks 0, TX 1, all others 2; the stable sort keeps title order among equal ranks.
int CheckRank(ChannelColumn c) { return c == ChannelColumn::RxFreq ? 0 : c == ChannelColumn::TxFreq ? 1 : 2; }

ClipboardRows Bad(std::size_t line, const std::string& title, const std::string& reason, int lang)
{
    ClipboardRows out;
    out.Message = FormatProblem({static_cast<int>(line), 0, title, reason}, ProblemForm::Pasted, lang);
    return out;
}

}  // namespace

// A channel with no record in the group is written as its number followed by empty cells.
std::string ChannelRowsText(const Document& doc, int g, const std::vector<int>& rows, int lang)
{
    std::string text;
    for (int c = 0; c < GridColumns; ++c) {
        if (c > 0) text += '\t';
        text += texts::ChColumnTitles[static_cast<std::size_t>(c)][lang];
    }
    text += '\n';
    for (int ch : NormalRows(rows)) {
        text += FormatInteger(ch);
        const int p = FindChannelRecord(doc.Record, g, ch);
        for (int c = 1; c < GridColumns; ++c) {
            text += '\t';
            if (p > 0) text += FormatChannelField(doc, doc.Record.Record(g, p), ColumnOfGridField(c), lang);
        }
        text += '\n';
    }
    return text;
}

bool LooksLikeChannelRows(std::string_view text)
{
    const auto lines = Lines(text);
    if (lines.empty()) return false;
    // Only the first line is checked; any one title that maps to RxFreq is enough.
    for (std::string_view title : Split(lines.front(), '\t'))
        if (ColumnOfTitle(title) == ChannelColumn::RxFreq) return true;
    return false;
}

ClipboardRows ParseChannelRowsText(const Document& doc, std::string_view text, int lang)
{
    const auto lines = Lines(text);
    if (lines.empty()) return ClipboardRows{false, texts::MsgNoRowsInText.In(lang), {}};
    std::string expected;
    for (int c = 0; c < GridColumns; ++c)
        expected += (c > 0 ? "\t" : "") + texts::ChColumnTitles[static_cast<std::size_t>(c)].In(lang);
    if (!LooksLikeChannelRows(text)) return ClipboardRows{false, FillText(texts::MsgNoHeader[lang], {expected}), {}};

    std::vector<std::optional<ChannelColumn>> columns;  // per cell of a line; nothing for an untitled tail
    const auto titles = Split(lines.front(), '\t');
    for (std::size_t i = 0; i < titles.size(); ++i) {
        const std::string_view t = Trim(titles[i]);
        const auto column = ColumnOfTitle(t);
        if (!column) {
            // Empty titles at the end (a spreadsheet's trailing tabs) are no columns.
            bool restEmpty = true;
            // Only a run of empty titles to the end is dropped; an unknown title followed by any
            // non-empty title is refused.
            for (std::size_t j = i; j < titles.size(); ++j) restEmpty = restEmpty && Trim(titles[j]).empty();
            if (restEmpty) break;
            return Bad(1, std::string(t), FillText(texts::MsgUnknownTitle[lang], {std::string(t)}), lang);
        }
        // Two titles for one column, such as a grid title and an exchange name for RX, are
        // refused.
        for (const auto& seen : columns)
            if (seen == column)
                return Bad(1, std::string(t), FillText(texts::MsgTitleTwice[lang], {std::string(t)}), lang);
        columns.push_back(column);
    }

    ClipboardRows out;
    for (std::size_t n = 1; n < lines.size(); ++n) {
        const std::size_t lineNo = n + 1;
        const auto cells = Split(lines[n], '\t');
        bool empty = true;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (Trim(cells[i]).empty()) continue;
            // A non-empty cell past the titled columns is refused; empty ones there are ignored.
            if (i >= columns.size())
                return Bad(lineNo, "",
                           FillText(texts::MsgCellWithoutTitle[lang], {std::string(Trim(cells[i]))}), lang);
            // Only a non-empty cell outside the channel-number column makes the row non-empty.
            if (*columns[i] != ChannelColumn::Channel) empty = false;
        }
        if (empty) {
            // An empty row is kept as nothing, so the rows that follow still land on consecutive
            // targets.
            out.Rows.emplace_back(std::nullopt);
            continue;
        }
        ChannelRecord rec = NewChannelRecord();
        // The channel number is for the reader only; a line shorter than the titles has empty cells.
        std::vector<ChannelCell> given;
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (*columns[i] != ChannelColumn::Channel)
                given.push_back({*columns[i], i < cells.size() ? cells[i] : std::string_view{}});
        // The first bad cell is named: RX, then TX (read in that order), then the others as titled.
        std::stable_sort(given.begin(), given.end(), [](const ChannelCell& a, const ChannelCell& b) {
            return CheckRank(a.Column) < CheckRank(b.Column);
        });
        // One result per cell of given, in the same order, so index k names that cell's column.
        const std::vector<FieldParse> results = ReadChannelCells(doc, rec, given, EmptyCell::NewChannel, lang);
        for (std::size_t k = 0; k < given.size(); ++k)
            if (!results[k]) return Bad(lineNo, TitleOf(given[k].Column, lang), results[k].Message, lang);
        out.Rows.emplace_back(rec);
    }
    // Reached when the title line has no lines below it, since every later line yields a row or an
    // empty row.
    if (out.Rows.empty()) return ClipboardRows{false, texts::MsgNoRowsInText.In(lang), {}};
    out.Ok = true;
    return out;
}

}  // namespace mv
