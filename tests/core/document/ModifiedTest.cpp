/*
 * These tests check IsDocumentModified, which compares the live record and document state with the
 * snapshot taken by TakeSnapshot. Each case starts from Saved, a freshly reset document with a
 * second channel in group 0, and applies one edit through an Edit function pointer. Members a save
 * writes must count as changes, while view state and the members a save stamps itself must not.
 */
#include <gtest/gtest.h>

#include "core/document/DocumentOps.h"

namespace mv {
namespace {

Document Saved()
{
    Document doc;
    ResetDocument(doc, {}, "20240101");
    // A second channel in group 0, so that order can differ.
    doc.Record.ChannelCount[0] = 2;
    // A copy of channel 1 with its own ChNo and frequency, so swapping the two changes the order
    // without changing either channel.
    doc.Record.Record(0, 2) = doc.Record.Record(0, 1);
    doc.Record.Record(0, 2).ChNo = 5;
    doc.Record.Record(0, 2).RxFreq.Assign("28500000");
    // The snapshot taken here is the saved state each case compares against.
    TakeSnapshot(doc);
    return doc;
}

using Edit = void (*)(DataFileRecord&);

// Every member a window (or a read, or a template) can change counts: a save
// would write it differently.
TEST(IsDocumentModified, EveryWrittenMemberCounts)
{
    // One small edit per written member; the OptFeatures 45 to 50 edits increment instead of
    // assigning, so they differ from whatever value the reset left.
    const std::pair<const char*, Edit> edits[] = {
        {"ChannelCount", [](DataFileRecord& r) { r.ChannelCount[3] = 2; }},
        {"ChNo", [](DataFileRecord& r) { r.Record(0, 2).ChNo = 6; }},
        {"Used", [](DataFileRecord& r) { r.Record(0, 2).Used = 0; }},
        {"RxFreq", [](DataFileRecord& r) { r.Record(0, 1).RxFreq.Assign("28016000"); }},
        {"TxFreq", [](DataFileRecord& r) { r.Record(5, 1).TxFreq.Assign("28016000"); }},
        {"Scan", [](DataFileRecord& r) { r.Record(0, 1).Scan = 0; }},
        {"Busy", [](DataFileRecord& r) { r.Record(0, 1).Busy = 1; }},
        {"Echo", [](DataFileRecord& r) { r.Record(0, 1).Echo = 0; }},
        {"HiCut", [](DataFileRecord& r) { r.Record(0, 1).HiCut = 1; }},
        {"Plus10kHz", [](DataFileRecord& r) { r.Record(0, 1).Plus10kHz = 1; }},
        {"NbAnl", [](DataFileRecord& r) { r.Record(0, 1).NbAnl = 1; }},
        {"RogerBeep", [](DataFileRecord& r) { r.Record(0, 1).RogerBeep = 1; }},
        {"RxFine", [](DataFileRecord& r) { r.Record(0, 1).RxFine = 3; }},
        {"TxFine", [](DataFileRecord& r) { r.Record(0, 1).TxFine = -3; }},
        {"DecType", [](DataFileRecord& r) { r.Record(0, 1).DecType = 1; }},
        {"EncType", [](DataFileRecord& r) { r.Record(0, 1).EncType = 2; }},
        {"DecCtcss", [](DataFileRecord& r) { r.Record(0, 1).DecCtcss = 12; }},
        {"DecDcs", [](DataFileRecord& r) { r.Record(0, 1).DecDcs = 7; }},
        {"EncCtcss", [](DataFileRecord& r) { r.Record(0, 1).EncCtcss = 12; }},
        {"EncDcs", [](DataFileRecord& r) { r.Record(0, 1).EncDcs = 7; }},
        {"channel order", [](DataFileRecord& r) { std::swap(r.Record(0, 1), r.Record(0, 2)); }},
        {"ModelInfo.AreaCode", [](DataFileRecord& r) { r.ModelInfo.AreaCode = 68; }},
        {"ModelInfo.BandIndex2", [](DataFileRecord& r) { r.ModelInfo.BandIndex2 = 1; }},
        {"ModelInfo.ProgDate", [](DataFileRecord& r) { r.ModelInfo.ProgDate.Assign("20240102"); }},
        {"ModelInfo.FirmVersion", [](DataFileRecord& r) { r.ModelInfo.FirmVersion.Assign("V6.01"); }},
        {"EmbeddedMessage 0", [](DataFileRecord& r) { r.EmbeddedMessage[0].Assign("HELLO"); }},
        {"EmbeddedMessage 1", [](DataFileRecord& r) { r.EmbeddedMessage[1].Assign("HELLO"); }},
        {"OptFeatures 0", [](DataFileRecord& r) { r.OptFeatures[0] = 3; }},
        {"OptFeatures 44", [](DataFileRecord& r) { r.OptFeatures[44] = 30; }},
        {"OptFeatures 45 Vox Level", [](DataFileRecord& r) { ++r.OptFeatures[45]; }},
        {"OptFeatures 46 Vox Time", [](DataFileRecord& r) { ++r.OptFeatures[46]; }},
        {"OptFeatures 47 Tx Gate", [](DataFileRecord& r) { ++r.OptFeatures[47]; }},
        {"OptFeatures 48 Rx NC", [](DataFileRecord& r) { ++r.OptFeatures[48]; }},
        {"OptFeatures 49 NrBypass", [](DataFileRecord& r) { ++r.OptFeatures[49]; }},
        {"OptFeatures 50 MicType", [](DataFileRecord& r) { ++r.OptFeatures[50]; }},
        {"KeyAssign", [](DataFileRecord& r) { r.KeyAssign[0] = 2; }},
        {"ScanInfo", [](DataFileRecord& r) { r.ScanInfo[5] = 100; }},
        {"DtmfSettings", [](DataFileRecord& r) { r.DtmfSettings.IdCode.Assign("12345"); }},
        {"DtmfMemory", [](DataFileRecord& r) { r.DtmfMemoryCount = 1; r.DtmfMemory[0].No = 1; }},
        {"FleetSync", [](DataFileRecord& r) { r.FleetSyncSettings.IdOwn = 5; }},
        {"FleetSyncList", [](DataFileRecord& r) { r.FleetSyncListCount = 2; }},
        {"TestFreq", [](DataFileRecord& r) { r.TestFreq[0].RxMark = 1; }},
    };
    for (const auto& [what, edit] : edits) {
        // A fresh document per edit, so each case tests one change alone.
        Document doc = Saved();
        ASSERT_FALSE(IsDocumentModified(doc));
        edit(doc.Record);
        EXPECT_TRUE(IsDocumentModified(doc)) << what;
    }
}

TEST(IsDocumentModified, DocumentStateASaveWritesCounts)
{
    Document doc = Saved();
    doc.BandText = Band1Text;
    EXPECT_TRUE(IsDocumentModified(doc));
    doc = Saved();
    // The model code is document state a save writes, so it counts.
    doc.ModelCode = "514";
    EXPECT_TRUE(IsDocumentModified(doc));
}

TEST(IsDocumentModified, ViewStateAndSaveStampsDoNotCount)
{
    // Changes to what a save overwrites from the document or what only the view shows.
    const std::pair<const char*, Edit> edits[] = {
        {"SelectedGroup", [](DataFileRecord& r) { r.SelectedGroup = 4; }},
        // A save stamps these from the document's model, band and version.
        {"FileVersion", [](DataFileRecord& r) { r.FileVersion.Assign("V600"); }},
        {"ModelInfo.RadioModel", [](DataFileRecord& r) { r.ModelInfo.RadioModel.Assign("QK55"); }},
        {"ModelInfo.BandIndex", [](DataFileRecord& r) { r.ModelInfo.BandIndex = 1; }},
    };
    for (const auto& [what, edit] : edits) {
        Document doc = Saved();
        edit(doc.Record);
        // A difference from the snapshot in these members alone leaves the document unmodified.
        EXPECT_FALSE(IsDocumentModified(doc)) << what;
    }
}

TEST(IsDocumentModified, DamagedCountsStayInsideTheTable)
{
    Document doc = Saved();
    // Record and snapshot hold the same out-of-range count; the comparison must stay inside the
    // table rather than walk 32000 or -7 channels, and equal counts read as unmodified.
    doc.Record.ChannelCount[2] = 32000;
    doc.SavedSnapshot.ChannelCount[2] = 32000;
    EXPECT_FALSE(IsDocumentModified(doc));
    doc.Record.ChannelCount[2] = -7;
    doc.SavedSnapshot.ChannelCount[2] = -7;
    EXPECT_FALSE(IsDocumentModified(doc));
}

}  // namespace
}  // namespace mv
