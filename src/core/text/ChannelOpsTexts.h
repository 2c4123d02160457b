/*
 * Holds the English and Chinese wording of the channel commands that act on many rows, each as a
 * TextTable pair: refusals, questions, undo-step captions, the row commands keyed by action name,
 * and their dialogs' labels. Placeholders are positional, so each language may order them freely,
 * as the Chinese of MsgRowsDoNotFit does by putting %3 before %2 and %1. The plural questions and
 * undo captions here are also the Other form of the CountedText entries in CountedText.h, so a
 * change of wording here needs a matching change to the One form there.
 */
#pragma once
// Messages, captions of the undo steps and command captions of the channel
// operations on many rows. "%1", "%2", ... are filled by FillText.

#include <array>
#include <string_view>

#include "core/text/TextTable.h"

namespace mv::texts {

// Refusals.
inline constexpr TextTable MsgRowsDoNotFit{
    "Only %1 of the %2 rows fit at channel %3 (channels end at 60). Nothing was changed.",
    "在信道 %3 处只能放下 %2 行中的 %1 行（信道最多到 60）。未做任何更改。"};
inline constexpr TextTable MsgNoRowSelected{"No channel row is selected.", "没有选中信道行。"};
// The range 1..60 is written into the text, as it is in MsgRowsDoNotFit, so changing the limit
// means editing both.
inline constexpr TextTable MsgMovePastEnd{"The rows cannot move past channel 1 or channel 60.",
                                          "信道行不能移出信道 1 至 60 的范围。"};
inline constexpr TextTable MsgGroupDamaged{"The channel table of group %1 is damaged. Nothing was changed.",
                                           "组 %1 的信道表已损坏。未做任何更改。"};
inline constexpr TextTable MsgSameGroup{"Choose a group other than %1.", "请选择 %1 以外的组。"};
// %1 is the offset in MHz, %2 the channel, %3 the TX frequency the offset would give and %4 the
// band.
inline constexpr TextTable MsgTxOffsetOutOfBand{
    "A TX offset of %1 MHz puts the TX frequency of channel %2 at %3 MHz, outside the band %4. Nothing was changed.",
    "发射偏移 %1 MHz 使信道 %2 的发射频率为 %3 MHz，超出频段 %4。未做任何更改。"};
// A bad value in pasted or given rows: line, column title, reason.
inline constexpr TextTable MsgBadCell{"Line %1, column \"%2\": %3\nNothing was pasted.",
                                      "第 %1 行，“%2”列：%3\n未粘贴任何内容。"};
// These reasons quote the offending text as %1 and add no closing sentence, so they fit as the
// reason (%3) of MsgBadCell, which adds "Nothing was pasted." itself.
inline constexpr TextTable MsgUnknownTitle{"\"%1\" is not a column title.", "“%1”不是列标题。"};
inline constexpr TextTable MsgTitleTwice{"\"%1\" is a column title for the second time.", "列标题“%1”重复出现。"};
inline constexpr TextTable MsgCellWithoutTitle{"\"%1\" stands in a column without a title.", "“%1”所在的列没有标题。"};
inline constexpr TextTable MsgValueNotAllowed{"\"%1\" is not one of the column's values.",
                                              "“%1”不是该列可用的值。"};
inline constexpr TextTable MsgFreqOutsideBand{"%1 is outside the band %2.", "%1 超出频段 %2。"};
inline constexpr TextTable MsgNoHeader{"Line 1 is not the title line of channel rows (\"%1\"). Nothing was pasted.",
                                       "第 1 行不是信道行的标题行（“%1”）。未粘贴任何内容。"};
inline constexpr TextTable MsgNoRowsInText{"The clipboard holds no channel rows.", "剪贴板中没有信道行。"};

// Questions before a whole group is replaced or emptied.
inline constexpr TextTable AskReplaceGroup{"Group %1 holds %2 channels. Replace them with the channels of group %3?",
                                           "组 %1 有 %2 个信道。用组 %3 的信道替换它们吗？"};
// Here %1 is the count and %2 the group, the reverse of AskReplaceGroup, where %1 is the group;
// CountedClearGroup keeps this order. With 12 channels in group B the English reads "Delete all 12
// channels of group B?".
inline constexpr TextTable AskClearGroup{"Delete all %1 channels of group %2?", "删除组 %2 的全部 %1 个信道吗？"};

// Captions of the undo steps ("Undo " + caption).
inline constexpr TextTable CapPasteChannels{"Paste %1 Channels", "粘贴 %1 个信道"};
inline constexpr TextTable CapCutChannels{"Cut %1 Channels", "剪切 %1 个信道"};
// %1 is a channel number, not a count, so this caption has no CountedText form.
inline constexpr TextTable CapInsertRow{"Insert Row at Channel %1", "在信道 %1 插入空行"};
inline constexpr TextTable CapDeleteRows{"Delete %1 Rows", "删除 %1 行"};
inline constexpr TextTable CapMoveRows{"Move %1 Rows", "移动 %1 行"};
inline constexpr TextTable CapSortGroup{"Sort Group %1", "排序组 %1"};
// %1 the column title, %2 the number of channels.
inline constexpr TextTable CapSetColumn{"Set %1 of %2 Channels", "设置 %2 个信道的 %1"};
inline constexpr TextTable CapTxOffset{"TX Offset", "发射偏移"};
// In the copy, move and swap captions, %1 and %2 are the two groups in the order the action names
// them, the same in both languages.
inline constexpr TextTable CapCopyGroup{"Copy Group %1 to %2", "复制组 %1 到组 %2"};
inline constexpr TextTable CapMoveGroup{"Move Group %1 to %2", "移动组 %1 到组 %2"};
inline constexpr TextTable CapSwapGroups{"Swap Groups %1 and %2", "交换组 %1 和组 %2"};
inline constexpr TextTable CapClearGroup{"Clear Group %1", "清空组 %1"};

}  // namespace mv::texts

namespace mv::texts {

// The row commands of the Edit menu and the grid's context menu, by action
// name. Letters unique in the Edit menu (C O I M U R are the menu's others).
struct RowMenuCaption {
    std::string_view Name;
    // The Chinese caption puts the same letter as the English in a trailing "(&X)", and every
    // entry here follows that rule.
    TextTable Text;
};
// The count 15 must match the list. More initializers fail to compile, and fewer leave
// value-initialized entries with an empty Name. A new command needs a letter not used here and not
// one of C O I M U R.
inline constexpr std::array<RowMenuCaption, 15> RowMenuCaptions{{
    {"mnuEditCut", {"Cu&t", "剪切(&T)"}},
    {"mnuEditCopy", {"Cop&y", "复制(&Y)"}},
    {"mnuEditPaste", {"&Paste", "粘贴(&P)"}},
    {"mnuEditPasteInsert", {"Paste S&hifting Down", "粘贴并下移(&H)"}},
    {"mnuEditInsertRow", {"Insert Empty Ro&w", "插入空行(&W)"}},
    {"mnuEditDeleteRows", {"&Delete Rows", "删除行(&D)"}},
    {"mnuEditBlankRows", {"&Blank Rows (Leave a Gap)", "清空行(保留空位)(&B)"}},
    {"mnuEditMoveUp", {"Mo&ve Rows Up", "上移行(&V)"}},
    {"mnuEditMoveDown", {"Move Rows Dow&n", "下移行(&N)"}},
    {"mnuEditMoveTo", {"Move Rows to Channe&l...", "移到信道(&L)..."}},
    {"mnuEditSelectAll", {"Select &All Rows", "全选行(&A)"}},
    {"mnuEditSortAsc", {"Sort by RX &Frequency, Ascending", "按接收频率升序排序(&F)"}},
    {"mnuEditSortDesc", {"Sort by RX Frequency, D&escending", "按接收频率降序排序(&E)"}},
    {"mnuEditSetColumn", {"&Set Column of Rows...", "设置行的列值(&S)..."}},
    {"mnuEditGroups", {"Copy, Move, Swap or Clear &Group...", "复制、移动、交换或清空组(&G)..."}},
}};

// The dialogs of the row commands.
inline constexpr TextTable CapMoveToTitle{"Move Rows to Channel", "移到信道"};
inline constexpr TextTable CapMoveToLabel{"First channel of the rows:", "这些行的第一个信道："};
inline constexpr TextTable CapSetColumnTitle{"Set Column of Rows", "设置行的列值"};
inline constexpr TextTable CapColumnLabel{"Column:", "列："};
inline constexpr TextTable CapValueLabel{"Value:", "值："};
// MHz is also the unit in which MsgTxOffsetOutOfBand reports %1 and %3.
inline constexpr TextTable CapTxOffsetLabel{"TX offset from RX (MHz):", "发射相对接收的偏移 (MHz)："};
inline constexpr TextTable CapGroupsTitle{"Channel Groups", "信道组"};
inline constexpr TextTable CapGroupOperationLabel{"Operation:", "操作："};
// The first three entries of CapGroupOperations end in "to" or "with" and so await this other
// group; "Clear group %1" names none.
inline constexpr TextTable CapOtherGroupLabel{"Other group:", "另一组："};
// %1 the group shown.
inline constexpr std::array<TextTable, 4> CapGroupOperations{{
    {"Copy group %1 to", "复制组 %1 到"},
    {"Move group %1 to", "移动组 %1 到"},
    {"Swap group %1 with", "交换组 %1 与"},
    {"Clear group %1", "清空组 %1"},
}};

}  // namespace mv::texts
