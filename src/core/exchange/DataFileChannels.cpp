#include "core/exchange/DataFileChannels.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/base/NumberText.h"
#include "core/channels/ChannelOps.h"
#include "core/document/DocumentOps.h"
#include "core/document/RecordLimits.h"
#include "core/exchange/OwnCsv.h"

namespace mv {

namespace {

constexpr std::size_t TagLength = 4;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Where a problem of the own CSV's line comes from: "group B, channel 12".
void Relocate(std::vector<ImportProblem>& problems, const std::vector<std::string>& placeOfLine)
{
    for (ImportProblem& p : problems) {
        const auto at = static_cast<std::size_t>(p.Line);
        std::string where = at < placeOfLine.size() ? placeOfLine[at] : std::string();
        if (!p.ColumnName.empty()) where += (where.empty() ? "" : ", ") + p.ColumnName;
        p.Message = where.empty() ? p.Message : where + ": " + p.Message;
        p.Line = 0;
        p.Column = 0;
        p.ColumnName.clear();
    }
}

}  // namespace

bool LooksLikeDataFile(std::string_view bytes)
{
    return bytes.size() >= TagLength && bytes[0] == 'V' && std::all_of(bytes.begin() + 1, bytes.begin() + TagLength, IsDigit);
}

ChannelImport ReadDataFileChannels(const Document& doc, std::string_view bytes, std::optional<int> fromGroup,
                                   bool intoOneGroup)
{
    ChannelImport in;
    if (bytes.size() != RecordFileSize) {
        in.Errors.push_back({0, 0, "", "a data file has " + FormatInteger(static_cast<long long>(RecordFileSize)) +
                                           " bytes; this one has " + FormatInteger(static_cast<long long>(bytes.size()))});
        return in;
    }
    RecordBytes raw{};
    std::copy(bytes.begin(), bytes.end(), raw.begin());
    Document source;
    source.SavedSnapshot = DeserializeRecord(raw);
    if (!RecordIndexesInRange(source.SavedSnapshot)) {
        in.Errors.push_back({0, 0, "", "the data file is damaged: its channel counts or numbers leave their tables"});
        return in;
    }
    RestoreSnapshot(source);
    // Six groups into one would collide channel by channel: the group the file had open instead.
    if (!fromGroup && intoOneGroup) fromGroup = source.Record.SelectedGroup;

    // Through the own CSV: the same texts an export writes and the same rules its import applies.
    const std::string text = WriteOwnCsv(source, fromGroup);
    std::vector<std::string> placeOfLine(2);  // lines 0 and 1 (the header) come from no channel
    for (int g = 0; g < GroupCount; ++g) {
        if (fromGroup && *fromGroup != g) continue;
        for (int p = 1; p <= ChannelRecordsInUse(source.Record, g); ++p)
            placeOfLine.push_back("group " + std::string(1, static_cast<char>('A' + g)) + ", channel " +
                                  FormatInteger(source.Record.Record(g, p).ChNo));
    }
    in = ReadOwnCsv(doc, text);
    Relocate(in.Errors, placeOfLine);
    Relocate(in.Skipped, placeOfLine);
    for (ImportedChannel& c : in.Channels) c.Line = 0;
    return in;
}

}  // namespace mv
