/*
 * Checks the record file's binary layout against a hand-written table of offsets. OffsetProbe and
 * PlaceProbe are visitors handed to VisitRecord; the tests expect it to call them once per member
 * in file order, so each probe notes the running byte position under the member's address.
 * LayoutTable lists every member with its offset, width and a function that renders its current
 * value as file bytes. The tests compare the probes with the table, build a file byte by byte from
 * it and run DeserializeRecord and SerializeRecord both ways. A last test covers FixedText padding
 * and truncation and CutText.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/document/DataFileRecord.h"

namespace mv {
namespace {

// Walks the record in file order and notes the file offset of every member by address.
struct OffsetProbe {
    // Keyed by member address, so a lookup by &r.Member finds where the walk placed that member; a
    // member visited twice keeps only its last position.
    std::map<const void*, std::size_t> offsets;
    // Running byte position; after the walk it is the total size the walk covered.
    std::size_t pos = 0;
    // Widths follow the overload the member's type selects: int16 takes 2 bytes, int32 takes 4.
    void operator()(const std::int16_t& v) { offsets[&v] = pos; pos += 2; }
    void operator()(const std::int32_t& v) { offsets[&v] = pos; pos += 4; }
    template <std::size_t N>
    void operator()(const FixedText<N>& t) { offsets[&t] = pos; pos += N; }
};

// Samples the start, stride and end of each block. A channel is 50 bytes and a group 60 channels,
// so group 1 starts at 18 + 3000 = 3018, and the last channel's EncDcs, 48 bytes into channel 359,
// sits at 18016, two bytes before ModelInfo at 18018.
TEST(RecordLayout, OffsetsFollowTheFileTable)
{
    DataFileRecord r;
    OffsetProbe p;
    VisitRecord(static_cast<const DataFileRecord&>(r), p);
    // 18863 is the end of the last FleetSyncList entry: 18799 plus 8 entries of 8 bytes.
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
    // at() throws when the walk never reached a member, so a skipped member fails the test instead
    // of reading a default 0.
    for (const auto& row : rows) EXPECT_EQ(p.offsets.at(row.member), row.offset);
}

// Every member of the record with its place in the file, from the file's layout
// table (not from the code that reads and writes it).
struct Member {
    std::string name;
    // Address of the member inside the record passed to LayoutTable; it is matched against the
    // probes' maps.
    const void* address;
    // Absolute byte offset taken from the layout table, not computed from the walk.
    std::size_t offset;
    std::size_t width;
    std::function<std::string()> bytes;  // the member's value as the file holds it
};

// Emits the lowest byte first and drops bytes above width: LittleEndian(0x1234, 2) gives 0x34 then
// 0x12.
std::string LittleEndian(std::uint32_t v, std::size_t width)
{
    std::string out;
    for (std::size_t i = 0; i < width; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    return out;
}

// Builds the expected layout by hand from absolute offsets. Each row's bytes lambda holds a
// reference into the record, so the record must outlive the table, and bytes() reports whatever
// the record holds when it is called, not when Add ran.
class LayoutTable {
public:
    std::vector<Member> rows;

    void Add(const std::string& name, const std::int16_t& v, std::size_t offset)
    {
        // Casting to uint16 first keeps a negative int16 to its own two bytes, so -1 renders as
        // 0xFF 0xFF.
        rows.push_back({name, &v, offset, 2, [&v] { return LittleEndian(static_cast<std::uint16_t>(v), 2); }});
    }
    void Add(const std::string& name, const std::int32_t& v, std::size_t offset)
    {
        rows.push_back({name, &v, offset, 4, [&v] { return LittleEndian(static_cast<std::uint32_t>(v), 4); }});
    }
    template <std::size_t N>
    void Add(const std::string& name, const FixedText<N>& v, std::size_t offset)
    {
        // The width of a text member is its template size N, and its bytes are Str() as stored.
        rows.push_back({name, &v, offset, N, [&v] { return v.Str(); }});
    }

    explicit LayoutTable(const DataFileRecord& r)
    {
        Add("FileVersion", r.FileVersion, 0);
        Add("SelectedGroup", r.SelectedGroup, 4);
        // Six int16 counts from offset 6 end at 18, where the channel table begins.
        for (std::size_t g = 0; g < 6; ++g) Add("ChannelCount", r.ChannelCount[g], 6 + 2 * g);
        for (std::size_t g = 0; g < 6; ++g)
            for (std::size_t c = 0; c < 60; ++c) Channel(r.ChannelTable[g][c], 18 + (g * 60 + c) * 50);
        const ModelInfoRecord& m = r.ModelInfo;
        // ModelInfo mixes text and integers (RadioModel 6 bytes, ProgDate 8, FirmVersion 5), so
        // its offsets are not evenly spaced.
        Add("RadioModel", m.RadioModel, 18018);
        Add("ModelType", m.ModelType, 18024);
        Add("BandIndex", m.BandIndex, 18026);
        Add("ProgDate", m.ProgDate, 18028);
        Add("FirmVersion", m.FirmVersion, 18036);
        Add("RadioModel2", m.RadioModel2, 18041);
        Add("BandIndex2", m.BandIndex2, 18047);
        Add("AreaCode", m.AreaCode, 18049);
        // 51 int16s from 18051 end at 18153, where KeyAssign starts.
        for (std::size_t i = 0; i < 51; ++i) Add("OptFeatures", r.OptFeatures[i], 18051 + 2 * i);
        for (std::size_t i = 0; i < 2; ++i) Add("KeyAssign", r.KeyAssign[i], 18153 + 2 * i);
        for (std::size_t i = 0; i < 7; ++i) Add("ScanInfo", r.ScanInfo[i], 18157 + 2 * i);
        const DtmfSettingsRecord& d = r.DtmfSettings;
        Add("DtmfSpeed", d.DtmfSpeed, 18171);
        Add("FirstDigitTime", d.FirstDigitTime, 18173);
        Add("FirstDigitDelay", d.FirstDigitDelay, 18175);
        Add("StarHashTone", d.StarHashTone, 18177);
        Add("DCodeAssignment", d.DCodeAssignment, 18179);
        Add("DtmfSideTone", d.DtmfSideTone, 18181);
        // IdCode is 10 bytes of text, so GroupCode follows at 18193.
        Add("IdCode", d.IdCode, 18183);
        Add("GroupCode", d.GroupCode, 18193);
        Add("AutoResetTimer", d.AutoResetTimer, 18195);
        Add("CallAlert", d.CallAlert, 18197);
        Add("Transpond", d.Transpond, 18199);
        Add("ClearToTranspond", d.ClearToTranspond, 18201);
        Add("StunCode", d.StunCode, 18203);
        Add("StunType", d.StunType, 18213);
        const FleetSyncSettingsRecord& f = r.FleetSyncSettings;
        Add("FleetOwn", f.FleetOwn, 18215);
        // IdOwn, DataTxModDelay and MessageModeTimer are int32, hence the 4-byte steps in this
        // block.
        Add("IdOwn", f.IdOwn, 18217);
        Add("BaudRate", f.BaudRate, 18221);
        Add("DataTxModDelay", f.DataTxModDelay, 18223);
        Add("MessageModeTimer", f.MessageModeTimer, 18227);
        Add("PttIdSideTone", f.PttIdSideTone, 18231);
        Add("DtmfMemoryCount", r.DtmfMemoryCount, 18233);
        for (std::size_t i = 0; i < 8; ++i) {
            // Each entry is 18 bytes: a 2-byte No, then a 16-byte Code.
            Add("DtmfMemory.No", r.DtmfMemory[i].No, 18235 + 18 * i);
            Add("DtmfMemory.Code", r.DtmfMemory[i].Code, 18237 + 18 * i);
        }
        Add("TestFreqCount", r.TestFreqCount, 18379);
        for (std::size_t i = 0; i < 16; ++i) {
            const TestFreqEntry& t = r.TestFreq[i];
            // Each entry is 22 bytes: No 2, RxFreq 8, TxFreq 8, then two 2-byte marks; 16 entries
            // end at 18733.
            const std::size_t at = 18381 + 22 * i;
            Add("TestFreq.No", t.No, at);
            Add("TestFreq.RxFreq", t.RxFreq, at + 2);
            Add("TestFreq.TxFreq", t.TxFreq, at + 10);
            Add("TestFreq.RxMark", t.RxMark, at + 18);
            Add("TestFreq.TxMark", t.TxMark, at + 20);
        }
        // Two 32-byte messages end at 18797.
        Add("EmbeddedMessage", r.EmbeddedMessage[0], 18733);
        Add("EmbeddedMessage", r.EmbeddedMessage[1], 18765);
        Add("FleetSyncListCount", r.FleetSyncListCount, 18797);
        for (std::size_t i = 0; i < 8; ++i) {
            const FleetSyncEntry& e = r.FleetSyncList[i];
            // Each entry is 8 bytes (Row 2, Fleet 2, Id 4), so the last Id ends at 18863.
            Add("FleetSyncList.Row", e.Row, 18799 + 8 * i);
            Add("FleetSyncList.Fleet", e.Fleet, 18801 + 8 * i);
            Add("FleetSyncList.Id", e.Id, 18803 + 8 * i);
        }
    }

private:
    // Lays out a 50-byte channel: ChNo, Used, two 8-byte frequencies, then 15 int16 fields from at
    // + 20 to at + 50.
    void Channel(const ChannelRecord& c, std::size_t at)
    {
        Add("ChNo", c.ChNo, at);
        Add("Used", c.Used, at + 2);
        Add("RxFreq", c.RxFreq, at + 4);
        Add("TxFreq", c.TxFreq, at + 12);
        // integers and names are paired by index and must stay the same length and order, or a
        // field gets another field's offset.
        const std::int16_t* const integers[] = {&c.Scan,    &c.Busy,    &c.Echo,     &c.HiCut,   &c.Plus10kHz,
                                                &c.NbAnl,   &c.RogerBeep, &c.RxFine, &c.TxFine,  &c.DecType,
                                                &c.EncType, &c.DecCtcss, &c.DecDcs,  &c.EncCtcss, &c.EncDcs};
        const char* const names[] = {"Scan",   "Busy",    "Echo",     "HiCut",  "Plus10kHz",
                                     "NbAnl",  "RogerBeep", "RxFine", "TxFine", "DecType",
                                     "EncType", "DecCtcss", "DecDcs", "EncCtcss", "EncDcs"};
        for (std::size_t i = 0; i < 15; ++i) Add(names[i], *integers[i], at + 20 + 2 * i);
    }
};

// Notes offset and width of every member the record's reader and writer visit.
struct PlaceProbe {
    // Maps each visited address to its (offset, width) pair.
    std::map<const void*, std::pair<std::size_t, std::size_t>> places;
    std::size_t pos = 0;
    void Note(const void* a, std::size_t width)
    {
        places[a] = {pos, width};
        pos += width;
    }
    void operator()(const std::int16_t& v) { Note(&v, 2); }
    void operator()(const std::int32_t& v) { Note(&v, 4); }
    template <std::size_t N>
    void operator()(const FixedText<N>& t) { Note(&t, N); }
};

TEST(RecordLayout, EveryMemberHasTheOffsetAndWidthOfTheTable)
{
    const DataFileRecord r;
    const LayoutTable table(r);
    PlaceProbe probe;
    VisitRecord(r, probe);
    // The walk must cover exactly the file's size.
    EXPECT_EQ(probe.pos, RecordFileSize);
    // Equal counts, together with every table address being found, mean the walk visits no member
    // the table lacks.
    EXPECT_EQ(probe.places.size(), table.rows.size());
    for (const Member& m : table.rows) {
        const auto place = probe.places.find(m.address);
        ASSERT_NE(place, probe.places.end()) << m.name << " at " << m.offset << " is not in the file";
        EXPECT_EQ(place->second.first, m.offset) << m.name;
        EXPECT_EQ(place->second.second, m.width) << m.name << " at " << m.offset;
    }
}

TEST(RecordLayout, HandMadeFileGivesEveryMemberItsOwnValue)
{
    // The file is made here byte by byte, each member a value no other member holds.
    DataFileRecord r;
    // The table refers to r, so after r = DeserializeRecord(file) its bytes() read the freshly
    // loaded values.
    const LayoutTable table(r);
    RecordBytes file{};
    std::vector<std::string> values;
    for (std::size_t k = 0; k < table.rows.size(); ++k) {
        const Member& m = table.rows[k];
        std::string v;
        if (m.width == 2 || m.width == 4) {
            // k + 1 keeps integers apart, and 0x7A0000 sets the third byte of 4-byte members so
            // that lost high bytes show. Row 4 as an int32 gives 0x7A0005, written as 05 00 7A 00.
            v = LittleEndian(static_cast<std::uint32_t>(k + 1) | (m.width == 4 ? 0x7A0000u : 0u), m.width);
        } else {
            const std::string tag = "#" + std::to_string(k);
            // Text starts with "#k" and is padded with letters shifted by k. For row 12 at width 8
            // this is "#12", then 'a' + (12 + 3) % 26 = 'p', 'q', and so on.
            for (std::size_t i = 0; i < m.width; ++i) v += i < tag.size() ? tag[i] : static_cast<char>('a' + (k + i) % 26);
        }
        // Stops here if a tag is longer than its member.
        ASSERT_EQ(v.size(), m.width);
        std::copy(v.begin(), v.end(), file.begin() + static_cast<long>(m.offset));
        values.push_back(v);
    }
    r = DeserializeRecord(file);
    for (std::size_t k = 0; k < table.rows.size(); ++k)
        EXPECT_EQ(table.rows[k].bytes(), values[k]) << table.rows[k].name << " at " << table.rows[k].offset;
    // Writing back must reproduce every byte, including the ones the reader loaded.
    EXPECT_EQ(SerializeRecord(r), file);
}

TEST(RecordLayout, BytesRoundTripAndLittleEndian)
{
    RecordBytes bytes{};
    // i * 7 + 3 wraps at 256, giving a varying pattern in which a shifted or swapped byte shows.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    const DataFileRecord r = DeserializeRecord(bytes);
    EXPECT_EQ(SerializeRecord(r), bytes);
    // SelectedGroup occupies bytes 4 and 5, low byte first.
    EXPECT_EQ(static_cast<std::uint16_t>(r.SelectedGroup), bytes[4] | (bytes[5] << 8));
    const auto id = static_cast<std::uint32_t>(r.FleetSyncList[7].Id);
    // Id is the file's last four bytes, 18859 to 18862: the low byte comes first and the high byte
    // last.
    EXPECT_EQ(id & 0xFF, bytes[18859]);
    EXPECT_EQ(id >> 24, bytes[18862]);
}

TEST(FixedTextTest, PadsCutsAndKeepsNul)
{
    FixedText<6> t;
    // AssignWithNul writes the text and one NUL, then pads the remaining bytes with spaces.
    t.AssignWithNul("8273");
    EXPECT_EQ(t.Str(), std::string("8273\0 ", 6));
    // Assign cuts text longer than N.
    t.Assign("ABCDEFGH");
    EXPECT_EQ(t.Str(), "ABCDEF");
    // With a NUL, CutText stops there and keeps the space before it; without one, it drops
    // trailing spaces.
    EXPECT_EQ(CutText(std::string("8273 \0  ", 8)), "8273 ");
    EXPECT_EQ(CutText("8273   "), "8273");
}

}  // namespace
}  // namespace mv
