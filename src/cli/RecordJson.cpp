/*
 * Writes the data file record as one JSON object. JsonBytes turns raw bytes into a JSON string.
 * ObjectWriter opens an object, writes each key with its separator and indentation, and closes it
 * on End. Small helpers write integer arrays, channel records, the nested settings objects and
 * arrays of one-line objects. WriteRecordJson drives them in the record's member order, passing
 * each helper the stream that Key returns so the value follows its key directly.
 */
#include "cli/RecordJson.h"

#include <ostream>

#include "core/document/RecordLimits.h"
#include "core/base/NumberText.h"

namespace mv::cli {

std::string JsonBytes(std::string_view bytes)
{
    static constexpr char Hex[] = "0123456789abcdef";
    std::string s = "\"";
    for (const char ch : bytes) {
        // The cast to unsigned makes bytes from 0x80 compare as 128 to 255 rather than as negative
        // values.
        const auto b = static_cast<unsigned char>(ch);
        if (b == '"') {
            s += "\\\"";
        } else if (b == '\\') {
            s += "\\\\";
        } else if (b < 0x20 || b >= 0x7F) {
            s += "\\u00";
            s += Hex[b >> 4];
            s += Hex[b & 0x0F];
        } else {
            s += static_cast<char>(b);
        }
    }
    s += '"';
    return s;
}

namespace {

// Writes "key": value pairs of one object, with the separators between them.
class ObjectWriter {
public:
    // The opening brace is written at construction, so an ObjectWriter must be created exactly
    // where its object begins and closed with End.
    ObjectWriter(std::ostream& out, std::string indent, bool oneLine)
        : out_(out), indent_(std::move(indent)), oneLine_(oneLine)
    {
        out_ << '{';
    }
    ObjectWriter(const ObjectWriter&) = delete;
    ObjectWriter& operator=(const ObjectWriter&) = delete;

    std::ostream& Key(const char* name)
    {
        // One-line objects separate keys with ", ". Multi-line objects put the comma at the line
        // end and start each key on a new line two spaces past indent_; with an indent_ of "  "
        // the keys sit at four spaces.
        if (!first_) out_ << (oneLine_ ? ", " : ",");
        if (!oneLine_) out_ << '\n' << indent_ << "  ";
        first_ = false;
        out_ << '"' << name << "\": ";
        return out_;
    }
    // Key returns the stream, so the formatted value lands directly after the key and its colon.
    void Int(const char* name, long long v) { Key(name) << FormatInteger(v); }
    template <std::size_t N>
    void Text(const char* name, const FixedText<N>& t)
    {
        Key(name) << JsonBytes(t.Str());
    }
    void End()
    {
        // The destructor writes nothing, so End must be called exactly once. A multi-line object
        // closes on its own line at indent_; a one-line object closes right after its last value.
        if (!oneLine_) out_ << '\n' << indent_;
        out_ << '}';
    }

private:
    std::ostream& out_;
    std::string indent_;
    bool oneLine_;
    bool first_ = true;
};

template <class Array>
void IntArray(std::ostream& out, const Array& values)
{
    out << '[';
    // Elements are separated by ", ", and an empty array gives [].
    for (std::size_t i = 0; i < values.size(); ++i) out << (i ? ", " : "") << FormatInteger(values[i]);
    out << ']';
}

void ChannelJson(std::ostream& out, const ChannelRecord& c)
{
    ObjectWriter o(out, "", true);
    o.Int("ChNo", c.ChNo);
    o.Int("Used", c.Used);
    o.Text("RxFreq", c.RxFreq);
    o.Text("TxFreq", c.TxFreq);
    o.Int("Scan", c.Scan);
    o.Int("Busy", c.Busy);
    o.Int("Echo", c.Echo);
    o.Int("HiCut", c.HiCut);
    o.Int("Plus10kHz", c.Plus10kHz);
    o.Int("NbAnl", c.NbAnl);
    o.Int("RogerBeep", c.RogerBeep);
    o.Int("RxFine", c.RxFine);
    o.Int("TxFine", c.TxFine);
    o.Int("DecType", c.DecType);
    o.Int("EncType", c.EncType);
    o.Int("DecCtcss", c.DecCtcss);
    o.Int("DecDcs", c.DecDcs);
    o.Int("EncCtcss", c.EncCtcss);
    o.Int("EncDcs", c.EncDcs);
    o.End();
}

void ChannelTableJson(std::ostream& out, const DataFileRecord& r)
{
    out << '[';
    // There is one inner array per group, and only records 1 to UsedChannelCount are written. A
    // group with count 2 gives two channel lines and then its closing bracket on a new line.
    for (int g = 0; g < GroupCount; ++g) {
        out << (g ? "," : "") << "\n    [";
        const int count = UsedChannelCount(r, g);
        for (int p = 1; p <= count; ++p) {
            out << (p > 1 ? "," : "") << "\n      ";
            ChannelJson(out, r.Record(g, p));
        }
        // A group with no channels closes on the same line as its opening bracket, giving [].
        out << (count > 0 ? "\n    ]" : "]");
    }
    out << "\n  ]";
}

void ModelInfoJson(std::ostream& out, const ModelInfoRecord& m)
{
    // Nested objects use an indent of "  ": their keys sit at four spaces and their closing brace
    // at two, lining up under the top-level key they follow.
    ObjectWriter o(out, "  ", false);
    o.Text("RadioModel", m.RadioModel);
    o.Int("ModelType", m.ModelType);
    o.Int("BandIndex", m.BandIndex);
    o.Text("ProgDate", m.ProgDate);
    o.Text("FirmVersion", m.FirmVersion);
    o.Text("RadioModel2", m.RadioModel2);
    o.Int("BandIndex2", m.BandIndex2);
    o.Int("AreaCode", m.AreaCode);
    o.End();
}

void DtmfSettingsJson(std::ostream& out, const DtmfSettingsRecord& d)
{
    ObjectWriter o(out, "  ", false);
    o.Int("DtmfSpeed", d.DtmfSpeed);
    o.Int("FirstDigitTime", d.FirstDigitTime);
    o.Int("FirstDigitDelay", d.FirstDigitDelay);
    o.Int("StarHashTone", d.StarHashTone);
    o.Int("DCodeAssignment", d.DCodeAssignment);
    o.Int("DtmfSideTone", d.DtmfSideTone);
    o.Text("IdCode", d.IdCode);
    o.Int("GroupCode", d.GroupCode);
    o.Int("AutoResetTimer", d.AutoResetTimer);
    o.Int("CallAlert", d.CallAlert);
    o.Int("Transpond", d.Transpond);
    o.Int("ClearToTranspond", d.ClearToTranspond);
    o.Text("StunCode", d.StunCode);
    o.Int("StunType", d.StunType);
    o.End();
}

void FleetSyncSettingsJson(std::ostream& out, const FleetSyncSettingsRecord& f)
{
    ObjectWriter o(out, "  ", false);
    o.Int("FleetOwn", f.FleetOwn);
    o.Int("IdOwn", f.IdOwn);
    o.Int("BaudRate", f.BaudRate);
    o.Int("DataTxModDelay", f.DataTxModDelay);
    o.Int("MessageModeTimer", f.MessageModeTimer);
    o.Int("PttIdSideTone", f.PttIdSideTone);
    o.End();
}

// An array of one-line objects, one per line.
template <class Array, class Fn>
void ObjectArray(std::ostream& out, const Array& items, Fn&& writeOne)
{
    out << '[';
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Each element starts on a new line four spaces in. With no items the result is a bracket,
        // a newline and the closing bracket at two spaces.
        out << (i ? "," : "") << "\n    ";
        ObjectWriter o(out, "", true);
        writeOne(o, items[i]);
        o.End();
    }
    out << "\n  ]";
}

}  // namespace

void WriteRecordJson(const DataFileRecord& r, std::ostream& out)
{
    // The top-level object is multi-line with no indent, so its keys sit at two spaces.
    ObjectWriter top(out, "", false);
    top.Text("FileVersion", r.FileVersion);
    top.Int("SelectedGroup", r.SelectedGroup);
    IntArray(top.Key("ChannelCount"), r.ChannelCount);
    ChannelTableJson(top.Key("ChannelTable"), r);
    ModelInfoJson(top.Key("ModelInfo"), r.ModelInfo);
    IntArray(top.Key("OptFeatures"), r.OptFeatures);
    IntArray(top.Key("KeyAssign"), r.KeyAssign);
    IntArray(top.Key("ScanInfo"), r.ScanInfo);
    DtmfSettingsJson(top.Key("DtmfSettings"), r.DtmfSettings);
    FleetSyncSettingsJson(top.Key("FleetSyncSettings"), r.FleetSyncSettings);
    top.Int("DtmfMemoryCount", r.DtmfMemoryCount);
    ObjectArray(top.Key("DtmfMemory"), r.DtmfMemory, [](ObjectWriter& o, const DtmfMemoryEntry& e) {
        o.Int("No", e.No);
        o.Text("Code", e.Code);
    });
    top.Int("TestFreqCount", r.TestFreqCount);
    ObjectArray(top.Key("TestFreq"), r.TestFreq, [](ObjectWriter& o, const TestFreqEntry& e) {
        o.Int("No", e.No);
        o.Text("RxFreq", e.RxFreq);
        o.Text("TxFreq", e.TxFreq);
        o.Int("RxMark", e.RxMark);
        o.Int("TxMark", e.TxMark);
    });
    // The two message lines are written as a plain array of two byte strings, without an
    // ObjectWriter.
    top.Key("EmbeddedMessage") << '[' << JsonBytes(r.EmbeddedMessage[0].Str()) << ", "
                               << JsonBytes(r.EmbeddedMessage[1].Str()) << ']';
    top.Int("FleetSyncListCount", r.FleetSyncListCount);
    ObjectArray(top.Key("FleetSyncList"), r.FleetSyncList, [](ObjectWriter& o, const FleetSyncEntry& e) {
        o.Int("Row", e.Row);
        o.Int("Fleet", e.Fleet);
        o.Int("Id", e.Id);
    });
    top.End();
    // End writes only the closing brace, so the newline that ends the output is added here.
    out << '\n';
}

}  // namespace mv::cli
