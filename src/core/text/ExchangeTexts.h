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
inline constexpr TextTable MsgImportReplaceOrAppend{
    "Import %1 channels into group %2.\r\nReplace the group's channels (Yes), or append them after its last "
    "channel (No)?",
    "将 %1 个信道导入 %2 组。\r\n替换该组的信道（是），还是追加到该组最后一个信道之后（否）？"};
inline constexpr TextTable MsgImportNothing{"The file holds no channel this radio can take.",
                                            "该文件中没有本机可用的信道。"};
inline constexpr TextTable MsgImportDone{"%1 channels imported into group %2.", "已导入 %1 个信道到 %2 组。"};
inline constexpr TextTable MsgImportSkipped{"Rows skipped:", "跳过的行："};
// Follows the file's name.
inline constexpr TextTable MsgExportFailed{"could not be written.", "无法写入。"};

}  // namespace mv::texts
