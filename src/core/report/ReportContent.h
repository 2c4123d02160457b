#pragma once
// What the printed report says, as texts in the report's language: the title
// block, the band picture, one table per chosen group, the optional features,
// the local information (the two message lines) and the embedded message (the
// radio's model information). The page layout and the
// drawing are the report painter's business; everything said lives here.

#include <string>
#include <vector>

#include "core/document/Document.h"
#include "core/exchange/FieldText.h"
#include "core/radio/CodePage.h"
#include "core/report/BandPlot.h"

namespace mv {

// The choices of the print dialog (or of the command line).
struct ReportSelection {
    std::vector<int> Groups;  // 0..5, ascending: one table each, and their tracks in the band picture
    bool Features = false;
    bool LocalInfo = false;  // the two message lines, as the tree's Local Information
    bool RadioInfo = false;  // model, band, date and firmware, as the tree's Embedded Message
};

struct ReportField {
    std::string Label;
    std::string Value;
};

struct ReportSection {
    std::string Heading;
    std::vector<ReportField> Fields;
};

struct ReportTable {
    std::string Heading;  // "Group A"
    std::vector<std::string> Columns;
    std::vector<std::vector<std::string>> Rows;  // one per channel in use, each Columns.size() cells
    std::string EmptyText;                       // said instead of rows when the group has none
};

struct ReportContent {
    int LanguageIndex = 1;
    std::string Title;
    std::vector<ReportField> TitleBlock;  // model, band, file, date
    bool HasBandPicture = false;          // a first page with the picture of the chosen groups
    std::string BandTitle;
    BandPlot Band;
    std::vector<ReportTable> Tables;
    std::vector<ReportSection> Sections;  // features, local information, embedded message (as chosen)
};

// The report of doc. fileName is the document's name as the title shows it,
// date the day it is printed ("2026-12-13"); codes turns the record's text
// members (model, date, message lines) into UTF-8.
ReportContent BuildReportContent(const Document& doc, const ReportSelection& selection, int languageIndex,
                                 const std::string& fileName, const std::string& date, const CodePage& codes);

// The optional features by name with the texts their window shows.
ReportSection FeatureSection(const Document& doc, int languageIndex);

// A date stamp "20261213" as the title block shows it ("2026-12-13"); any
// other text as it is.
std::string ReportDateText(const std::string& stamp);

// The file name part of a path ("/home/x/club.dat" -> "club.dat").
std::string ReportFileName(const std::string& path);

// "Page 2 of 5" in the language.
std::string PageNumberText(int page, int count, int languageIndex);

// The report's table columns in print order: channel, RX, TX, decode,
// encode, scan, then the switches the grid shows.
const std::vector<ChannelColumn>& ReportColumns();

}  // namespace mv
