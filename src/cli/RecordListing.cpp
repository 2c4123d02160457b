#include "cli/RecordListing.h"

#include <ostream>

#include "core/document/DocumentOps.h"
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

std::string Num(long long v, std::size_t width) { return Padded(FormatInteger(v), width, true); }

void Channels(const DataFileRecord& r, std::ostream& out)
{
    for (int g = 0; g < GroupCount; ++g) {
        const int count = UsedChannelCount(r, g);
        out << "\nGroup " << static_cast<char>('A' + g) << ": " << FormatInteger(count) << (count == 1 ? " channel" : " channels")
            << '\n';
        if (count == 0) continue;
        out << "   Ch  RX MHz     TX MHz     Scan Busy Echo HiCut +10kHz NbAnl Roger RxFine TxFine"
               " DecType EncType DecCtcss DecDcs EncCtcss EncDcs\n";
        for (int p = 1; p <= count; ++p) {
            const ChannelRecord& c = r.Record(g, p);
            out << "  " << Num(c.ChNo, 3) << "  " << Padded(FrequencyDisplay(c.RxFreq.Str()), 10, false) << ' '
                << Padded(FrequencyDisplay(c.TxFreq.Str()), 10, false) << ' ' << Num(c.Scan, 4) << ' '
                << Num(c.Busy, 4) << ' ' << Num(c.Echo, 4) << ' ' << Num(c.HiCut, 5) << ' ' << Num(c.Plus10kHz, 6)
                << ' ' << Num(c.NbAnl, 5) << ' ' << Num(c.RogerBeep, 5) << ' ' << Num(c.RxFine, 6) << ' '
                << Num(c.TxFine, 6) << ' ' << Num(c.DecType, 7) << ' ' << Num(c.EncType, 7) << ' '
                << Num(c.DecCtcss, 8) << ' ' << Num(c.DecDcs, 6) << ' ' << Num(c.EncCtcss, 8) << ' '
                << Num(c.EncDcs, 6) << '\n';
        }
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
    out << DocumentCaption(doc, languageIndex) << '\n'
        << "FileVersion " << Shown(r.FileVersion.Str()) << ", selected group "
        << (r.SelectedGroup >= 0 && r.SelectedGroup < GroupCount ? std::string(1, static_cast<char>('A' + r.SelectedGroup))
                                                                   : FormatInteger(r.SelectedGroup))
        << '\n'
        << "Model: RadioModel " << Shown(m.RadioModel.Str()) << ", ModelType " << FormatInteger(m.ModelType) << ", BandIndex "
        << FormatInteger(m.BandIndex) << ", ProgDate " << Shown(m.ProgDate.Str()) << ", FirmVersion " << Shown(m.FirmVersion.Str())
        << ", RadioModel2 " << Shown(m.RadioModel2.Str()) << ", BandIndex2 " << FormatInteger(m.BandIndex2) << ", AreaCode "
        << FormatInteger(m.AreaCode) << '\n'
        << "Local information: \"" << Shown(r.EmbeddedMessage[0].Str()) << "\" / \""
        << Shown(r.EmbeddedMessage[1].Str()) << "\"\n"
        << "OptFeatures:";
    for (const auto v : r.OptFeatures) out << ' ' << FormatInteger(v);
    out << '\n';
    Channels(r, out);
}

}  // namespace mv::cli
