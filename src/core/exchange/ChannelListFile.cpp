#include "core/exchange/ChannelListFile.h"

#include "core/base/NumberText.h"
#include "core/exchange/ChirpCsv.h"
#include "core/exchange/OwnCsv.h"

namespace mv {

ChannelListLayout GuessChannelListLayout(std::string_view text, ChannelListLayout hint)
{
    if (LooksLikeOwnCsv(text)) return ChannelListLayout::Own;
    if (LooksLikeChirpCsv(text)) return ChannelListLayout::Chirp;
    return hint;
}

ChannelImport ReadChannelList(const Document& doc, std::string_view text, ChannelListLayout layout)
{
    return layout == ChannelListLayout::Own ? ReadOwnCsv(doc, text) : ReadChirpCsv(doc, text);
}

std::string WriteChannelList(const Document& doc, ChannelListLayout layout, int g)
{
    return layout == ChannelListLayout::Own ? WriteOwnCsv(doc, g) : WriteChirpCsv(doc, g);
}

std::string ProblemLines(const std::vector<ImportProblem>& problems, std::size_t limit)
{
    std::string s;
    for (std::size_t i = 0; i < problems.size() && i < limit; ++i) s += FormatProblem(problems[i]) + "\r\n";
    if (problems.size() > limit) s += "... " + FormatInteger(static_cast<long long>(problems.size() - limit)) + " more\r\n";
    return s;
}

}  // namespace mv
