#include "core/exchange/ImportProblem.h"

#include "core/base/NumberText.h"
#include "core/text/ChannelOpsTexts.h"
#include "core/base/FillText.h"

namespace mv {

std::string FormatProblem(const ImportProblem& p, ProblemForm form, int languageIndex)
{
    if (form == ProblemForm::Pasted)
        return FillText(texts::MsgBadCell[languageIndex], {FormatInteger(p.Line), p.ColumnName, p.Message});
    // Channels of a data file have no line: their message names group and channel.
    if (p.Line <= 0) return p.Message;
    std::string s = "line " + FormatInteger(p.Line);
    if (p.Column > 0) s += ", column " + FormatInteger(p.Column);
    if (!p.ColumnName.empty()) s += " (" + p.ColumnName + ")";
    return s + ": " + p.Message;
}

std::string ProblemLines(const std::vector<ImportProblem>& problems, const ProblemListForm& form)
{
    std::string s;
    for (std::size_t i = 0; i < problems.size() && i < form.Limit; ++i) {
        ImportProblem shown = problems[i];
        shown.Message = form.MessagePrefix + shown.Message;
        s += form.LinePrefix + FormatProblem(shown) + form.LineEnd;
    }
    if (problems.size() > form.Limit)
        s += form.LinePrefix + "... " + FormatInteger(static_cast<long long>(problems.size() - form.Limit)) + " more" +
             form.LineEnd;
    return s;
}

}  // namespace mv
