/*
 * Declares the in-memory record of a whole document and the single walk that fixes its byte
 * layout. DataFileRecord nests the channel, model, DTMF and FleetSync records and the fixed lists.
 * VisitRecord names each member once, and SerializeRecord and DeserializeRecord drive that walk
 * with a writer or a reader. The layout therefore lives only in that walk and in RecordFileSize.
 * Adding, removing or resizing a member means changing both, or the size asserts fail.
 */
#pragma once
// The document record and its data-file layout.
//
// The data file is this record written whole: exactly RecordFileSize bytes,
// little-endian integers, no padding, members in the order below. The layout
// is written and read member by member through VisitRecord, never by casting a
// struct to bytes.

#include <array>
#include <cstdint>

#include "core/document/FixedText.h"

namespace mv {

constexpr int GroupCount = 6;
constexpr int ChannelsPerGroup = 60;
constexpr int OptFeatureCount = 51;
// This is the sum of every member's width: 18 header bytes, 18000 for channels, 33 model info, 102
// option features, 4 key assignment, 14 scan info, 44 DTMF settings, 18 FleetSync settings, 146
// DTMF memory, 354 test frequencies, 64 message and 66 FleetSync list bytes.
constexpr std::size_t RecordFileSize = 18863;

// Each channel takes 50 bytes in the file: 17 two-byte integers and two 8-byte frequency texts.
struct ChannelRecord {
    std::int16_t ChNo = 0;
    std::int16_t Used = 0;
    FixedText<8> RxFreq;
    FixedText<8> TxFreq;
    std::int16_t Scan = 0;
    std::int16_t Busy = 0;
    std::int16_t Echo = 0;
    std::int16_t HiCut = 0;
    std::int16_t Plus10kHz = 0;
    std::int16_t NbAnl = 0;
    std::int16_t RogerBeep = 0;
    std::int16_t RxFine = 0;
    std::int16_t TxFine = 0;
    std::int16_t DecType = 0;
    std::int16_t EncType = 0;
    std::int16_t DecCtcss = 0;
    std::int16_t DecDcs = 0;
    std::int16_t EncCtcss = 0;
    std::int16_t EncDcs = 0;
};

struct ModelInfoRecord {
    FixedText<6> RadioModel;
    std::int16_t ModelType = 0;
    std::int16_t BandIndex = 0;
    FixedText<8> ProgDate;
    FixedText<5> FirmVersion;
    FixedText<6> RadioModel2;
    std::int16_t BandIndex2 = 0;
    std::int16_t AreaCode = 0;
};

struct DtmfSettingsRecord {
    std::int16_t DtmfSpeed = 0;
    std::int16_t FirstDigitTime = 0;
    std::int16_t FirstDigitDelay = 0;
    std::int16_t StarHashTone = 0;
    std::int16_t DCodeAssignment = 0;
    std::int16_t DtmfSideTone = 0;
    FixedText<10> IdCode;
    std::int16_t GroupCode = 0;
    std::int16_t AutoResetTimer = 0;
    std::int16_t CallAlert = 0;
    std::int16_t Transpond = 0;
    std::int16_t ClearToTranspond = 0;
    FixedText<10> StunCode;
    std::int16_t StunType = 0;
};

struct FleetSyncSettingsRecord {
    std::int16_t FleetOwn = 0;
    // IdOwn, DataTxModDelay and MessageModeTimer are the only four-byte members here, so this
    // record takes 18 bytes.
    std::int32_t IdOwn = 0;
    std::int16_t BaudRate = 0;
    std::int32_t DataTxModDelay = 0;
    std::int32_t MessageModeTimer = 0;
    std::int16_t PttIdSideTone = 0;
};

struct DtmfMemoryEntry {
    std::int16_t No = 0;
    FixedText<16> Code;
};

// Each entry takes 22 bytes, and the sixteen entries take 352.
struct TestFreqEntry {
    std::int16_t No = 0;
    FixedText<8> RxFreq;
    FixedText<8> TxFreq;
    std::int16_t RxMark = 0;
    std::int16_t TxMark = 0;
};

struct FleetSyncEntry {
    std::int16_t Row = 0;
    std::int16_t Fleet = 0;
    std::int32_t Id = 0;
};

struct DataFileRecord {
    FixedText<4> FileVersion;
    // SelectedGroup is bytes 4 and 5 of the file; EditHistory reads and blanks this pair by
    // offset, so it must stay second.
    std::int16_t SelectedGroup = 0;
    std::array<std::int16_t, GroupCount> ChannelCount{};
    // ChannelTable[grp][ch - 1]; in the file the channel index varies fastest.
    std::array<std::array<ChannelRecord, ChannelsPerGroup>, GroupCount> ChannelTable{};
    // Model info starts at byte 18018, right after the 18 header bytes and the 18000-byte channel
    // table.
    ModelInfoRecord ModelInfo;
    std::array<std::int16_t, OptFeatureCount> OptFeatures{};
    std::array<std::int16_t, 2> KeyAssign{};
    std::array<std::int16_t, 7> ScanInfo{};
    DtmfSettingsRecord DtmfSettings;
    FleetSyncSettingsRecord FleetSyncSettings;
    std::int16_t DtmfMemoryCount = 0;
    std::array<DtmfMemoryEntry, 8> DtmfMemory{};
    std::int16_t TestFreqCount = 0;
    std::array<TestFreqEntry, 16> TestFreq{};
    std::array<FixedText<32>, 2> EmbeddedMessage{};
    std::int16_t FleetSyncListCount = 0;
    std::array<FleetSyncEntry, 8> FleetSyncList{};

    // Record p (1-based) of group grp; callers check the ranges.
    ChannelRecord& Record(int grp, int p) { return ChannelTable[grp][p - 1]; }
    // grp is 0-based and p is 1-based: Record(0, 1) is ChannelTable[0][0].
    const ChannelRecord& Record(int grp, int p) const { return ChannelTable[grp][p - 1]; }
};

// Calls io(member) for every member in file order. io receives std::int16_t&,
// std::int32_t& or FixedText<N>& (const versions for a const record).
template <class Rec, class IO>
void VisitRecord(Rec& r, IO&& io)
{
    // FileVersion comes first, so the first four file bytes are the version tag the opener checks
    // before anything else.
    io(r.FileVersion);
    io(r.SelectedGroup);
    for (auto& c : r.ChannelCount) io(c);
    // Group g, channel p starts at byte 18 + (g × 60 + p − 1) × 50, so group 1, channel 1 is at
    // 3018.
    for (auto& group : r.ChannelTable)
        for (auto& ch : group) {
            io(ch.ChNo); io(ch.Used); io(ch.RxFreq); io(ch.TxFreq);
            io(ch.Scan); io(ch.Busy); io(ch.Echo); io(ch.HiCut); io(ch.Plus10kHz);
            io(ch.NbAnl); io(ch.RogerBeep); io(ch.RxFine); io(ch.TxFine);
            io(ch.DecType); io(ch.EncType); io(ch.DecCtcss); io(ch.DecDcs);
            io(ch.EncCtcss); io(ch.EncDcs);
        }
    auto& m = r.ModelInfo;
    io(m.RadioModel); io(m.ModelType); io(m.BandIndex); io(m.ProgDate);
    io(m.FirmVersion); io(m.RadioModel2); io(m.BandIndex2); io(m.AreaCode);
    for (auto& v : r.OptFeatures) io(v);
    for (auto& v : r.KeyAssign) io(v);
    for (auto& v : r.ScanInfo) io(v);
    auto& d = r.DtmfSettings;
    io(d.DtmfSpeed); io(d.FirstDigitTime); io(d.FirstDigitDelay); io(d.StarHashTone);
    io(d.DCodeAssignment); io(d.DtmfSideTone); io(d.IdCode); io(d.GroupCode);
    io(d.AutoResetTimer); io(d.CallAlert); io(d.Transpond); io(d.ClearToTranspond);
    io(d.StunCode); io(d.StunType);
    auto& f = r.FleetSyncSettings;
    io(f.FleetOwn); io(f.IdOwn); io(f.BaudRate); io(f.DataTxModDelay);
    io(f.MessageModeTimer); io(f.PttIdSideTone);
    // Each list's count precedes its entries, and every entry slot is written whatever the count
    // says.
    io(r.DtmfMemoryCount);
    for (auto& e : r.DtmfMemory) { io(e.No); io(e.Code); }
    io(r.TestFreqCount);
    for (auto& e : r.TestFreq) { io(e.No); io(e.RxFreq); io(e.TxFreq); io(e.RxMark); io(e.TxMark); }
    for (auto& line : r.EmbeddedMessage) io(line);
    io(r.FleetSyncListCount);
    for (auto& e : r.FleetSyncList) { io(e.Row); io(e.Fleet); io(e.Id); }
}

using RecordBytes = std::array<std::uint8_t, RecordFileSize>;

// The record as the data file holds it.
RecordBytes SerializeRecord(const DataFileRecord& record);
// The record from exactly RecordFileSize bytes.
DataFileRecord DeserializeRecord(const RecordBytes& bytes);

}  // namespace mv
