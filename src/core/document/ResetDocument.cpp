// The new-document defaults.

#include <array>
#include <filesystem>
#include <string>

#include "core/document/DocumentOps.h"

namespace mv {

namespace {

// Record 1 of each group: the channel every new document starts with.
constexpr std::array<const char*, GroupCount> DefaultChannelFreq = {
    "28015000", "28145000", "28115000", "28085000", "28055000", "28025000"};

// OptFeatures defaults; indexes 45, 46, 47 and 50 keep 0.
constexpr std::array<std::int16_t, OptFeatureCount> DefaultOptFeatures = {
    2, 105, 2, 105, 3, 1, 0, 4, 0, 60,       // 0..9
    110, 160, 1, 1, 1, 1, 1, 1, 0, 0,        // 10..19
    0, 9, 9, 9, 0, 0, 0, 0, 0, 0,            // 20..29
    31, 15, 0, 0, 0, 0, 0, 0, 1, 1,          // 30..39
    100, 0, 0, 31, 31, 0, 0, 0, 1, 0,        // 40..49
    0};                                      // 50

// Receive and transmit text of one test-frequency entry, stored with AssignWithNul.
struct TestFreqDefault {
    const char* Rx;
    const char* Tx;
};
constexpr std::array<TestFreqDefault, 6> DefaultTestFreq = {{
    {"1505", "151"}, {"1305", "131"}, {"1795", "179"}, {"155", "155"}, {"152", "152"}, {"154", "154"}}};

// Sets only record 1 of each group, with count 1 and ChNo 1; the other records keep the values of
// the fresh record ResetDocument starts from.
void ResetChannels(DataFileRecord& r)
{
    for (int g = 0; g < GroupCount; ++g) {
        r.ChannelCount[static_cast<std::size_t>(g)] = 1;
        ChannelRecord& ch = r.Record(g, 1);
        ch.ChNo = 1;
        ch.Used = 1;
        // The same frequency text goes to receive and transmit.
        ch.RxFreq.Assign(DefaultChannelFreq[static_cast<std::size_t>(g)]);
        ch.TxFreq.Assign(DefaultChannelFreq[static_cast<std::size_t>(g)]);
        ch.Scan = 1;
        ch.Busy = 0;
        ch.Echo = 1;
        ch.HiCut = 0;
        ch.Plus10kHz = 0;
        ch.NbAnl = 0;
        ch.RogerBeep = 0;
    }
}

void ResetFeatures(DataFileRecord& r)
{
    // Copies the whole table; the initializer lists indexes 0..50, and any index it leaves out is
    // zero.
    r.OptFeatures = DefaultOptFeatures;
    r.KeyAssign = {255, 10};
    r.ScanInfo = {0, 255, 31, 51, 1, 3, 3};

    auto& d = r.DtmfSettings;
    d.DtmfSpeed = 0;
    d.FirstDigitTime = 0;
    d.FirstDigitDelay = 10;
    d.StarHashTone = 0;
    d.DCodeAssignment = 0;
    d.DtmfSideTone = 1;
    d.IdCode.Assign("000");
    d.GroupCode = 0;
    d.AutoResetTimer = 10;
    d.CallAlert = 0;
    d.Transpond = 0;
    d.ClearToTranspond = 0;
    d.StunCode.AssignWithNul("");
    d.StunType = 0;
    // With a count of 0, no DTMF memory entry is in use.
    r.DtmfMemoryCount = 0;

    auto& f = r.FleetSyncSettings;
    f.FleetOwn = 255;
    f.IdOwn = 0;
    f.BaudRate = 0;
    f.DataTxModDelay = 400;
    f.MessageModeTimer = 10;
    f.PttIdSideTone = 1;
    r.FleetSyncListCount = 0;

    // The count equals the six defaults, numbered 1..6 by the loop.
    r.TestFreqCount = static_cast<std::int16_t>(DefaultTestFreq.size());
    for (std::size_t i = 0; i < DefaultTestFreq.size(); ++i) {
        TestFreqEntry& e = r.TestFreq[i];
        e.No = static_cast<std::int16_t>(i + 1);
        e.RxMark = 15;
        e.TxMark = 15;
        // AssignWithNul stores the value, one NUL, then spaces: "1505" becomes '1','5','0','5',
        // NUL, then padding.
        e.RxFreq.AssignWithNul(DefaultTestFreq[i].Rx);
        e.TxFreq.AssignWithNul(DefaultTestFreq[i].Tx);
    }

    r.EmbeddedMessage[0].AssignWithNul("");
    r.EmbeddedMessage[1].AssignWithNul("");
}

}  // namespace

// The model and band must already be set, since the record takes its band index and model code
// from them.
void ResetDocument(Document& doc, const std::string& initFolder, const std::string& today)
{
    doc.IsUntitled = true;
    doc.DocumentPath = UntitledName;

    // Start from the values a fresh record has, so that a reset gives the same
    // document whatever was loaded before.
    doc.Record = DataFileRecord{};
    DataFileRecord& r = doc.Record;
    r.FileVersion.Assign(ProgramDataVersion);
    r.SelectedGroup = 0;
    ResetChannels(r);
    ResetFeatures(r);

    auto& info = r.ModelInfo;
    // Read from the current BandText, so SetStartModel or an earlier document must have set it.
    info.BandIndex2 = static_cast<std::int16_t>(BandIndexFromText(doc.BandText));
    info.RadioModel2.AssignWithNul(doc.ModelCode);
    info.AreaCode = 67;
    // today is stored as given ("YYYYMMDD" from StartUp), padded or cut to the field's size.
    info.ProgDate.Assign(today);
    info.FirmVersion.Assign("V6.00");

    // A readable template replaces the record; an unreadable one leaves the defaults, and
    // LoadTemplate takes a snapshot either way.
    if (!initFolder.empty())
        LoadTemplate(doc, (std::filesystem::path(initFolder) / NewTemplateName(doc)).string());
    // With no init folder, this snapshot is the one that makes the fresh document unmodified.
    TakeSnapshot(doc);
}

// Must run before ResetDocument, which reads BandText and ModelCode.
void SetStartModel(Document& doc)
{
    doc.ModelName = OwnModelCode;
    doc.ModelCode = OwnModelCode;
    doc.BandText = Band0Text;
    doc.DataVersion = ProgramDataVersion;
    SetBandLimits(doc);
}

// The reset loads the band's "new" template, then the start template replaces it when readable;
// both names come from the band index.
void StartDocument(Document& doc, const std::string& initFolder, const std::string& today)
{
    SetStartModel(doc);
    ResetDocument(doc, initFolder, today);
    // When this template cannot be read, the document from the reset stays and only its snapshot
    // is taken again.
    if (!initFolder.empty())
        LoadTemplate(doc, (std::filesystem::path(initFolder) / StartTemplateName(doc)).string());
}

}  // namespace mv
