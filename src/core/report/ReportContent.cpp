/*
 * Builds every text of the report from a document in one language. BuildReportContent drops
 * out-of-range groups and builds the band plot and one GroupTable from the same list. It then
 * appends the feature, local-information and radio-information sections in that fixed order, each
 * only when selected. Record bytes go through the code page before display. Small helpers format
 * the date stamp, the file name and the page number.
 */
#include "core/report/ReportContent.h"

#include "core/channels/ChannelOps.h"
#include "core/exchange/FieldText.h"
#include "core/base/NumberText.h"
#include "core/document/FixedText.h"
#include "core/features/MessageLine.h"
#include "core/base/FillText.h"
#include "core/base/Trim.h"
#include "core/text/ChannelTexts.h"
#include "core/text/ReportTexts.h"

namespace mv {

namespace {

// The grid column that shows a field (column 0 the channel number).
int GridColumnOf(ChannelColumn column)
{
    // Returns the matching ChannelColumns entry's FieldCode, which indexes the column-title table;
    // a column not in that list gets 0.
    for (const auto& def : ChannelColumns())
        if (def.Id == column) return def.FieldCode;
    return 0;
}

// No range check here; it is only reached with groups BuildReportContent has already filtered to
// 0..GroupCount-1.
std::string GroupLetter(int g) { return std::string(texts::ChGroupLetters[static_cast<std::size_t>(g)]); }

std::string Shown(const CodePage& codes, std::string_view bytes) { return codes.ToUtf8(TrimAtNul(bytes)); }

std::string TrimRight(const std::string& s) { return std::string(TrimEnd(s, " ")); }

ReportTable GroupTable(const Document& doc, int g, int lang)
{
    ReportTable table;
    table.Heading = texts::ReportGroup.In(lang) + " " + GroupLetter(g);
    // Titles and cells are both driven by ReportColumns, so every row has exactly as many cells as
    // there are columns.
    for (ChannelColumn column : ReportColumns())
        table.Columns.push_back(texts::ChColumnTitles[static_cast<std::size_t>(GridColumnOf(column))].In(lang));
    // Only records 1..ChannelRecordsInUse are printed, the same records BuildBandPlot marks for
    // this group.
    const int count = ChannelRecordsInUse(doc.Record, g);
    for (int p = 1; p <= count; ++p) {
        std::vector<std::string> row;
        for (ChannelColumn column : ReportColumns())
            row.push_back(FormatChannelField(doc, doc.Record.Record(g, p), column, lang));
        table.Rows.push_back(std::move(row));
    }
    // An empty group still gets a table with its heading and column titles, plus EmptyText.
    if (table.Rows.empty()) table.EmptyText = texts::ReportNoChannels.In(lang);
    return table;
}

// Embedded Message: what the radio says of itself.
ReportSection RadioInfoSection(const Document& doc, int lang, const CodePage& codes)
{
    const auto& m = doc.Record.ModelInfo;
    ReportSection s{texts::ReportMessages.In(lang), {}};
    s.Fields.push_back({texts::ReportRadioModel.In(lang), TrimRight(Shown(codes, m.RadioModel.Str()))});
    s.Fields.push_back({texts::ReportBand.In(lang), doc.BandText});
    // The stored programming date is trimmed and then passed to ReportDateText, which turns an
    // eight-digit stamp into the dashed form.
    s.Fields.push_back({texts::ReportProgDate.In(lang), ReportDateText(TrimRight(Shown(codes, m.ProgDate.Str())))});
    s.Fields.push_back({texts::ReportFirmware.In(lang), TrimRight(Shown(codes, m.FirmVersion.Str()))});
    return s;
}

// Local Information: the two message lines.
ReportSection LocalInfoSection(const Document& doc, int lang, const CodePage& codes)
{
    ReportSection s{texts::ReportLocalInfo.In(lang), {}};
    // One field per embedded message line, labelled by the ReportMessageLines entry with the same
    // index.
    for (std::size_t i = 0; i < doc.Record.EmbeddedMessage.size(); ++i)
        s.Fields.push_back({texts::ReportMessageLines[i].In(lang),
                            codes.ToUtf8(ShowMessageLine(doc.Record.EmbeddedMessage[i]))});
    return s;
}

}  // namespace

const std::vector<ChannelColumn>& ReportColumns()
{
    using C = ChannelColumn;
    // Built once on the first call and returned by reference, so the reference stays valid for the
    // program's life.
    static const std::vector<ChannelColumn> columns{C::Channel, C::RxFreq, C::TxFreq,    C::Decode,
                                                    C::Encode,  C::Scan,   C::Busy,      C::Echo,
                                                    C::HiCut,   C::Plus10kHz, C::NbAnl, C::RogerBeep};
    return columns;
}

ReportContent BuildReportContent(const Document& doc, const ReportSelection& selection, int lang,
                                 const std::string& fileName, const std::string& date, const CodePage& codes)
{
    ReportContent c;
    c.LanguageIndex = lang;
    c.Title = texts::ReportTitle.In(lang);
    c.TitleBlock = {{texts::ReportModel.In(lang), doc.ModelName},
                    {texts::ReportBand.In(lang), doc.BandText},
                    {texts::ReportFile.In(lang), fileName},
                    {texts::ReportDate.In(lang), date}};
    std::vector<int> groups;
    // Out-of-range groups are dropped here, while the order and any repeats of selection.Groups
    // are kept as given.
    for (int g : selection.Groups)
        if (g >= 0 && g < GroupCount) groups.push_back(g);
    c.HasBandPicture = !groups.empty();
    c.BandTitle = texts::BandPictureTitle.In(lang);
    c.Band = BuildBandPlot(doc, groups);
    for (int g : groups) c.Tables.push_back(GroupTable(doc, g, lang));
    if (selection.Features) c.Sections.push_back(FeatureSection(doc, lang));
    if (selection.LocalInfo) c.Sections.push_back(LocalInfoSection(doc, lang, codes));
    if (selection.RadioInfo) c.Sections.push_back(RadioInfoSection(doc, lang, codes));
    return c;
}

std::string ReportDateText(const std::string& stamp)
{
    // Only an eight-character stamp that ParseInteger accepts is split 4-2-2; anything else comes
    // back unchanged.
    if (stamp.size() != 8 || !ParseInteger(stamp)) return stamp;
    return stamp.substr(0, 4) + "-" + stamp.substr(4, 2) + "-" + stamp.substr(6, 2);
}

std::string ReportFileName(const std::string& path)
{
    // Both separator kinds count, so Windows and POSIX paths work; a path ending in a separator
    // gives an empty name.
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string PageNumberText(int page, int count, int lang)
{
    return FillText(texts::ReportPageNumber.In(lang), {FormatInteger(page), FormatInteger(count)});
}

}  // namespace mv
