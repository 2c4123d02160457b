/*
 * Each entry is a TextTable picked by the language index: 1 gives English, 2 gives Chinese and any
 * other index gives empty text. The completion messages form an ItemTable picked by item number.
 * One message is a plain string shown unchanged in either language.
 */
#pragma once
// The shared messages and captions that several subsystems use.

#include "core/text/TextTable.h"

namespace mv::texts {

inline constexpr TextTable MsgClearDocument{"All data will be cleared.", "所有数据将被清空。"};
inline constexpr TextTable MsgFileError{"file error.", "文件错误。"};
inline constexpr TextTable MsgPortFailure{"Cannot Open Communication Port.", "无法打开通信端口。"};
// The "\r\n" splits each question into a statement line and a question line.
inline constexpr TextTable MsgReadQuestion{"Read data from radio.\r\nDo you wish continue?",
                                           "从对讲机读取数据。\r\n是否继续？"};
inline constexpr TextTable MsgWriteQuestion{"Write data to radio.\r\nDo you wish continue?",
                                            "向对讲机写入数据。\r\n是否继续？"};
inline constexpr TextTable MsgUnsavedChanges{"File has been modify,save it now?",
                                             "当前文件已被修改，是否现在保存？"};
// Follows the quoted file name.
inline constexpr TextTable MsgOverwrite{"file will be Overwrite,Continue?", "文件将被覆盖，是否继续？"};
inline constexpr TextTable MsgLinkRetry{"Check Connection. Retry or Cancel?", "检测连接。重试或取消？"};
// Item 1 is the read message and item 2 the write message. In returns empty text for any other
// item or language.
inline constexpr ItemTable<2> MsgCompleted{{{{"Read Data Completed.", "读取数据完成。"},
                                             {"Write Data Completed.", "写入数据完成。"}}}};
inline constexpr TextTable MsgWrongModel{"Model type is wrong.", "机型类型错误。"};
inline constexpr TextTable MsgWrongBand{"Frequency band type is wrong.", "频段类型错误。"};
inline constexpr TextTable MsgFreqOutOfRange{"Frequency is out of range.", "频率超出范围。"};
// Shown in this literal form in both languages.
inline constexpr const char* MsgNotNumeric = "Not IsNumeric";

// Version manager texts.
inline constexpr TextTable MsgIncompatibleVersion{
    "incompatible version. It may cause unknown error.To start the corresponding software version, or not?",
    "版本不兼容，有可能引起未知错误，是否启动对应版本软件？"};
// Each label ends mid-sentence, so the version text has to be appended after it.
inline constexpr TextTable LabelFirmwareVersion{"Firmware version is", "固件版本为"};
inline constexpr TextTable LabelDataFileVersion{"DataFile version is", "数据文件版本为"};
inline constexpr TextTable LabelSoftwareVersion{"programming software is", "写频软件版本为"};
inline constexpr TextTable MsgNoMatchingVersion{"Fail to start the software. This version does not exist.",
                                                "未能启动，不存在此版本软件！"};
inline constexpr TextTable MsgUnknownDataVersion{"Unknown version Of DataFile!", "未能识别的数据版本!"};

// Shared captions.
inline constexpr TextTable CapOk{"&OK", "确定(&O)"};
// In English the '&' stands before the access letter. In Chinese the letter is repeated in
// parentheses after the caption.
inline constexpr TextTable CapCancel{"&Cancel", "取消(&C)"};
inline constexpr TextTable CapClose{"&Close", "关闭(&C)"};
inline constexpr TextTable CapHelp{"&Help", "帮助(&H)"};
inline constexpr TextTable CapDataFile{"Data File", "数据文件"};  // followed by " (*.dat)|*.dat"
// This is only a prefix, so a port number has to be appended to it.
inline constexpr TextTable CapComPrefix{"COM", "通信口"};
inline constexpr TextTable CapFileName{"File Name", "文件名"};
inline constexpr TextTable CapLanguageSetup{"Language Setup", "语言设置"};
inline constexpr TextTable CapLanguageMode{"Language Mode", "语言模式"};
inline constexpr TextTable CapCommunicationPort{"Communication Port", "通信端口"};

}  // namespace mv::texts
