#pragma once
// Comma-separated values as RFC 4180 has them: cells separated by commas,
// rows by CRLF (LF alone is read too), a cell in double quotes may hold
// commas, quotes (doubled) and line breaks. Files are UTF-8; a leading byte
// order mark is skipped.

#include <string>
#include <string_view>
#include <vector>

namespace mv {

struct CsvCell {
    std::string Text;
    int Column = 0;  // 1-based cell number in its row
};

struct CsvRow {
    int Line = 0;  // 1-based line where the row starts
    std::vector<CsvCell> Cells;
};

struct CsvProblem {
    int Line = 0;
    int Column = 0;  // 1-based character column of the fault
    std::string Message;
};

struct CsvTable {
    std::vector<CsvRow> Rows;  // blank lines left out
    std::vector<CsvProblem> Problems;  // malformed quoting, bytes that are not UTF-8
};

CsvTable ReadCsv(std::string_view text);

// Rows written with CRLF after each; a cell is quoted when it holds a comma,
// a quote, a line break or spaces at either end.
std::string WriteCsvRow(const std::vector<std::string>& cells);

// The first place where text is not UTF-8 (line and character column), or Line 0.
CsvProblem FindNonUtf8(std::string_view text);

}  // namespace mv
