#pragma once
// Messages that name a number of things: English says "1 channel" but
// "2 channels", Chinese has one form for both. A CountedText keeps the
// sentence for exactly one beside the sentence for any other number, each in
// both languages; the number still goes in with FillText ("%1").
//
// Usage: FillText(texts::MsgExportDone.In(count, lang), {FormatInteger(count), ...})

#include <string>
#include <string_view>

#include "core/base/NumberText.h"

#include "core/text/ChannelOpsTexts.h"
#include "core/text/ExchangeTexts.h"
#include "core/text/TextTable.h"
#include "core/text/TransferTexts.h"

namespace mv {

struct CountedText {
    TextTable One;
    TextTable Other;

    const TextTable& For(long long count) const { return count == 1 ? One : Other; }
    std::string In(long long count, int languageIndex) const { return For(count).In(languageIndex); }
};

// "1 channel", "2 channels": a number and its noun, for the lines the command
// line and the logs write in English only.
inline std::string CountedNoun(long long count, std::string_view one, std::string_view other)
{
    return FormatInteger(count) + " " + std::string(count == 1 ? one : other);
}

}  // namespace mv

namespace mv::texts {

// The messages of the tables that carry a number, with their form for one.
inline constexpr CountedText CountedReplaceGroup{
    {"Group %1 holds %2 channel. Replace it with the channels of group %3?", "组 %1 有 %2 个信道。用组 %3 的信道替换它吗？"},
    AskReplaceGroup};
inline constexpr CountedText CountedClearGroup{{"Delete the %1 channel of group %2?", "删除组 %2 的全部 %1 个信道吗？"},
                                               AskClearGroup};
inline constexpr CountedText CountedPasteChannels{{"Paste %1 Channel", "粘贴 %1 个信道"}, CapPasteChannels};
inline constexpr CountedText CountedCutChannels{{"Cut %1 Channel", "剪切 %1 个信道"}, CapCutChannels};
inline constexpr CountedText CountedDeleteRows{{"Delete %1 Row", "删除 %1 行"}, CapDeleteRows};
inline constexpr CountedText CountedMoveRows{{"Move %1 Row", "移动 %1 行"}, CapMoveRows};
inline constexpr CountedText CountedSetColumn{{"Set %1 of %2 Channel", "设置 %2 个信道的 %1"}, CapSetColumn};
inline constexpr CountedText CountedCompareDifferences{
    {"%1 difference between the radio and the document:", "对讲机与文档之间有 %1 处不同："}, MsgCompareDifferences};

// File > Export Channels...: what went where. %1 the number of channels, %2
// the group letter, %3 the file.
inline constexpr CountedText MsgExportDone{
    {"%1 channel of group %2 exported to %3.", "已将 %2 组的 %1 个信道导出到 %3。"},
    {"%1 channels of group %2 exported to %3.", "已将 %2 组的 %1 个信道导出到 %3。"}};

}  // namespace mv::texts
