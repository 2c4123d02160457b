#pragma once
// Texts of the programming job's progress window, the port search and the link's
// own messages.

#include "core/text/TextTable.h"

namespace mv::texts {

inline constexpr TextTable CapProgressRead{"Read data from radio", "从对讲机读取数据"};
inline constexpr TextTable CapProgressWrite{"Write data to radio", "向对讲机写入数据"};
inline constexpr TextTable CapCompletionPercentage{"Completion percentage:", "完成进度:"};
inline constexpr TextTable CapPortSearch{"Search for communication setting,please wait for a few minutes...",
                                         "正在匹配串口配置，可能需要几分钟，请等待。。。"};

// Shown in this literal form in both languages when the progress window fails.
inline constexpr const char* MsgProgressLoadError = "ProgressForm_LoadError";
inline constexpr const char* MsgProgressLanguageError = "ProgressChangShowByLanguageError";
inline constexpr const char* MsgProgressSizeError = "ProgressjustSizeError";
inline constexpr const char* MsgSetProgressValueError = "SetProgressValueError";

// Follows "Cannot Open Communication Port." when the system refused the port for
// lack of permission; "%1" is the group that may use the port.
inline constexpr TextTable MsgPortPermission{
    "You have no permission to use this port. Add your user to the group \"%1\" and log in again.",
    "没有使用此端口的权限。请把当前用户加入“%1”组，然后重新登录。"};
// Follows them when the system refused the port: a program that holds it refuses it
// to everyone else; "%1" is the port's device path.
inline constexpr TextTable MsgPortHeld{
    "Another program may hold the port: \"fuser -v %1\" shows which one (a modem manager often takes new USB serial ports). Close it and try again.",
    "端口可能被其他程序占用：用“fuser -v %1”查看是哪个程序（调制解调器管理程序常会占用新插入的 USB 串口）。关闭它后再试。"};

}  // namespace mv::texts
