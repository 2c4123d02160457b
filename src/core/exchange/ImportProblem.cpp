/*
 * Turns import problems into text. FormatProblem picks one fill-in template from the language
 * tables by whether the problem has a line, a column number and a column title. ProblemLines puts
 * prefixes around each formatted problem and stops at the list's limit with a count of the rest.
 */
#include "core/exchange/ImportProblem.h"

#include "core/base/NumberText.h"
#include "core/text/ChannelOpsTexts.h"
#include "core/text/ImportTexts.h"
#include "core/base/FillText.h"

namespace mv {

std::string FormatProblem(const ImportProblem& p, ProblemForm form, int languageIndex)
{
    // A pasted problem always uses the cell template with the line and the column title; the
    // column number is left out even when it is set.
    if (form == ProblemForm::Pasted)
        return FillText(texts::MsgBadCell[languageIndex], {FormatInteger(p.Line), p.ColumnName, p.Message});
    // Channels of a data file have no line: their message names group and channel.
    if (p.Line <= 0) return p.Message;
    const std::string line = FormatInteger(p.Line);
    if (p.Column > 0) {
        const std::string column = FormatInteger(p.Column);
        if (p.ColumnName.empty()) return FillText(texts::ImpAtCell[languageIndex], {line, column, p.Message});
        return FillText(texts::ImpAtCellTitle[languageIndex], {line, column, p.ColumnName, p.Message});
    }
    if (p.ColumnName.empty()) return FillText(texts::ImpAtLine[languageIndex], {line, p.Message});
    return FillText(texts::ImpAtLineTitle[languageIndex], {line, p.ColumnName, p.Message});
}

std::string ProblemLines(const std::vector<ImportProblem>& problems, const ProblemListForm& form)
{
    std::string s;
    // Example: 7 problems with Limit 5 give five lines, then one line that fills ImpMore with 2.
    for (std::size_t i = 0; i < problems.size() && i < form.Limit; ++i) {
        // Works on a copy, so adding the message prefix does not change the caller's problems.
        ImportProblem shown = problems[i];
        shown.Message = form.MessagePrefix + shown.Message;
        s += form.LinePrefix + FormatProblem(shown, ProblemForm::Listed, form.LanguageIndex) + form.LineEnd;
    }
    if (problems.size() > form.Limit)
        s += form.LinePrefix +
             FillText(texts::ImpMore[form.LanguageIndex], {FormatInteger(static_cast<long long>(problems.size() - form.Limit))}) +
             form.LineEnd;
    return s;
}

}  // namespace mv
