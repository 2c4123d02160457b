#pragma once
// A document for the report tests: channels in groups A, C and E only, every
// receive frequency different; group A full (60 channels, so its table runs
// over a page), group C transmitting 100 kHz above its receive frequencies.

#include <string>
#include <vector>

#include "core/channels/ChannelOps.h"
#include "core/channels/FreqText.h"
#include "core/document/DocumentOps.h"
#include "core/features/MessageLine.h"

namespace mv::test {

struct ReportChannel {
    int Group;
    int Ch;
    std::string Rx;
    std::string Tx;
};

inline std::vector<ReportChannel> ReportChannels()
{
    std::vector<ReportChannel> channels;
    for (int ch = 1; ch <= 60; ++ch) {
        const std::string f = FormatFreq(28.005 + 0.02 * (ch - 1));  // 28.005000 .. 29.185000
        channels.push_back({0, ch, f, f});
    }
    for (int ch = 1; ch <= 5; ++ch)
        channels.push_back({2, ch * 3, FormatFreq(29.305 + 0.01 * ch), FormatFreq(29.405 + 0.01 * ch)});
    for (int ch = 1; ch <= 3; ++ch) {
        const std::string f = FormatFreq(29.615 + 0.015 * ch);
        channels.push_back({4, 60 - ch, f, f});
    }
    return channels;
}

inline Document ReportDocument()
{
    Document doc;
    doc.BandText = BandTextFromIndex(0);
    SetBandLimits(doc);
    ResetDocument(doc, "", "20261213");
    for (auto& count : doc.Record.ChannelCount) count = 0;
    for (const auto& c : ReportChannels()) {
        AddChannelRec(doc, c.Ch, c.Group, c.Rx);
        ChannelRecord& r = doc.Record.Record(c.Group, ChannelRecordsInUse(doc.Record, c.Group));
        SetChannelField(doc, r, field::TxFreq, c.Tx);
    }
    StoreMessageLine(doc.Record.EmbeddedMessage[0], "CLUB NET 28.5");
    StoreMessageLine(doc.Record.EmbeddedMessage[1], "SUNDAY 19:00");
    return doc;
}

}  // namespace mv::test
