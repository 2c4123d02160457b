/*
 * Searches the records in use in every group. Each record's RX, TX, decode and encode are
 * formatted as the grid shows them; frequencies match by substring and tones by equality ignoring
 * case. Each group's matches are sorted by channel number before the next group is searched.
 */
#include "core/exchange/ChannelFind.h"

#include <algorithm>

#include "core/base/Trim.h"
#include "core/channels/ChannelOps.h"
#include "core/exchange/FieldText.h"
#include "core/exchange/TextMatch.h"

namespace mv {

std::vector<ChannelMatch> FindChannels(const Document& doc, std::string_view text)
{
    std::vector<ChannelMatch> found;
    // Only the trimmed text is matched; text of nothing but whitespace finds nothing.
    const std::string_view wanted = Trim(text);
    if (wanted.empty()) return found;
    for (int g = 0; g < GroupCount; ++g) {
        const std::size_t first = found.size();
        for (int p = 1; p <= ChannelRecordsInUse(doc.Record, g); ++p) {
            const ChannelRecord& r = doc.Record.Record(g, p);
            ChannelMatch m{g, r.ChNo, FormatChannelField(doc, r, ChannelColumn::RxFreq),
                           FormatChannelField(doc, r, ChannelColumn::TxFreq),
                           FormatChannelField(doc, r, ChannelColumn::Decode),
                           FormatChannelField(doc, r, ChannelColumn::Encode)};
            // A frequency matches any part of its text, a tone only its whole text.
            const bool hit = m.RxFreq.find(wanted) != std::string::npos ||
                             m.TxFreq.find(wanted) != std::string::npos || SameTextIgnoringCase(m.Decode, wanted) ||
                             SameTextIgnoringCase(m.Encode, wanted);
            if (hit) found.push_back(std::move(m));
        }
        // Records keep the order they were created in; the grid shows channel order.
        std::sort(found.begin() + static_cast<std::ptrdiff_t>(first), found.end(),
                  [](const ChannelMatch& a, const ChannelMatch& b) { return a.Channel < b.Channel; });
    }
    return found;
}

}  // namespace mv
