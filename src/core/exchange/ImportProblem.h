#pragma once
// A problem found in text being imported (a file, the clipboard), and the one
// way each front end writes it: a line of a problem list on the command line
// and in a message box, or the one sentence of a refused paste.

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

namespace mv {

struct ImportProblem {
    int Line = 0;
    int Column = 0;          // 1-based cell (CSV) or character (JSON) column; 0 when the whole row
    std::string ColumnName;  // the column's title when known
    std::string Message;
};

enum class ProblemForm {
    Listed,  // "line 5, column 3 (RX Frequency): Frequency is out of range. "27.9""
    Pasted,  // "Line 5, column "RX Frequency": ...\nNothing was pasted." in the language (no column number)
};

std::string FormatProblem(const ImportProblem& p, ProblemForm form = ProblemForm::Listed, int languageIndex = 1);

// How a list of problems is written, one Listed problem per line.
struct ProblemListForm {
    std::string LinePrefix;        // before each line (the command line names the file)
    std::string MessagePrefix;     // before each message ("skipped: ")
    std::string LineEnd = "\r\n";  // a message box's; "\n" on a terminal
    std::size_t Limit = std::numeric_limits<std::size_t>::max();  // then "... N more"
    int LanguageIndex = 1;  // of the line's frame; the messages come in their own
};

// The problems, at most form.Limit of them, then "... N more".
std::string ProblemLines(const std::vector<ImportProblem>& problems, const ProblemListForm& form);

}  // namespace mv
