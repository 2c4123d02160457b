#pragma once
// Comma-separated values as RFC 4180 has them: cells separated by commas,
// rows by CRLF (LF alone is read too), a cell in double quotes may hold
// commas, quotes (doubled) and line breaks. Files are UTF-8; a leading byte
// order mark is skipped. A cell that is not UTF-8 is read all the same and
// marked: a column that is never imported may hold text in another code page.

#include <string>
#include <string_view>
#include <vector>

namespace mv {

struct CsvCell {
    std::string Text;
    int Column = 0;     // 1-based cell number in its row
    bool Utf8 = true;   // Text is UTF-8
};

struct CsvRow {
    int Line = 0;  // 1-based line where the row starts
    std::vector<CsvCell> Cells;
};

struct CsvProblem {
    int Line = 0;
    int Column = 0;  // 1-based cell number of the fault
    std::string Message;
};

struct CsvTable {
    std::vector<CsvRow> Rows;  // blank lines left out
    std::vector<CsvProblem> Problems;  // malformed quoting
};

// Messages in the language (1 English, 2 Chinese).
CsvTable ReadCsv(std::string_view text, int languageIndex = 1);

// Rows written with CRLF after each; a cell is quoted when it holds a comma,
// a quote, a line break or spaces at either end.
std::string WriteCsvRow(const std::vector<std::string>& cells);

// True when text is UTF-8 throughout.
bool IsUtf8(std::string_view text);

}  // namespace mv
