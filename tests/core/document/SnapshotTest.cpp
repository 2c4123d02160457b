/*
 * Checks how a Document's record and its SavedSnapshot are kept in step. TakeSnapshot stamps the
 * model code, band and a new file version into the live record and copies it to SavedSnapshot.
 * RestoreSnapshot goes the other way, rebuilding ModelCode, DataVersion, band text and band limit
 * from the snapshot. LoadTemplate either replaces the record from a file or, on any unreadable
 * path, keeps the record and still takes a snapshot. The last test covers the range checks and the
 * clamped channel count that reading a record depends on.
 */
#include <gtest/gtest.h>

#include "core/document/DocumentOps.h"
#include "core/document/RecordLimits.h"
#include "support/TempDir.h"

namespace mv {
namespace {

// The model code "514" must land in both RadioModel fields as six bytes, with a NUL and then
// spaces. Band1Text must give BandIndex 1, and the old FileVersion V600 must be replaced by V700.
// Afterwards the snapshot must serialize byte for byte like the record.
TEST(Snapshot, TakeWritesModelDataAndCopies)
{
    Document doc;
    doc.ModelCode = "514";
    doc.BandText = Band1Text;
    doc.Record.FileVersion.Assign("V600");
    TakeSnapshot(doc);
    const auto& info = doc.Record.ModelInfo;
    EXPECT_EQ(info.RadioModel.Str(), std::string("514\0  ", 6));
    EXPECT_EQ(info.RadioModel2.Str(), std::string("514\0  ", 6));
    EXPECT_EQ(info.BandIndex, 1);
    EXPECT_EQ(info.ModelType, 249);
    EXPECT_EQ(doc.Record.FileVersion.Str(), "V700");
    EXPECT_EQ(SerializeRecord(doc.SavedSnapshot), SerializeRecord(doc.Record));
}

TEST(Snapshot, RestoreSetsDocumentState)
{
    struct Case {
        std::string radioModel;
        std::string expectedCode;
    };
    // Only the first field restores as itself. A blank field, an unknown code and a field that
    // starts with NUL all fall back to "8273".
    const Case cases[] = {{std::string("514\0  ", 6), "514"},
                          {"      ", "8273"},
                          {std::string("QK55\0 ", 6), "8273"},
                          {std::string("\0     ", 6), "8273"}};
    for (const auto& c : cases) {
        Document doc;
        doc.SavedSnapshot.FileVersion.Assign("V600");
        doc.SavedSnapshot.ModelInfo.RadioModel.Assign(c.radioModel);
        doc.SavedSnapshot.ModelInfo.BandIndex = 1;
        RestoreSnapshot(doc);
        EXPECT_EQ(doc.ModelCode, c.expectedCode);
        EXPECT_EQ(doc.DataVersion, "V600");
        EXPECT_EQ(doc.BandText, Band1Text);
        // BandIndex 1 brings back both Band1Text and the lower limit 24.715.
        EXPECT_DOUBLE_EQ(doc.BandLowerLimit, 24.715);
        EXPECT_EQ(SerializeRecord(doc.Record), SerializeRecord(doc.SavedSnapshot));
    }
}

TEST(LoadTemplate, ReplacesTheDocument)
{
    test::TempDir dir;
    DataFileRecord rec;
    rec.FileVersion.Assign("V700");
    // A channel in group 2 and one option byte are set, so the test can see that both come through
    // the load.
    rec.ChannelCount[2] = 1;
    rec.Record(2, 1).ChNo = 7;
    rec.ModelInfo.BandIndex = 1;
    rec.OptFeatures[3] = 42;
    const RecordBytes bytes = SerializeRecord(rec);
    // Longer than one record: only record 1 counts, the length is not checked.
    test::WriteBytes(dir.File("t.dat"), std::string(bytes.begin(), bytes.end()) + "tail");

    Document doc;
    LoadTemplate(doc, dir.File("t.dat"));
    EXPECT_EQ(doc.Record.OptFeatures[3], 42);
    EXPECT_EQ(doc.Record.Record(2, 1).ChNo, 7);
    EXPECT_EQ(doc.BandText, Band1Text);
    // A freshly loaded template counts as saved, so the record and the snapshot match.
    EXPECT_FALSE(IsDocumentModified(doc));
}

TEST(LoadTemplate, UnreadableTemplateKeepsTheRecordAsSavedState)
{
    test::TempDir dir;
    DataFileRecord bad;
    // 61 is one past the 60 channels a group table holds, which makes the record fail its range
    // check.
    bad.ChannelCount[0] = 61;  // leaves its table
    const RecordBytes badBytes = SerializeRecord(bad);
    test::WriteBytes(dir.File("bad.dat"), std::string(badBytes.begin(), badBytes.end()));
    test::WriteBytes(dir.File("short.dat"), std::string(100, 'V'));

    // The four paths are a missing file, a 100-byte file shorter than a record, an out-of-range
    // record and a folder. Each one must leave the document's own record in place.
    for (const std::string& path : {dir.File("missing.dat"), dir.File("short.dat"), dir.File("bad.dat"),
                                   dir.Path().string()}) {
        Document doc;
        doc.Record.OptFeatures[5] = 9;
        LoadTemplate(doc, path);
        EXPECT_EQ(doc.Record.OptFeatures[5], 9) << path;
        EXPECT_EQ(doc.SavedSnapshot.OptFeatures[5], 9) << path;
        // The bad file's count of 61 never reaches the document.
        EXPECT_EQ(doc.Record.ChannelCount[0], 0) << path;
        EXPECT_EQ(doc.Record.FileVersion.Str(), "V700") << path;  // TakeSnapshot ran
    }
}

TEST(RecordLimits, IndexesOutsideTheirTablesAreFound)
{
    // Every index sits at its upper bound (group 5, counts 60, 8, 16 and 8) or at 0, and all of
    // these must pass.
    DataFileRecord ok;
    ok.ChannelCount = {1, 0, 60, 1, 1, 1};
    for (int g = 0; g < GroupCount; ++g)
        for (int p = 1; p <= ok.ChannelCount[static_cast<std::size_t>(g)]; ++p) ok.Record(g, p).ChNo = static_cast<std::int16_t>(p);
    ok.SelectedGroup = 5;
    ok.DtmfMemoryCount = 8;
    ok.TestFreqCount = 16;
    ok.FleetSyncListCount = 8;
    EXPECT_TRUE(RecordIndexesInRange(ok));

    using Damage = void (*)(DataFileRecord&);
    const Damage damages[] = {
        [](DataFileRecord& r) { r.SelectedGroup = 6; },     [](DataFileRecord& r) { r.SelectedGroup = -1; },
        [](DataFileRecord& r) { r.ChannelCount[1] = -1; },  [](DataFileRecord& r) { r.ChannelCount[1] = 61; },
        [](DataFileRecord& r) { r.Record(0, 1).ChNo = 0; }, [](DataFileRecord& r) { r.Record(2, 60).ChNo = 61; },
        [](DataFileRecord& r) { r.DtmfMemoryCount = 9; },   [](DataFileRecord& r) { r.TestFreqCount = 17; },
        [](DataFileRecord& r) { r.FleetSyncListCount = -1; },
    };
    // Each damage goes into a fresh copy of the good record, so a failure has exactly one cause.
    for (const auto damage : damages) {
        DataFileRecord r = ok;
        damage(r);
        EXPECT_FALSE(RecordIndexesInRange(r));
    }
    DataFileRecord r = ok;
    // UsedChannelCount clamps to 0..60: 32767 gives 60 and -5 gives 0. Group 6, one past the six
    // counts, gives 0.
    r.ChannelCount[3] = 32767;
    EXPECT_EQ(UsedChannelCount(r, 3), 60);
    r.ChannelCount[3] = -5;
    EXPECT_EQ(UsedChannelCount(r, 3), 0);
    EXPECT_EQ(UsedChannelCount(r, 6), 0);
}

}  // namespace
}  // namespace mv
