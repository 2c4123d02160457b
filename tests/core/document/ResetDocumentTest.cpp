/*
 * Tests ResetDocument. After it, each group holds one channel at a group-dependent frequency, and
 * the option, DTMF, FleetSync, test-frequency and model fields hold fixed values. The path and
 * untitled state are reset, and the saved snapshot equals the record. A template file named by
 * band in the given folder replaces the defaults, and earlier edits leave no trace.
 */
#include <gtest/gtest.h>

#include "core/document/DocumentOps.h"
#include "support/TempDir.h"

namespace mv {
namespace {

// Path and untitled flag are set before the reset so the tests can see it replace them; the date
// string becomes ProgDate.
Document FreshDocument(int band, const std::string& initFolder = {})
{
    Document doc;
    doc.BandText = BandTextFromIndex(band);
    SetBandLimits(doc);
    doc.DocumentPath = "/somewhere/old.dat";
    doc.IsUntitled = false;
    ResetDocument(doc, initFolder, "20240131");
    return doc;
}

TEST(ResetDocument, ChannelDefaults)
{
    const Document doc = FreshDocument(0);
    // Band 0's first-channel frequency for each of the six groups, as digit text.
    const char* freq[] = {"28015000", "28145000", "28115000", "28085000", "28055000", "28025000"};
    for (int g = 0; g < GroupCount; ++g) {
        SCOPED_TRACE(g);
        EXPECT_EQ(doc.Record.ChannelCount[static_cast<std::size_t>(g)], 1);
        // Record(g, 1) is checked as the one used channel, and Record(g, 2) as an empty slot with
        // ChNo 0.
        const ChannelRecord& c = doc.Record.Record(g, 1);
        EXPECT_EQ(c.ChNo, 1);
        EXPECT_EQ(c.Used, 1);
        EXPECT_EQ(c.RxFreq.Str(), freq[g]);
        EXPECT_EQ(c.TxFreq.Str(), freq[g]);
        EXPECT_EQ(c.Scan, 1);
        EXPECT_EQ(c.Echo, 1);
        for (auto v : {c.Busy, c.HiCut, c.Plus10kHz, c.NbAnl, c.RogerBeep, c.RxFine, c.TxFine, c.DecType,
                       c.EncType, c.DecCtcss, c.DecDcs, c.EncCtcss, c.EncDcs})
            EXPECT_EQ(v, 0);
        EXPECT_EQ(doc.Record.Record(g, 2).ChNo, 0);
    }
}

TEST(ResetDocument, FeatureAndCarriedDefaults)
{
    const Document doc = FreshDocument(0);
    const DataFileRecord& r = doc.Record;
    // Index 9 is 60, the value the template test expects when no template exists.
    const std::array<std::int16_t, OptFeatureCount> features = {
        2, 105, 2, 105, 3, 1, 0, 4, 0, 60, 110, 160, 1, 1, 1, 1, 1, 1, 0, 0, 0, 9, 9, 9, 0, 0,
        0, 0,   0, 0,   31, 15, 0, 0, 0, 0, 0, 0,  1, 1, 100, 0, 0, 31, 31, 0, 0, 0, 1, 0, 0};
    EXPECT_EQ(r.OptFeatures, features);
    EXPECT_EQ(r.KeyAssign, (std::array<std::int16_t, 2>{255, 10}));
    EXPECT_EQ(r.ScanInfo, (std::array<std::int16_t, 7>{0, 255, 31, 51, 1, 3, 3}));

    const auto& d = r.DtmfSettings;
    EXPECT_EQ((std::array<int, 6>{d.DtmfSpeed, d.FirstDigitTime, d.FirstDigitDelay, d.StarHashTone,
                                  d.DCodeAssignment, d.DtmfSideTone}),
              (std::array<int, 6>{0, 0, 10, 0, 0, 1}));
    EXPECT_EQ(d.IdCode.Str(), "000       ");
    EXPECT_EQ((std::array<int, 5>{d.GroupCode, d.AutoResetTimer, d.CallAlert, d.Transpond, d.ClearToTranspond}),
              (std::array<int, 5>{0, 10, 0, 0, 0}));
    // StunCode starts with a NUL followed by nine spaces, unlike IdCode's digits and spaces.
    EXPECT_EQ(d.StunCode.Str(), std::string("\0         ", 10));
    EXPECT_EQ(d.StunType, 0);
    EXPECT_EQ(r.DtmfMemoryCount, 0);

    const auto& f = r.FleetSyncSettings;
    EXPECT_EQ((std::array<long, 6>{f.FleetOwn, f.IdOwn, f.BaudRate, f.DataTxModDelay, f.MessageModeTimer,
                                   f.PttIdSideTone}),
              (std::array<long, 6>{255, 0, 0, 400, 10, 1}));
    EXPECT_EQ(r.FleetSyncListCount, 0);

    EXPECT_EQ(r.TestFreqCount, 6);
    const char* rx[] = {"1505", "1305", "1795", "155", "152", "154"};
    const char* tx[] = {"151", "131", "179", "155", "152", "154"};
    for (int i = 0; i < 6; ++i) {
        const TestFreqEntry& e = r.TestFreq[static_cast<std::size_t>(i)];
        EXPECT_EQ(e.No, i + 1);
        EXPECT_EQ(e.RxMark, 15);
        EXPECT_EQ(e.TxMark, 15);
        // Built with AssignWithNul so the whole 8 bytes, NUL and padding included, are compared.
        FixedText<8> expectRx, expectTx;
        expectRx.AssignWithNul(rx[i]);
        expectTx.AssignWithNul(tx[i]);
        EXPECT_EQ(e.RxFreq, expectRx) << i;
        EXPECT_EQ(e.TxFreq, expectTx) << i;
    }
    // A NUL plus 31 spaces fills the 32-byte message.
    EXPECT_EQ(r.EmbeddedMessage[0].Str(), std::string("\0", 1) + std::string(31, ' '));
    EXPECT_EQ(r.EmbeddedMessage[1].Str(), r.EmbeddedMessage[0].Str());
}

TEST(ResetDocument, ModelDataAndState)
{
    for (int band : {0, 1}) {
        const Document doc = FreshDocument(band);
        const auto& m = doc.Record.ModelInfo;
        EXPECT_EQ(doc.Record.FileVersion.Str(), "V700");
        EXPECT_EQ(doc.Record.SelectedGroup, 0);
        EXPECT_EQ(m.RadioModel.Str(), std::string("8273\0 ", 6));
        EXPECT_EQ(m.RadioModel2.Str(), std::string("8273\0 ", 6));
        EXPECT_EQ(m.ModelType, 248);
        EXPECT_EQ(m.BandIndex, band);
        EXPECT_EQ(m.BandIndex2, band);
        EXPECT_EQ(m.AreaCode, 67);
        EXPECT_EQ(m.ProgDate.Str(), "20240131");
        EXPECT_EQ(m.FirmVersion.Str(), "V6.00");
        EXPECT_TRUE(doc.IsUntitled);
        EXPECT_EQ(doc.DocumentPath, "new.dat");
        // The snapshot is taken from the reset record, so the document starts unmodified.
        EXPECT_FALSE(IsDocumentModified(doc));
        EXPECT_EQ(SerializeRecord(doc.Record), SerializeRecord(doc.SavedSnapshot));
    }
}

TEST(ResetDocument, LoadsTheNewDocumentTemplateOfItsBand)
{
    test::TempDir dir;
    Document tpl = FreshDocument(1);
    tpl.Record.OptFeatures[9] = 77;
    tpl.Record.Record(0, 1).Scan = 0;
    // TakeSnapshot copies the edits into SavedSnapshot, which is what gets written as the
    // template.
    TakeSnapshot(tpl);
    const RecordBytes bytes = SerializeRecord(tpl.SavedSnapshot);
    test::WriteBytes(dir.File("1_LN-7373_New.dat"), std::string(bytes.begin(), bytes.end()));

    const Document withTemplate = FreshDocument(1, dir.Path().string());
    EXPECT_EQ(withTemplate.Record.OptFeatures[9], 77);
    EXPECT_EQ(withTemplate.Record.Record(0, 1).Scan, 0);
    // Loading the template also sets the snapshot, so the document starts unmodified.
    EXPECT_FALSE(IsDocumentModified(withTemplate));

    // Band 0 looks for 0_LN-7373_New.dat, which is not there: the defaults stay.
    const Document band0 = FreshDocument(0, dir.Path().string());
    EXPECT_EQ(band0.Record.OptFeatures[9], 60);
}

TEST(ResetDocument, GivesTheSameDocumentWhateverCameBefore)
{
    Document doc = FreshDocument(0);
    // Dirties the channel count, a slot beyond the default count and a feature; the reset must
    // clear all three.
    doc.Record.ChannelCount[0] = 5;
    doc.Record.Record(0, 4).ChNo = 4;
    doc.Record.OptFeatures[46] = 3;
    ResetDocument(doc, {}, "20240131");
    EXPECT_EQ(SerializeRecord(doc.Record), SerializeRecord(FreshDocument(0).Record));
}

}  // namespace
}  // namespace mv
