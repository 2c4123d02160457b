/*
 * Gives one value to every selected channel of group g. ChannelsOf maps the rows to record
 * positions, and an empty selection or a bad value is refused with a message in the given
 * language. Done then reports the changed channels. Both operations check everything before
 * writing anything, so a refusal leaves the document unchanged.
 */
#include "core/channels/ChannelColumns.h"

#include "core/channels/ChannelOps.h"
#include "core/channels/ChannelView.h"
#include "core/channels/FreqText.h"
#include "core/base/NumberText.h"
#include "core/channels/RowSlots.h"
#include "core/text/ChannelOpsTexts.h"
#include "core/base/FillText.h"

namespace mv {

namespace {

// A refusal carries only the message; every other member keeps ChannelOpResult's defaults.
ChannelOpResult Refused(std::string message)
{
    ChannelOpResult r;
    r.Message = std::move(message);
    return r;
}

// Record positions of the channels in the rows, in row order.
std::vector<std::pair<int, int>> ChannelsOf(const DataFileRecord& rec, int g, const std::vector<int>& rows)
{
    // A row without a channel (FindChannelRecord gives 0) is left out, so the list can be shorter
    // than rows.
    std::vector<std::pair<int, int>> out;  // (row, record position)
    for (int ch : NormalRows(rows))
        if (const int p = FindChannelRecord(rec, g, ch); p > 0) out.emplace_back(ch, p);
    return out;
}

ChannelOpResult Done(const std::vector<std::pair<int, int>>& channels)
{
    ChannelOpResult r;
    r.Ok = true;
    // Count and Rows cover the channels actually changed, not every selected row.
    r.Count = static_cast<int>(channels.size());
    for (const auto& c : channels) r.Rows.push_back(c.first);
    return r;
}

}  // namespace

ChannelOpResult SetColumn(Document& doc, int g, const std::vector<int>& rows, int fieldCode, int position, int lang)
{
    const auto channels = ChannelsOf(doc.Record, g, rows);
    if (channels.empty()) return Refused(texts::MsgNoRowSelected.In(lang));
    const auto items = ChannelListItems(fieldCode, lang);
    // The position is checked against the column's item list before any channel is touched, so a
    // bad position changes none of them.
    if (position < 0 || position >= static_cast<int>(items.size()))
        return Refused(FillText(texts::MsgValueNotAllowed[lang], {FormatInteger(position)}));
    for (const auto& [ch, p] : channels) SetChannelField(doc, doc.Record.Record(g, p), fieldCode, position);
    return Done(channels);
}

ChannelOpResult SetTxOffset(Document& doc, int g, const std::vector<int>& rows, double offsetMHz, int lang)
{
    const auto channels = ChannelsOf(doc.Record, g, rows);
    if (channels.empty()) return Refused(texts::MsgNoRowSelected.In(lang));
    std::vector<std::string> stored;
    for (const auto& [ch, p] : channels) {
        const auto rx = StoredFreqMHz(doc.Record.Record(g, p).RxFreq.Str());
        // A stored RX that does not read as a frequency leaves tx at 0 and refuses the whole
        // operation. The band check is inclusive at both limits.
        const double tx = rx ? FreqAlignStep(doc, *rx + offsetMHz) : 0.0;
        if (!rx || tx < doc.BandLowerLimit || tx > doc.BandUpperLimit)
            return Refused(FillText(texts::MsgTxOffsetOutOfBand[lang],
                                    {FormatShortest(offsetMHz), FormatInteger(ch), FormatFreq(tx), doc.BandText}));
        // The TX texts are gathered first and written only in the second loop, after every channel
        // has passed the band check.
        stored.push_back(FreqTextToStore(doc, FormatFreq(tx)));
    }
    for (std::size_t i = 0; i < channels.size(); ++i)
        doc.Record.Record(g, channels[i].second).TxFreq.Assign(stored[i]);
    return Done(channels);
}

}  // namespace mv
