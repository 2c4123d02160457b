#pragma once
// Texts of the safe-transfer additions: how a job that did not complete leaves
// the radio, backups, the comparison before a write and the check after it.

#include "text/TextTable.h"

namespace mv::texts {

// How a job that did not complete leaves the radio. "%1" is the backup's time.
inline constexpr TextTable MsgReadCancelled{"The read was cancelled: nothing was changed in the radio.",
                                            "读取已取消：对讲机中的数据没有改变。"};
inline constexpr TextTable MsgWriteCancelledUnchanged{"The write was cancelled: nothing was changed in the radio.",
                                                      "写入已取消：对讲机中的数据没有改变。"};
inline constexpr TextTable MsgWriteFailedUnchanged{"The write did not complete: nothing was changed in the radio.",
                                                   "写入未完成：对讲机中的数据没有改变。"};
inline constexpr TextTable MsgWriteCancelledPartly{
    "The write was cancelled, and the radio holds a partly written set-up: write again, or restore the backup from %1.",
    "写入已取消，对讲机中只有部分写入的设置：请重新写入，或恢复 %1 的备份。"};
inline constexpr TextTable MsgWriteFailedPartly{
    "The write did not complete, and the radio holds a partly written set-up: write again, or restore the backup from %1.",
    "写入未完成，对讲机中只有部分写入的设置：请重新写入，或恢复 %1 的备份。"};
// The same without a backup to name.
inline constexpr TextTable MsgWriteCancelledPartlyNoBackup{
    "The write was cancelled, and the radio holds a partly written set-up: write again.",
    "写入已取消，对讲机中只有部分写入的设置：请重新写入。"};
inline constexpr TextTable MsgWriteFailedPartlyNoBackup{
    "The write did not complete, and the radio holds a partly written set-up: write again.",
    "写入未完成，对讲机中只有部分写入的设置：请重新写入。"};

// A completed read whose backup could not be stored; "%1" is the reason.
inline constexpr TextTable MsgBackupFailed{"The radio's memory could not be backed up: %1",
                                           "无法备份对讲机的数据：%1"};

// The progress window's Cancel button and its figures.
inline constexpr TextTable CapCancelling{"Cancelling...", "正在取消..."};
// "%1 of %2 bytes", "%1 bytes/s", "%1 left"
inline constexpr TextTable CapBytesDone{"%1 of %2 bytes", "%1 / %2 字节"};
inline constexpr TextTable CapRate{"%1 bytes/s", "%1 字节/秒"};
inline constexpr TextTable CapTimeLeft{"%1 left", "剩余 %1"};

}  // namespace mv::texts
