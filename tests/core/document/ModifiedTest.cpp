#include <gtest/gtest.h>

#include "document/DocumentOps.h"

namespace mv {
namespace {

Document Saved()
{
    Document doc;
    ResetDocument(doc, {}, "20240101");
    // A second channel in group 0, so that order can differ.
    doc.Record.ChannelCount[0] = 2;
    doc.Record.Record(0, 2) = doc.Record.Record(0, 1);
    doc.Record.Record(0, 2).ChNo = 5;
    doc.Record.Record(0, 2).RxFreq.Assign("28500000");
    TakeSnapshot(doc);
    return doc;
}

using Edit = void (*)(DataFileRecord&);

TEST(IsDocumentModified, ComparedMembersCount)
{
    const std::pair<const char*, Edit> edits[] = {
        {"ChannelCount", [](DataFileRecord& r) { r.ChannelCount[3] = 2; }},
        {"RxFreq", [](DataFileRecord& r) { r.Record(0, 1).RxFreq.Assign("28016000"); }},
        {"TxFreq", [](DataFileRecord& r) { r.Record(5, 1).TxFreq.Assign("28016000"); }},
        {"Used", [](DataFileRecord& r) { r.Record(0, 2).Used = 0; }},
        {"Scan", [](DataFileRecord& r) { r.Record(0, 1).Scan = 0; }},
        {"Busy", [](DataFileRecord& r) { r.Record(0, 1).Busy = 1; }},
        {"Echo", [](DataFileRecord& r) { r.Record(0, 1).Echo = 0; }},
        {"HiCut", [](DataFileRecord& r) { r.Record(0, 1).HiCut = 1; }},
        {"Plus10kHz", [](DataFileRecord& r) { r.Record(0, 1).Plus10kHz = 1; }},
        {"NbAnl", [](DataFileRecord& r) { r.Record(0, 1).NbAnl = 1; }},
        {"RogerBeep", [](DataFileRecord& r) { r.Record(0, 1).RogerBeep = 1; }},
        {"ChNo not found", [](DataFileRecord& r) { r.Record(0, 2).ChNo = 6; }},
        {"ModelInfo.AreaCode", [](DataFileRecord& r) { r.ModelInfo.AreaCode = 68; }},
        {"ModelInfo.ProgDate", [](DataFileRecord& r) { r.ModelInfo.ProgDate.Assign("20240102"); }},
        {"ModelInfo.FirmVersion", [](DataFileRecord& r) { r.ModelInfo.FirmVersion.Assign("V6.01"); }},
        {"EmbeddedMessage", [](DataFileRecord& r) { r.EmbeddedMessage[1].Assign("HELLO"); }},
        {"OptFeatures 0", [](DataFileRecord& r) { r.OptFeatures[0] = 3; }},
        {"OptFeatures 44", [](DataFileRecord& r) { r.OptFeatures[44] = 30; }},
    };
    for (const auto& [what, edit] : edits) {
        Document doc = Saved();
        ASSERT_FALSE(IsDocumentModified(doc));
        edit(doc.Record);
        EXPECT_TRUE(IsDocumentModified(doc)) << what;
    }
}

TEST(IsDocumentModified, OtherMembersDoNotCount)
{
    const std::pair<const char*, Edit> edits[] = {
        {"tones", [](DataFileRecord& r) { r.Record(0, 1).DecType = 1; r.Record(0, 1).EncCtcss = 12; }},
        {"fine offsets", [](DataFileRecord& r) { r.Record(0, 1).RxFine = 3; r.Record(0, 1).TxFine = -3; }},
        {"SelectedGroup", [](DataFileRecord& r) { r.SelectedGroup = 4; }},
        {"KeyAssign", [](DataFileRecord& r) { r.KeyAssign[0] = 2; }},
        {"ScanInfo", [](DataFileRecord& r) { r.ScanInfo[5] = 100; }},
        {"DtmfSettings", [](DataFileRecord& r) { r.DtmfSettings.IdCode.Assign("12345"); }},
        {"DtmfMemory", [](DataFileRecord& r) { r.DtmfMemoryCount = 1; r.DtmfMemory[0].No = 1; }},
        {"FleetSync", [](DataFileRecord& r) { r.FleetSyncSettings.IdOwn = 5; r.FleetSyncListCount = 2; }},
        {"TestFreq", [](DataFileRecord& r) { r.TestFreq[0].RxMark = 1; r.TestFreqCount = 7; }},
        {"OptFeatures 45..50", [](DataFileRecord& r) { for (int i = 45; i <= 50; ++i) r.OptFeatures[static_cast<std::size_t>(i)] = 7; }},
        {"records beyond the count", [](DataFileRecord& r) { r.Record(1, 5).ChNo = 5; }},
        {"FileVersion", [](DataFileRecord& r) { r.FileVersion.Assign("V600"); }},
    };
    for (const auto& [what, edit] : edits) {
        Document doc = Saved();
        edit(doc.Record);
        EXPECT_FALSE(IsDocumentModified(doc)) << what;
    }
}

TEST(IsDocumentModified, SameChannelsInAnotherOrderAreUnchanged)
{
    Document doc = Saved();
    std::swap(doc.Record.Record(0, 1), doc.Record.Record(0, 2));
    EXPECT_FALSE(IsDocumentModified(doc));
    doc.Record.Record(0, 1).Echo = 0;  // now channel 5, at position 1, differs
    EXPECT_TRUE(IsDocumentModified(doc));
}

TEST(IsDocumentModified, DamagedCountsStayInsideTheTable)
{
    Document doc = Saved();
    doc.Record.ChannelCount[2] = 32000;
    doc.SavedSnapshot.ChannelCount[2] = 32000;
    EXPECT_FALSE(IsDocumentModified(doc));
    doc.Record.ChannelCount[2] = -7;
    doc.SavedSnapshot.ChannelCount[2] = -7;
    EXPECT_FALSE(IsDocumentModified(doc));
}

}  // namespace
}  // namespace mv
