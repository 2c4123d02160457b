/*
 * Fills a document with a fixed demonstration set-up. It selects band 0 and its limits, resets the
 * record, then writes the channels of the Channels table, the two message lines and a few optional
 * features, and takes a snapshot last so the snapshot holds the finished set-up. Each channel slot
 * is added only when FindChannelRecord cannot find it; the frequencies and tones are then set on
 * the found record.
 */
#include "core/features/DemoSetUp.h"

#include <array>

#include "core/channels/ChannelOps.h"
#include "core/document/DocumentOps.h"
#include "core/channels/EmergencyChannels.h"
#include "core/features/MessageLine.h"
#include "core/features/OptFeatureRules.h"
#include "core/features/OptFeatureTable.h"

namespace mv {

namespace {

// One demo channel; Rx and Tx are frequency texts passed unchanged to SetChannelField.
struct DemoChannel {
    int Group;  // 0..5
    int Ch;     // 1..60
    const char* Rx;
    const char* Tx;
    int DecTone;  // tone list position, 0 = off
};

// Group A: calling and simplex; B: repeaters (transmit 100 kHz below); C: the
// club net; D: beacons and data.
constexpr std::array<DemoChannel, 16> Channels{{
    {0, 1, "28.400000", "28.400000", 0},  {0, 2, "28.405000", "28.405000", 0},
    {0, 3, "28.415000", "28.415000", 0},  {0, 4, "28.485000", "28.485000", 0},
    {0, 5, "29.000000", "29.000000", 0},  {0, 6, "29.600000", "29.600000", 0},
    {1, 1, "29.620000", "29.520000", 12}, {1, 2, "29.640000", "29.540000", 12},
    {1, 3, "29.660000", "29.560000", 18}, {1, 4, "29.680000", "29.580000", 18},
    {2, 1, "28.350000", "28.350000", 0},  {2, 2, "28.355000", "28.355000", 0},
    {2, 3, "28.360000", "28.360000", 0},  {3, 1, "28.200000", "28.200000", 0},
    {3, 2, "28.120000", "28.120000", 0},  {3, 3, "28.074000", "28.074000", 0},
}};

}  // namespace

void MakeDemoSetUp(Document& doc)
{
    doc.BandText = BandTextFromIndex(0);
    SetBandLimits(doc);
    ResetDocument(doc, std::string(), "20260101");
    DataFileRecord& rec = doc.Record;

    for (const DemoChannel& c : Channels) {
        // FindChannelRecord gives 0 for a missing slot. A channel whose add fails is left out, and
        // the loop goes on.
        int p = FindChannelRecord(rec, c.Group, c.Ch);
        if (p == 0) {
            if (!AddChannelRec(doc, c.Ch, c.Group, c.Rx)) continue;
            p = FindChannelRecord(rec, c.Group, c.Ch);
        }
        // Covers an add that succeeded but whose record still cannot be found.
        if (p == 0) continue;
        ChannelRecord& r = rec.Record(c.Group, p);
        SetChannelField(doc, r, field::RxFreq, c.Rx);
        SetChannelField(doc, r, field::TxFreq, c.Tx);
        // Position 0 means off. A non-zero position goes to both decode and encode, so each
        // repeater channel in group B gets matching tones.
        if (c.DecTone > 0) {
            SetChannelField(doc, r, field::DecTone, c.DecTone);
            SetChannelField(doc, r, field::EncTone, c.DecTone);
        }
    }

    StoreMessageLine(rec.EmbeddedMessage[0], "MV-8273 DEMO RADIO");
    StoreMessageLine(rec.EmbeddedMessage[1], "10M CLUB NET SUN 1900");

    // Time-out timer 180 s, busy scan, microphone gain 40, the per-channel
    // switches shown in the channel grid.
    SaveOptFeat(rec, 0, 6);
    // SaveOptFeat takes list indices, not stored values. List 0 has an off item first, then
    // numbers from 30 in steps of 30, so index 6 shows 30 + 5 * 30 = 180. List 18 has an off item,
    // then numbers from 1, so index 40 shows 1 + 39 = 40.
    SaveOptFeat(rec, 6, 1);
    SaveOptFeat(rec, 18, 40);
    SaveOptFeat(rec, OptCheckIdBase + optbox::SingleChangeData, 1);
    // This element is written directly, outside SaveOptFeat's rules, and CheckEmergencyChannels
    // then runs on the record.
    rec.OptFeatures[opt::EmergencyChannel] = 5;
    CheckEmergencyChannels(rec);
    rec.SelectedGroup = 0;
    TakeSnapshot(doc);
}

}  // namespace mv
