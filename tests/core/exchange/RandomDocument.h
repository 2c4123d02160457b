/*
 * Builds Document values for tests, starting from the state a new document gets: band text, band
 * limits, then the document reset. RandomDocument then replaces each group's channels with a
 * random subset, added in shuffled order and each with random field values. It also gives every
 * option list and check element a random in-range value, gives each group a random
 * emergency-channel element and writes random printable message lines. Every draw comes from one
 * mt19937 built from the caller's seed, so on the same standard library a seed always yields the
 * same document.
 */
#pragma once
// Documents such as the windows make: new-document defaults, then random
// channels (random order of creation, every field within its list), random
// feature choices and message lines.

#include <random>

#include "core/channels/ChannelOps.h"
#include "core/channels/FreqText.h"
#include "core/channels/ToneList.h"
#include "core/document/DocumentOps.h"
#include "core/channels/EmergencyChannels.h"
#include "core/features/MessageLine.h"
#include "core/features/OptFeatureLists.h"

namespace mv::test {

inline Document NewDocument(int band = 0)
{
    Document doc;
    doc.BandText = BandTextFromIndex(band);
    SetBandLimits(doc);
    ResetDocument(doc, "", "20261213");
    return doc;
}

inline std::string RandomFreqText(std::mt19937& rng, const Document& doc)
{
    // Adding 0.5 before the truncating cast rounds to the nearest step, so a limit held as
    // 143.99999999 still gives 14400000 rather than 14399999; both ends are inclusive, so band
    // edges can be drawn.
    const auto lo = static_cast<long long>(doc.BandLowerLimit * 100000 + 0.5);  // 10 Hz steps
    const auto hi = static_cast<long long>(doc.BandUpperLimit * 100000 + 0.5);
    const long long step = std::uniform_int_distribution<long long>(lo, hi)(rng);
    return FormatFreq(static_cast<double>(step) / 100000.0);
}

inline void RandomChannel(std::mt19937& rng, Document& doc, int g, int ch)
{
    // A channel that AddChannelRec refuses is skipped and gets no random fields.
    if (!AddChannelRec(doc, ch, g, RandomFreqText(rng, doc))) return;
    // The record is fetched at the index given by the group's in-use count once the add has
    // succeeded.
    ChannelRecord& r = doc.Record.Record(g, ChannelRecordsInUse(doc.Record, g));
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    // Half the time the transmit frequency gets its own random value; otherwise it stays as
    // AddChannelRec set it.
    if (pick(2)) SetChannelField(doc, r, field::TxFreq, RandomFreqText(rng, doc));
    for (int f = field::Busy; f <= field::Scan; ++f) SetChannelField(doc, r, f, pick(2));
    // Two times in three the tone is 0; otherwise any index below ToneCount is drawn, which may
    // also be 0.
    SetChannelField(doc, r, field::DecTone, pick(3) ? 0 : pick(ToneCount));
    SetChannelField(doc, r, field::EncTone, pick(3) ? 0 : pick(ToneCount));
    // Fine offsets are written straight into the record in the range -100..99, each in one
    // document out of four.
    if (pick(4) == 0) r.RxFine = static_cast<std::int16_t>(pick(200) - 100);
    if (pick(4) == 0) r.TxFine = static_cast<std::int16_t>(pick(200) - 100);
}

inline Document RandomDocument(unsigned seed, int band = 0)
{
    std::mt19937 rng(seed);
    Document doc = NewDocument(band);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    for (int g = 0; g < GroupCount; ++g) {
        // Replace the defaults with a random set made in random order.
        std::vector<int> channels;
        // Each channel number 1..ChannelsPerGroup is kept with chance 1/3; if none is kept, one
        // random number is used so no group ends up empty.
        for (int ch = 1; ch <= ChannelsPerGroup; ++ch)
            if (pick(3) == 0) channels.push_back(ch);
        if (channels.empty()) channels.push_back(1 + pick(ChannelsPerGroup));
        // Shuffling makes the order of creation differ from numeric order.
        std::shuffle(channels.begin(), channels.end(), rng);
        // Zeroing the count drops the default channels before the random ones are added.
        doc.Record.ChannelCount[g] = 0;
        for (const int ch : channels) RandomChannel(rng, doc, g, ch);
    }
    for (int list = 0; list < OptListCount; ++list) {
        const OptListDef* def = FindOptList(list);
        // Drawing an item index and converting it means the stored value is always a member of
        // that list.
        doc.Record.OptFeatures[def->Element] = static_cast<std::int16_t>(OptStoredFromListIndex(list, pick(def->ItemCount)));
    }
    for (const auto& c : OptChecks()) doc.Record.OptFeatures[c.Element] = static_cast<std::int16_t>(pick(2));
    for (int g = 0; g < GroupCount; ++g)
        doc.Record.OptFeatures[EmergencyChannelElement + g] = static_cast<std::int16_t>(pick(ChannelsPerGroup));
    // Runs after both the channels and the emergency elements are final, so it sees the finished
    // record.
    CheckEmergencyChannels(doc.Record);
    for (auto& line : doc.Record.EmbeddedMessage) {
        std::string text;
        // Length 0..32, each character from ' ' to '~' (32 + 0..94).
        for (int n = pick(33); n > 0; --n) text.push_back(static_cast<char>(' ' + pick(95)));
        StoreMessageLine(line, text);
    }
    return doc;
}

}  // namespace mv::test
