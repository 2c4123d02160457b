#include "cli/RecordListing.h"

#include <ostream>
#include <vector>

#include "core/channels/ChannelOps.h"
#include "core/document/DocumentOps.h"
#include "core/exchange/FeatureText.h"
#include "core/exchange/FieldText.h"
#include "core/document/RecordLimits.h"
#include "core/base/NumberText.h"

namespace mv::cli {

namespace {

constexpr std::int32_t HzPerMHz = 1000000;

// A text member trimmed, with anything outside printable ASCII shown as "?"
// (the listing does not guess the code page; --json gives the bytes).
std::string Shown(std::string_view stored)
{
    std::string s = CutText(stored);
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) c = '?';
    return s;
}

std::string Padded(std::string s, std::size_t width, bool right)
{
    if (s.size() >= width) return s;
    return right ? std::string(width - s.size(), ' ') + s : s + std::string(width - s.size(), ' ');
}

constexpr std::size_t LineWidth = 80;
constexpr std::size_t SettingsColumn = 48;  // where a row's settings begin

// A row's cells before its settings, padded so the settings start at SettingsColumn.
std::string RowStart(const std::string& ch, const std::string& rx, const std::string& tx, const std::string& dec,
                     const std::string& enc, const std::string& scan)
{
    return "  " + Padded(ch, 3, true) + "  " + Padded(rx, 10, false) + ' ' + Padded(tx, 10, false) + ' ' +
           Padded(dec, 6, false) + ' ' + Padded(enc, 6, false) + ' ' + Padded(scan, 4, false) + ' ';
}

// What a channel has beyond the defaults, by the names export gives the
// columns: the switches that are on, fine offsets that are not 0, and any
// damaged value with its number.
std::vector<std::string> ChannelSettings(const ChannelRecord& c)
{
    std::vector<std::string> items;
    for (const ChannelColumnDef& col : ChannelColumns()) {
        if (col.Id == ChannelColumn::RxFine || col.Id == ChannelColumn::TxFine) {
            const std::int16_t fine = col.Id == ChannelColumn::RxFine ? c.RxFine : c.TxFine;
            if (fine != 0) items.push_back(std::string(col.Name) + " " + FormatInteger(fine));
            continue;
        }
        if (col.FieldCode < field::Busy || col.FieldCode > field::RogerBeep) continue;
        const std::int16_t value = *SwitchMember(c, col.FieldCode);
        if (value == 1) items.emplace_back(col.Name);
        else if (value != 0) items.push_back(std::string(col.Name) + " " + FormatInteger(value));
    }
    return items;
}

// The items joined by ", ", wrapped below the settings column within LineWidth.
std::string SettingsText(const std::vector<std::string>& items)
{
    std::string text;
    std::size_t column = SettingsColumn;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string piece = items[i] + (i + 1 < items.size() ? "," : "");
        if (i > 0) {
            if (column + 1 + piece.size() > LineWidth) {
                text += '\n' + std::string(SettingsColumn, ' ');
                column = SettingsColumn;
            } else {
                text += ' ';
                ++column;
            }
        }
        text += piece;
        column += piece.size();
    }
    return text;
}

// A list text; "?" for a value outside its list.
std::string ListText(std::string text) { return text.empty() ? "?" : text; }

void Channels(const Document& doc, std::ostream& out)
{
    const DataFileRecord& r = doc.Record;
    for (int g = 0; g < GroupCount; ++g) {
        const int count = UsedChannelCount(r, g);
        out << "\nGroup " << static_cast<char>('A' + g) << ": " << FormatInteger(count) << (count == 1 ? " channel" : " channels")
            << '\n';
        if (count == 0) continue;
        out << RowStart("Ch", "RX MHz", "TX MHz", "Decode", "Encode", "Scan") << "Settings\n";
        for (int p = 1; p <= count; ++p) {
            const ChannelRecord& c = r.Record(g, p);
            out << RowStart(FormatInteger(c.ChNo), FrequencyDisplay(c.RxFreq.Str()), FrequencyDisplay(c.TxFreq.Str()),
                            ListText(FormatChannelField(doc, c, ChannelColumn::Decode)),
                            ListText(FormatChannelField(doc, c, ChannelColumn::Encode)),
                            ListText(FormatChannelField(doc, c, ChannelColumn::Scan)));
            out << SettingsText(ChannelSettings(c)) << '\n';
        }
    }
}

// A character code as its character when it is printable ASCII, else the number.
std::string CodeText(std::int16_t code)
{
    if (code > 0x20 && code < 0x7F) return std::string(1, static_cast<char>(code));
    return FormatInteger(code);
}

void Features(const OptFeatureArray& values, std::ostream& out)
{
    out << "\nOptional features:\n";
    for (const FeatureDef& f : FeatureDefs()) {
        out << "  " << FeatureName(f.Element) << ": " << FormatFeature(values, f.Element);
        // A value the text cannot give back shows its stored number too.
        if (!FeatureTextHolds(values, f.Element))
            out << " (stored " << FormatInteger(values[static_cast<std::size_t>(f.Element)]) << ")";
        out << '\n';
    }
}

}  // namespace

std::string FrequencyDisplay(std::string_view stored)
{
    const std::string text = CutText(stored);
    const auto hz = ParseInteger(text);
    bool digits = !text.empty();
    for (const char c : text) digits = digits && c >= '0' && c <= '9';
    if (!digits || !hz) return Shown(text);
    std::string fraction = FormatInteger(*hz % HzPerMHz);
    fraction.insert(0, 6 - fraction.size(), '0');
    return FormatInteger(*hz / HzPerMHz) + "." + fraction;
}

void WriteRecordListing(const Document& doc, int languageIndex, std::ostream& out)
{
    const DataFileRecord& r = doc.Record;
    const ModelInfoRecord& m = r.ModelInfo;
    const std::string model = Shown(m.RadioModel.Str());
    out << DocumentCaption(doc, languageIndex) << '\n'
        << "Data file " << Shown(r.FileVersion.Str()) << ", selected group "
        << (r.SelectedGroup >= 0 && r.SelectedGroup < GroupCount ? std::string(1, static_cast<char>('A' + r.SelectedGroup))
                                                                   : FormatInteger(r.SelectedGroup))
        << '\n'
        << "Model " << model << " (type " << FormatInteger(m.ModelType) << "), band "
        << BandTextFromIndex(m.BandIndex) << '\n'
        << "Programmed " << Shown(m.ProgDate.Str()) << ", firmware " << Shown(m.FirmVersion.Str()) << ", area code "
        << CodeText(m.AreaCode) << '\n';
    // The second copies, only when they say something else.
    if (Shown(m.RadioModel2.Str()) != model || m.BandIndex2 != m.BandIndex)
        out << "Second copy: model " << Shown(m.RadioModel2.Str()) << ", band " << BandTextFromIndex(m.BandIndex2) << '\n';
    out << "Local information line 1: \"" << Shown(r.EmbeddedMessage[0].Str()) << "\"\n"
        << "Local information line 2: \"" << Shown(r.EmbeddedMessage[1].Str()) << "\"\n";
    Features(r.OptFeatures, out);
    Channels(doc, out);
}

}  // namespace mv::cli
