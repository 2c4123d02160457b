#include <gtest/gtest.h>

#include <map>

#include "document/DataFileRecord.h"

namespace mv {
namespace {

// Walks the record in file order and notes the file offset of every member by address.
struct OffsetProbe {
    std::map<const void*, std::size_t> offsets;
    std::size_t pos = 0;
    void operator()(const std::int16_t& v) { offsets[&v] = pos; pos += 2; }
    void operator()(const std::int32_t& v) { offsets[&v] = pos; pos += 4; }
    template <std::size_t N>
    void operator()(const FixedText<N>& t) { offsets[&t] = pos; pos += N; }
};

TEST(RecordLayout, OffsetsFollowTheFileTable)
{
    DataFileRecord r;
    OffsetProbe p;
    VisitRecord(static_cast<const DataFileRecord&>(r), p);
    EXPECT_EQ(p.pos, 18863u);
    struct Row { const void* member; std::size_t offset; };
    const Row rows[] = {
        {&r.FileVersion, 0},
        {&r.SelectedGroup, 4},
        {&r.ChannelCount[0], 6},
        {&r.ChannelTable[0][0].ChNo, 18},
        {&r.ChannelTable[0][1].ChNo, 68},
        {&r.ChannelTable[1][0].ChNo, 18 + 60 * 50},
        {&r.ChannelTable[5][59].EncDcs, 18 + 359 * 50 + 48},
        {&r.ChannelTable[0][0].RxFreq, 22},
        {&r.ChannelTable[0][0].TxFreq, 30},
        {&r.ChannelTable[0][0].Scan, 38},
        {&r.ModelInfo.RadioModel, 18018},
        {&r.ModelInfo.ModelType, 18024},
        {&r.ModelInfo.BandIndex, 18026},
        {&r.ModelInfo.ProgDate, 18028},
        {&r.ModelInfo.FirmVersion, 18036},
        {&r.ModelInfo.RadioModel2, 18041},
        {&r.ModelInfo.BandIndex2, 18047},
        {&r.ModelInfo.AreaCode, 18049},
        {&r.OptFeatures[0], 18051},
        {&r.KeyAssign[0], 18153},
        {&r.ScanInfo[0], 18157},
        {&r.DtmfSettings.DtmfSpeed, 18171},
        {&r.FleetSyncSettings.FleetOwn, 18215},
        {&r.DtmfMemoryCount, 18233},
        {&r.DtmfMemory[0].No, 18235},
        {&r.TestFreqCount, 18379},
        {&r.TestFreq[0].No, 18381},
        {&r.TestFreq[1].No, 18403},
        {&r.EmbeddedMessage[0], 18733},
        {&r.EmbeddedMessage[1], 18765},
        {&r.FleetSyncListCount, 18797},
        {&r.FleetSyncList[0].Row, 18799},
        {&r.FleetSyncList[7].Id, 18859},
    };
    for (const auto& row : rows) EXPECT_EQ(p.offsets.at(row.member), row.offset);
}

TEST(RecordLayout, BytesRoundTripAndLittleEndian)
{
    RecordBytes bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    const DataFileRecord r = DeserializeRecord(bytes);
    EXPECT_EQ(SerializeRecord(r), bytes);
    EXPECT_EQ(static_cast<std::uint16_t>(r.SelectedGroup), bytes[4] | (bytes[5] << 8));
    const auto id = static_cast<std::uint32_t>(r.FleetSyncList[7].Id);
    EXPECT_EQ(id & 0xFF, bytes[18859]);
    EXPECT_EQ(id >> 24, bytes[18862]);
}

TEST(FixedTextTest, PadsCutsAndKeepsNul)
{
    FixedText<6> t;
    t.AssignWithNul("8273");
    EXPECT_EQ(t.Str(), std::string("8273\0 ", 6));
    t.Assign("ABCDEFGH");
    EXPECT_EQ(t.Str(), "ABCDEF");
    EXPECT_EQ(CutText(std::string("8273 \0  ", 8)), "8273 ");
    EXPECT_EQ(CutText("8273   "), "8273");
}

}  // namespace
}  // namespace mv
