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

inline constexpr TextTable MsgImportRefused{"The file was not imported:", "未导入该文件："};
// %1 "12 channels" (ImportTexts.h), %2 the group letter.
inline constexpr TextTable MsgImportHow{
    "Import %1 into group %2.\r\nReplace: group %2 holds exactly these channels.\r\nAppend: they follow its last "
    "channel.\r\nMerge: each updates the channel of its number in the fields the file holds; every other channel "
    "and setting stays.",
    "将 %1导入 %2 组。\r\n替换：%2 组只保留这些信道。\r\n追加：放在该组最后一个信道之后。\r\n合并：逐个更新同号信道中"
    "文件所含的字段；其他信道和设置保持不变。"};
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
