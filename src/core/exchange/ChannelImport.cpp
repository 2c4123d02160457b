#include "core/exchange/ChannelImport.h"

#include <array>
#include <map>

#include "core/channels/ChannelOps.h"
#include "core/base/NumberText.h"
#include "core/channels/EmergencyChannels.h"

namespace mv {

int DefaultImportGroup(const Document& doc)
{
    const int g = doc.Record.SelectedGroup;
    return (g >= 0 && g < GroupCount) ? g : 0;
}

int ApplyChannelImport(Document& doc, ChannelImport& in, const ApplyOptions& options)
{
    DataFileRecord& rec = doc.Record;
    std::array<std::vector<ChannelRecord>, GroupCount> incoming;
    std::array<std::map<int, int>, GroupCount> lineOfChannel;  // channel -> line that gave it
    std::array<int, GroupCount> next{};
    for (int g = 0; g < GroupCount; ++g) {
        int highest = 0;
        for (int p = 1; p <= ChannelRecordsInUse(rec, g); ++p) highest = std::max<int>(highest, rec.Record(g, p).ChNo);
        next[static_cast<std::size_t>(g)] = highest + 1;
    }

    for (const ImportedChannel& c : in.Channels) {
        const int g = options.Group ? *options.Group : (c.Group >= 0 ? c.Group : DefaultImportGroup(doc));
        const auto gi = static_cast<std::size_t>(g);
        ChannelRecord r = c.Record;
        if (options.Append) {
            if (next[gi] > ChannelsPerGroup) {
                in.Skipped.push_back({c.Line, 0, "", "no room after channel " + FormatInteger(ChannelsPerGroup) +
                                                         " of group " + std::string(1, static_cast<char>('A' + g))});
                continue;
            }
            r.ChNo = static_cast<std::int16_t>(next[gi]++);
        }
        const auto [it, fresh] = lineOfChannel[gi].emplace(r.ChNo, c.Line);
        if (!fresh) {
            in.Skipped.push_back({c.Line, 0, "", "channel " + FormatInteger(r.ChNo) + " of group " +
                                                     std::string(1, static_cast<char>('A' + g)) +
                                                     " is already given on line " + FormatInteger(it->second)});
            continue;
        }
        incoming[gi].push_back(r);
    }

    int taken = 0;
    for (int g = 0; g < GroupCount; ++g) {
        const auto& rows = incoming[static_cast<std::size_t>(g)];
        if (rows.empty()) continue;
        int p = options.Append ? ChannelRecordsInUse(rec, g) : 0;
        for (const ChannelRecord& r : rows) {
            if (p >= ChannelsPerGroup) break;  // only a damaged group (repeated numbers) fills up first
            rec.Record(g, ++p) = r;
            ++taken;
        }
        // Records past the count keep what they held: the file keeps stale records, and so does an import.
        rec.ChannelCount[static_cast<std::size_t>(g)] = static_cast<std::int16_t>(p);
    }
    CheckEmergencyChannels(rec);
    return taken;
}

bool ReadImportTable(std::string_view text, CsvTable& table, ChannelImport& in)
{
    table = ReadCsv(text);
    for (const auto& p : table.Problems) in.Errors.push_back({p.Line, p.Column, "", p.Message});
    if (!in.Errors.empty()) return false;
    if (table.Rows.empty()) {
        in.Errors.push_back({1, 0, "", "the file is empty; it needs a header row"});
        return false;
    }
    return true;
}

}  // namespace mv
