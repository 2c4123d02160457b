#pragma once
// Texts of File > Import Channels... and File > Export Channels...: the menu
// captions, the file types and the messages. %1 stands for a number of
// channels, %2 for a group letter (FillText).

#include <array>
#include <string_view>

#include "core/text/TextTable.h"

namespace mv::texts {

inline constexpr std::array<std::pair<std::string_view, TextTable>, 2> ExchangeMenuCaptions{{
    {"mnuFileImport", {"&Import Channels...", "导入信道(&I)..."}},
    {"mnuFileExport", {"&Export Channels...", "导出信道(&E)..."}},
}};

// File types of the dialogs, in Qt's filter form; the first is the program's own layout.
inline constexpr TextTable FilterOwnCsv{"Channel List CSV (*.csv)", "信道列表 CSV (*.csv)"};
inline constexpr TextTable FilterChirpCsv{"CHIRP CSV (*.csv)", "CHIRP CSV (*.csv)"};
inline constexpr TextTable FilterDataFile{"Data File (*.dat)", "数据文件 (*.dat)"};

// The groups of a data file to import (FrmImportGroups).
inline constexpr TextTable CapImportGroups{"Import from a Data File", "从数据文件导入"};
inline constexpr TextTable LblImportFrom{"&Take:", "取(&T)："};
inline constexpr TextTable ImpAllGroups{"All groups, each into its own", "全部组，各入其组"};
inline constexpr TextTable ImpFromGroup{"Group %1", "%1 组"};
inline constexpr TextTable LblImportInto{"&Into group:", "导入到组(&I)："};

inline constexpr TextTable MsgImportRefused{"The file was not imported:", "未导入该文件："};
// %1 "12 channels" (ImportTexts.h), %2 the group letter.
inline constexpr TextTable MsgImportHow{
    "Import %1 into group %2.\r\nReplace: group %2 holds exactly these channels.\r\nAppend: they follow its last "
    "channel.\r\nMerge: each updates the channel of its number in the fields the file holds; every other channel "
    "and setting stays.",
    "将 %1导入 %2 组。\r\n替换：%2 组只保留这些信道。\r\n追加：放在该组最后一个信道之后。\r\n合并：逐个更新同号信道中"
    "文件所含的字段；其他信道和设置保持不变。"};
// All groups of a data file; %1 "12 channels".
inline constexpr TextTable MsgImportHowAll{
    "Import %1, each into its own group.\r\nReplace: each of those groups holds exactly its channels.\r\nAppend: "
    "they follow each group's last channel.\r\nMerge: each updates the channel of its number; every other channel "
    "and setting stays.",
    "将 %1各自导入其所在组。\r\n替换：这些组只保留各自的信道。\r\n追加：放在各组最后一个信道之后。\r\n合并：逐个更新同号"
    "信道；其他信道和设置保持不变。"};
inline constexpr TextTable BtnImportReplace{"&Replace", "替换(&R)"};
inline constexpr TextTable BtnImportAppend{"&Append", "追加(&A)"};
inline constexpr TextTable BtnImportMerge{"&Merge", "合并(&M)"};
inline constexpr TextTable MsgImportNothing{"The file holds no channel this radio can take.",
                                            "该文件中没有本机可用的信道。"};
inline constexpr TextTable MsgImportReplaced{"Group %2 replaced: it holds the %1 imported.",
                                             "已替换 %2 组：现有导入的 %1。"};
inline constexpr TextTable MsgImportAppended{"%1 appended to group %2.", "已将 %1追加到 %2 组。"};
inline constexpr TextTable MsgImportMerged{"%1 merged into group %2; its other channels and settings stay.",
                                           "已将 %1合并到 %2 组；其他信道和设置保持不变。"};
inline constexpr TextTable MsgImportSkipped{"Rows skipped:", "跳过的行："};
// Follows the file's name.
inline constexpr TextTable MsgExportFailed{"could not be written.", "无法写入。"};

}  // namespace mv::texts
