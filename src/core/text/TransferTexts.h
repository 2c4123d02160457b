#pragma once
// Texts of the safe-transfer additions: how a job that did not complete leaves
// the radio, backups, the comparison before a write and the check after it.

#include "core/text/TextTable.h"

namespace mv::texts {

// How a job that did not complete leaves the radio. "%1" is what to do now
// (one of the Advice texts below).
inline constexpr TextTable MsgReadCancelled{"The read was cancelled: nothing was changed in the radio.",
                                            "读取已取消：对讲机中的数据没有改变。"};
inline constexpr TextTable MsgWriteCancelledUnchanged{"The write was cancelled: nothing was changed in the radio.",
                                                      "写入已取消：对讲机中的数据没有改变。"};
inline constexpr TextTable MsgWriteFailedUnchanged{"The write did not complete: nothing was changed in the radio.",
                                                   "写入未完成：对讲机中的数据没有改变。"};
inline constexpr TextTable MsgWriteCancelledPartly{
    "The write was cancelled, and the radio holds a partly written set-up: %1",
    "写入已取消，对讲机中只有部分写入的设置：%1"};
inline constexpr TextTable MsgWriteFailedPartly{
    "The write did not complete, and the radio holds a partly written set-up: %1",
    "写入未完成，对讲机中只有部分写入的设置：%1"};

// What to do with a radio that does not hold what was meant for it. "%1" the
// full path of the newest backup taken from this radio (same model and band),
// "%2" the port.
inline constexpr TextTable AdviceRestoreCommand{
    "write again, or restore the backup taken from this radio, %1, with:\n  mv8273-cli write --port %2 %1",
    "请重新写入，或恢复从这台对讲机读取的备份 %1，命令：\n  mv8273-cli write --port %2 %1"};
inline constexpr TextTable AdviceRestoreWindow{
    "write again, or restore the backup taken from this radio, %1: Program > Restore Backup opens with it selected.",
    "请重新写入，或恢复从这台对讲机读取的备份 %1：将打开“程序 > 恢复备份”并选中它。"};
inline constexpr TextTable AdviceNoBackup{"write again. There is no backup of this radio to restore.",
                                          "请重新写入。没有这台对讲机的备份可以恢复。"};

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

// The check after a write: every byte the write sent against what the radio
// holds. "%1" the differences counted ("1 difference", "3 differences").
inline constexpr TextTable MsgVerifyNotDone{"The radio could not be read back, so the write was not checked.",
                                            "无法读回对讲机的数据，写入未经校验。"};
inline constexpr TextTable MsgVerifyPassed{"Verified: the radio holds what was written.",
                                           "校验通过：对讲机中的数据与写入的一致。"};
inline constexpr TextTable MsgVerifyFailed{
    "The write failed the check: the radio does not hold what was written (%1):",
    "写入校验失败：对讲机中的数据与写入的不一致（%1）："};
inline constexpr TextTable CountDifferenceOne{"1 difference", "1 处不同"};
inline constexpr TextTable CountDifferences{"%1 differences", "%1 处不同"};
// One line a difference: "%1" the field ("A 1 RX Frequency") or the address
// ("address 0x0020 (32)"), "%2" what was written, "%3" what the radio holds.
inline constexpr TextTable LineVerifyDifference{"%1: written %2, the radio holds %3", "%1：写入 %2，对讲机中为 %3"};
inline constexpr TextTable LineVerifyAddress{"address %1", "地址 %1"};
// "%1" an Advice text.
inline constexpr TextTable LineVerifyAdvice{"To mend it: %1", "处理方法：%1"};
// The value of a channel that one side does not have.
inline constexpr TextTable CapNoValue{"(none)", "（无）"};
// A line of the comparison before a write: "%1" the field, "%2" what the radio
// holds, "%3" what the write would put there.
inline constexpr TextTable LineCompareDifference{"%1: %2 -> %3", "%1：%2 -> %3"};
// The radio is of another model or band than the document: nothing is compared.
inline constexpr TextTable MsgCompareRefused{"Not compared: this document cannot be written into the radio.",
                                             "未比较：此文档不能写入这台对讲机。"};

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
// The question before a restore: "%1" the backup's time, "%2" its model, "%3" its band.
inline constexpr TextTable MsgRestoreQuestion{
    "Restore the backup of %1 (%2, %3) into the radio.\r\nDo you wish continue?",
    "将 %1 的备份（%2，%3）恢复到对讲机。\r\n是否继续？"};
// The port search found the radio on another port than the chosen one.
inline constexpr TextTable MsgRadioOnOtherPort{"The radio answered on %1; that port is now chosen.",
                                               "对讲机在 %1 上应答；现已选用该端口。"};

}  // namespace mv::texts
