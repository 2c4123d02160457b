#pragma once
// Texts of the safe-transfer additions: how a job that did not complete leaves
// the radio, backups, the comparison before a write and the check after it.

#include "core/text/TextTable.h"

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

namespace mv::texts {

// The check after a write. "%1" the number of differing fields, "%2" the first
// differing address.
inline constexpr TextTable MsgVerifyNotDone{"The radio could not be read back, so the write was not checked.",
                                            "无法读回对讲机的数据，写入未经校验。"};
inline constexpr TextTable MsgVerifyPassed{"Verified: the radio holds what was written.",
                                           "校验通过：对讲机中的数据与写入的一致。"};
inline constexpr TextTable MsgVerifyFailed{
    "The write failed the check: the radio does not hold what was written (%1 differences, the first at address %2):",
    "写入校验失败：对讲机中的数据与写入的不一致（%1 处不同，第一处在地址 %2）："};
// The comparison before a write.
inline constexpr TextTable MsgCompareSame{"Nothing differs: the radio already holds this set-up. Nothing was written.",
                                          "没有差别：对讲机中已是这些设置，未写入任何数据。"};
inline constexpr TextTable MsgCompareDifferences{"%1 differences between the radio and the document:",
                                                 "对讲机与文档之间有 %1 处不同："};
inline constexpr TextTable CapCompare{"Compare with the Radio", "与对讲机比较"};
inline constexpr TextTable CapCompareWrite{"&Write", "写入(&W)"};
inline constexpr TextTable CapCompareRadio{"In the radio", "对讲机中"};
inline constexpr TextTable CapCompareDocument{"After the write", "写入后"};
inline constexpr TextTable CapCompareWhere{"Channel / field", "信道 / 项目"};

}  // namespace mv::texts

namespace mv::texts {

// Program > Restore Backup...
inline constexpr TextTable CapRestoreBackup{"Restore Backup", "恢复备份"};
inline constexpr TextTable CapRestore{"&Restore", "恢复(&R)"};
inline constexpr TextTable CapBackupDate{"Date", "日期"};
inline constexpr TextTable CapBackupModel{"Model", "型号"};
inline constexpr TextTable CapBackupBand{"Band", "频段"};
inline constexpr TextTable CapBackupChannels{"Channels in use", "使用的信道"};
inline constexpr TextTable MsgNoBackups{"There is no backup yet: every read from the radio leaves one.",
                                        "还没有备份：每次从对讲机读取数据都会留下一份备份。"};
inline constexpr TextTable MsgBackupUnreadable{"The backup cannot be read: %1", "无法读取备份：%1"};

}  // namespace mv::texts
