/*
 * Turns the channels an import reader collected into records of the document's groups, and checks
 * the CSV table and its cells on the way in. ApplyChannelImport works in two passes. The first
 * sorts rows into per-group lists: it numbers Append rows on from each group's highest ChNo and
 * sends a second row of an already claimed number to in.Skipped. The second writes each list into
 * the record by mode, updates the group's channel count and lists the groups that took rows. Every
 * message is filled from a text table picked by languageIndex.
 */
#include "core/exchange/ChannelImport.h"

#include <array>
#include <map>

#include "core/base/FillText.h"
#include "core/base/NumberText.h"
#include "core/channels/ChannelOps.h"
#include "core/channels/EmergencyChannels.h"
#include "core/text/ChannelTexts.h"
#include "core/text/ImportTexts.h"

namespace mv {

namespace {

// The letter text for group g, taken by index from texts::ChGroupLetters; used only to name the
// group inside skip messages.
std::string GroupLetter(int g) { return std::string(texts::ChGroupLetters[static_cast<std::size_t>(g)]); }

// The carried fields of row into the record kept in the group. A field whose
// text is already the same stays untouched: its stored bytes may hold more than
// the text shows.
void MergeFields(const Document& doc, ChannelRecord& kept, const ChannelRecord& row,
                 const std::vector<ChannelColumn>& carried)
{
    // RX before TX: an empty TX text takes the record's RX frequency.
    for (const bool rxPass : {true, false})
        for (const ChannelColumn c : carried) {
            // The first pass handles RxFreq alone and the second every other carried column, so TX
            // is parsed once the new RX is in place; Channel is never copied, because the kept
            // record was found by that number.
            if ((c == ChannelColumn::RxFreq) != rxPass || c == ChannelColumn::Channel) continue;
            const std::string text = FormatChannelField(doc, row, c);
            // Texts are compared rather than raw fields, so only a field whose shown text differs
            // is parsed back into kept.
            if (FormatChannelField(doc, kept, c) != text) ParseChannelField(doc, kept, c, text);
        }
}

}  // namespace

int DefaultImportGroup(const Document& doc)
{
    const int g = doc.Record.SelectedGroup;
    // A selection outside 0..GroupCount-1, such as -1, falls back to group 0.
    return (g >= 0 && g < GroupCount) ? g : 0;
}

int ApplyChannelImport(Document& doc, ChannelImport& in, const ApplyOptions& options, int languageIndex)
{
    DataFileRecord& rec = doc.Record;
    const bool append = options.Mode == ImportMode::Append;
    // Per group: the accepted rows, the file line of each row (parallel to incoming, for later
    // skip messages), and which line first claimed each channel number.
    std::array<std::vector<ChannelRecord>, GroupCount> incoming;
    std::array<std::vector<int>, GroupCount> incomingLine;
    std::array<std::map<int, int>, GroupCount> lineOfChannel;  // channel -> line that gave it
    std::array<int, GroupCount> next{};
    for (int g = 0; g < GroupCount; ++g) {
        int highest = 0;
        // next[g] becomes one past the highest ChNo among the records in use: channels 1, 7 and 3
        // give 8, and an empty group gives 1.
        for (int p = 1; p <= ChannelRecordsInUse(rec, g); ++p) highest = std::max<int>(highest, rec.Record(g, p).ChNo);
        next[static_cast<std::size_t>(g)] = highest + 1;
    }

    for (const ImportedChannel& c : in.Channels) {
        // An explicit options.Group wins over the row's own group; a row with Group -1 goes to
        // DefaultImportGroup.
        const int g = options.Group ? *options.Group : (c.Group >= 0 ? c.Group : DefaultImportGroup(doc));
        const auto gi = static_cast<std::size_t>(g);
        ChannelRecord r = c.Record;
        if (append) {
            // Append numbers by the highest number, not by free gaps, so a group already holding
            // ChannelsPerGroup as a number has no room even if lower numbers are unused.
            if (next[gi] > ChannelsPerGroup) {
                in.Skipped.push_back({c.Line, 0, "",
                                      FillText(texts::ImpNoRoom[languageIndex],
                                               {FormatInteger(ChannelsPerGroup), GroupLetter(g)})});
                continue;
            }
            r.ChNo = static_cast<std::int16_t>(next[gi]++);
        }
        // emplace fails when this group already has the number, and then it points at the first
        // claim, so the message can name that line.
        const auto [it, fresh] = lineOfChannel[gi].emplace(r.ChNo, c.Line);
        if (!fresh) {
            in.Skipped.push_back({c.Line, 0, "",
                                  FillText(texts::ImpChannelTwiceInGroup[languageIndex],
                                           {FormatInteger(r.ChNo), GroupLetter(g), FormatInteger(it->second)})});
            continue;
        }
        incoming[gi].push_back(r);
        incomingLine[gi].push_back(c.Line);
    }

    // taken counts records written or merged across all groups; before lets each group tell
    // whether it took any.
    int taken = 0;
    in.Groups.clear();
    for (int g = 0; g < GroupCount; ++g) {
        const auto gi = static_cast<std::size_t>(g);
        const auto& rows = incoming[gi];
        if (rows.empty()) continue;
        const int before = taken;
        // p is the last position filled: Replace writes from position 1 over the old records, the
        // other modes after the records in use.
        int p = options.Mode == ImportMode::Replace ? 0 : ChannelRecordsInUse(rec, g);
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const ChannelRecord& r = rows[k];
            if (options.Mode == ImportMode::Merge) {
                // A positive position from FindChannelRecord means the group already holds this
                // number: the row updates that record in place and uses no new position.
                if (const int at = FindChannelRecord(rec, g, r.ChNo); at > 0) {
                    MergeFields(doc, rec.Record(g, at), r, in.Carried);
                    ++taken;
                    continue;
                }
            }
            if (p >= ChannelsPerGroup) {
                // Only a damaged group (repeated numbers) fills up first.
                in.Skipped.push_back({incomingLine[gi][k], 0, "",
                                      FillText(texts::ImpNoRoom[languageIndex],
                                               {FormatInteger(ChannelsPerGroup), GroupLetter(g)})});
                continue;
            }
            // Positions are 1-based, so ++p moves past the last filled one before writing.
            rec.Record(g, ++p) = r;
            ++taken;
        }
        // Records past the count keep what they held: the file keeps stale records, and so does an import.
        if (options.Mode == ImportMode::Replace || p != ChannelRecordsInUse(rec, g))
            rec.ChannelCount[gi] = static_cast<std::int16_t>(p);
        // A group whose rows were all skipped or none merged is left out of in.Groups.
        if (taken > before) in.Groups.push_back(g);
    }
    // Runs once, on the whole record, after every group is written.
    CheckEmergencyChannels(rec);
    return taken;
}

bool ReadImportTable(std::string_view text, CsvTable& table, ChannelImport& in, int languageIndex)
{
    // Each reader problem becomes an error at its own line and column with no title; any of them
    // returns before the emptiness check.
    table = ReadCsv(text, languageIndex);
    for (const auto& p : table.Problems) in.Errors.push_back({p.Line, p.Column, "", p.Message});
    if (!in.Errors.empty()) return false;
    if (table.Rows.empty()) {
        in.Errors.push_back({1, 0, "", texts::ImpEmptyFile.In(languageIndex)});
        return false;
    }
    return true;
}

bool CheckCellText(const CsvRow& row, const CsvCell& cell, const std::string& title, ChannelImport& in,
                   int languageIndex)
{
    // cell.Utf8 is the CSV reader's verdict on the bytes; a failing cell is reported with the
    // caller's column title.
    if (cell.Utf8) return true;
    in.Errors.push_back({row.Line, cell.Column, title, texts::ImpNotUtf8.In(languageIndex)});
    return false;
}

}  // namespace mv
