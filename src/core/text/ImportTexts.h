/*
 * Lists the problems and notes an import can report, each as an English and Chinese TextTable. A
 * problem line is built in two layers: a placement format, ImpAtLine through ImpAtCellTitle, whose
 * last placeholder takes a message already filled from the sections below. The sections run from
 * the file as a whole, through the header and single cells, to the CHIRP columns, the document's
 * code page and the summary of what changed in the groups. Singular and plural come as separate
 * tables (ImpOneRow and ImpRows, ImpOneChannel and ImpChannels) rather than as a CountedText.
 */
#pragma once
// The problem lines and notes of an import (a channel list, the clipboard's
// cells) in both languages. "%1", "%2", ... are filled by FillText; column
// titles and the texts of the file itself stay as the file has them.

#include "core/text/TextTable.h"

namespace mv::texts {

// How a problem line names its place: line, cell (or character) column, column title, message.
inline constexpr TextTable ImpAtLine{"line %1: %2", "第 %1 行：%2"};
// Puts the column title in brackets after the line; %3 is the message.
inline constexpr TextTable ImpAtLineTitle{"line %1 (%2): %3", "第 %1 行（%2）：%3"};
inline constexpr TextTable ImpAtCell{"line %1, column %2: %3", "第 %1 行第 %2 列：%3"};
inline constexpr TextTable ImpAtCellTitle{"line %1, column %2 (%3): %4", "第 %1 行第 %2 列（%3）：%4"};
// Ends a shortened list; %1 is how many further problem lines were not shown.
inline constexpr TextTable ImpMore{"... %1 more", "……另有 %1 条"};

// The file as a whole.
inline constexpr TextTable ImpUnknownLayout{
    "the header names neither layout (own CSV: Group,Channel,...; CHIRP CSV: Location,...,Frequency,...)"
    " and the file is no JSON document",
    "表头不属于任何一种格式（本程序的 CSV：Group,Channel,...；CHIRP CSV：Location,...,Frequency,...），"
    "该文件也不是 JSON 文档"};
inline constexpr TextTable ImpNotForDocument{
    "the file is a whole document (JSON); it does not go into one group or after a group's channels",
    "该文件是完整文档（JSON），不能导入到单个组，也不能追加或合并到某组的信道"};
inline constexpr TextTable ImpEmptyFile{"the file is empty; it needs a header row", "文件为空；需要一个表头行"};
inline constexpr TextTable ImpNotUtf8{"the file is not UTF-8 text", "该文件不是 UTF-8 文本"};
// These three follow CSV quoting: a cell that opens with a quote must close it, nothing but the
// separator may follow the closing quote, and a cell that does not open with a quote may hold
// none.
inline constexpr TextTable ImpQuoteNotClosed{"the quoted cell is not closed", "带引号的单元格没有结束引号"};
inline constexpr TextTable ImpTextAfterQuote{"text after the closing quote of a cell", "单元格的结束引号后还有文字"};
inline constexpr TextTable ImpStrayQuote{"a quote inside a cell that does not start with one",
                                         "单元格不以引号开头，其中却有引号"};

// The header.
inline constexpr TextTable ImpUnknownColumn{"unknown column", "未知的列"};
inline constexpr TextTable ImpColumnTwice{"the column is given twice", "该列出现了两次"};
inline constexpr TextTable ImpHeaderNeeds{"the header needs a %1 column", "表头需要 %1 列"};
// %1 is the number of cells found and %2 the header's count; a row of 9 cells under an 11-title
// header gives "the row has 9 cells; the header has 11".
inline constexpr TextTable ImpRowCells{"the row has %1 cells; the header has %2", "该行有 %1 个单元格，表头有 %2 个"};

// Cells.
inline constexpr TextTable ImpNotNumber{"\"%1\" is not a number", "“%1”不是数字"};
inline constexpr TextTable ImpRxEmpty{"the receive frequency is empty", "接收频率为空"};
inline constexpr TextTable ImpChannelNotWhole{"channel \"%1\" is not a whole number", "信道“%1”不是整数"};
// %2 is the highest channel; with 60, a row naming channel 61 reads "channel 61 is outside 1..60".
inline constexpr TextTable ImpChannelOutside{"channel %1 is outside 1..%2", "信道 %1 不在 1..%2 之内"};
inline constexpr TextTable ImpNotTone{"\"%1\" is not a tone (Off, 88.5, D023N)", "“%1”不是亚音（Off、88.5、D023N）"};
inline constexpr TextTable ImpToneNotInList{"tone \"%1\" is not in this radio's CTCSS list",
                                            "亚音“%1”不在本机的 CTCSS 列表中"};
inline constexpr TextTable ImpDcsInverted{"DCS code \"%1\" is inverted; this radio has normal polarity only",
                                          "DCS 码“%1”为反相；本机只有正相"};
inline constexpr TextTable ImpDcsNotInList{"DCS code \"%1\" is not in this radio's DCS list",
                                           "DCS 码“%1”不在本机的 DCS 列表中"};
inline constexpr TextTable ImpNotFine{"\"%1\" is not a fine offset (a whole number)", "“%1”不是微调值（整数）"};
inline constexpr TextTable ImpNotEither{"\"%1\" is not %2 or %3", "“%1”不是 %2 或 %3"};
inline constexpr TextTable ImpNotGroup{"\"%1\" is not a group A..F", "“%1”不是 A..F 中的组"};
// %3 is the earlier line that already gave this group and channel, so the user can find both
// lines.
inline constexpr TextTable ImpChannelTwiceInGroup{"channel %1 of group %2 is already given on line %3",
                                                  "%2 组的信道 %1 已在第 %3 行给出"};
// %1 is the channel of group %2 after which no free place was left.
inline constexpr TextTable ImpNoRoom{"no room after channel %1 of group %2", "%2 组的信道 %1 之后没有空位"};

// The CHIRP layout.
inline constexpr TextTable ChirpNotToneFreq{"\"%1\" is not a tone frequency", "“%1”不是亚音频率"};
inline constexpr TextTable ChirpNotDcsCode{"\"%1\" is not a DCS code", "“%1”不是 DCS 码"};
inline constexpr TextTable ChirpInverted{"inverted DCS (%1): this radio has normal polarity only",
                                         "反相 DCS（%1）：本机只有正相"};
inline constexpr TextTable ChirpNotPolarity{"\"%1\" is not NN, NR, RN or RR", "“%1”不是 NN、NR、RN 或 RR"};
inline constexpr TextTable ChirpNotCross{"\"%1\" is not a cross mode such as Tone->DTCS",
                                         "“%1”不是 Tone->DTCS 这样的交叉方式"};
inline constexpr TextTable ChirpNotToneMode{"\"%1\" is not a tone mode (\"\", Tone, TSQL, DTCS, Cross)",
                                            "“%1”不是亚音方式（\"\"、Tone、TSQL、DTCS、Cross）"};
inline constexpr TextTable ChirpReverse{"reverse squelch (%1) opens when the tone is absent; this radio has none",
                                        "反向静噪（%1）在没有亚音时打开；本机没有此功能"};
inline constexpr TextTable ChirpTxOff{"transmit is off (Duplex off); this radio has no receive-only channel",
                                      "发射已关闭（Duplex off）；本机没有只接收的信道"};
inline constexpr TextTable ChirpNotLocation{"\"%1\" is not a channel number", "“%1”不是信道号"};
inline constexpr TextTable ChirpPastLast{"channel %1 is past channel %2", "信道 %1 超出信道 %2"};
inline constexpr TextTable ChirpNotFrequency{"\"%1\" is not a frequency in MHz", "“%1”不是以 MHz 为单位的频率"};
inline constexpr TextTable ChirpNotOffset{"\"%1\" is not an offset in MHz", "“%1”不是以 MHz 为单位的偏移"};
inline constexpr TextTable ChirpNotDuplex{"\"%1\" is not a duplex (\"\", +, -, split, off)",
                                          "“%1”不是双工方式（\"\"、+、-、split、off）"};
inline constexpr TextTable ChirpNotSkip{"\"%1\" is not a skip mark (\"\", S, P)", "“%1”不是跳过标记（\"\"、S、P）"};
inline constexpr TextTable ChirpChannelTwice{"channel %1 is already given on line %2", "信道 %1 已在第 %2 行给出"};
// This is a note, not a refusal: Location counts from 0, so Location 0 becomes channel 1 and
// Location 59 becomes channel 60.
inline constexpr TextTable ChirpFromZero{"The lowest Location is 0: channels are numbered from 1 (Location + 1).",
                                         "最小的 Location 为 0：信道从 1 开始编号（Location + 1）。"};
// 10 Hz is 0.00001 MHz, so a value such as 146.520004 MHz is kept as 146.52000 MHz; %2 names what
// was rounded.
inline constexpr TextTable ChirpRounded{"line %1: rounded to the nearest 10 Hz: %2",
                                        "第 %1 行：已舍入到最接近的 10 Hz：%2"};
// One or several of the columns this radio does not hold, and how many rows had a value there.
inline constexpr TextTable ChirpDroppedOne{"%1 is not held by this radio: %2 had it.", "本机不保存 %1：有 %2 含有该项。"};
inline constexpr TextTable ChirpDroppedMany{"%1 and %2 are not held by this radio: %3 had them.",
                                            "本机不保存 %1 和 %2：有 %3 含有这些项。"};
// ImpOneRow takes no placeholder because the number 1 is written into the text.
inline constexpr TextTable ImpOneRow{"1 row", "1 行"};
inline constexpr TextTable ImpRows{"%1 rows", "%1 行"};

// The whole document (JSON).
inline constexpr TextTable JsonNotInCodePage{
    "the radio's code page has no %1; the radio shows \"?\" for each",
    "电台的代码页中没有 %1；电台将每个显示为“?”"};

// What an import did to the groups.
inline constexpr TextTable ImpOneChannel{"1 channel", "1 个信道"};
// This text fits the %1 of MsgImportHow and the other import messages in ExchangeTexts.h, which
// expect "12 channels"; a single channel takes ImpOneChannel instead.
inline constexpr TextTable ImpChannels{"%1 channels", "%1 个信道"};
// Each pair gives a singular for one group and a plural for a list of groups in %1; the Chinese is
// worded the same for both.
inline constexpr TextTable ImpGroupReplaced{"group %1 replaced", "已替换 %1 组"};
inline constexpr TextTable ImpGroupsReplaced{"groups %1 replaced", "已替换 %1 组"};
inline constexpr TextTable ImpGroupAppended{"appended to group %1", "已追加到 %1 组"};
inline constexpr TextTable ImpGroupsAppended{"appended to groups %1", "已追加到 %1 组"};
inline constexpr TextTable ImpGroupMerged{"merged into group %1", "已合并到 %1 组"};
inline constexpr TextTable ImpGroupsMerged{"merged into groups %1", "已合并到 %1 组"};
inline constexpr TextTable ImpNoGroupChanged{"no group changed", "没有组被更改"};

}  // namespace mv::texts
