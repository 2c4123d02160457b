#pragma once
// Texts of the port doctor (Help > Check Connection, mv8273-cli doctor) and of
// the diagnostic report: what to do about each failed check, the headings
// around the checks, and the report's section headings. The check names and
// what was found stay as the system reports them. %1, %2 are filled in with
// FillText.

#include <array>
#include <string_view>

#include "core/text/TextTable.h"

namespace mv::texts {

// What to do, by check.
inline constexpr TextTable DoctorPlugInCli{"plug in the cable, then run 'mv8273-cli ports' and choose a port it lists",
                                           "插上数据线，然后运行 'mv8273-cli ports' 并选择其中列出的端口"};
inline constexpr TextTable DoctorPlugInDesktop{"plug in the cable, then choose a port in Setup > Communication Port",
                                               "插上数据线，然后在 设置 > 通讯端口 中选择端口"};
inline constexpr TextTable DoctorNotADevice{"choose the serial device of the cable (for example /dev/ttyUSB0)",
                                            "请选择数据线的串口设备（例如 /dev/ttyUSB0）"};
inline constexpr TextTable DoctorNotADeviceDesktop{
    "choose the serial device of the cable (for example /dev/ttyUSB0) in Setup > Communication Port",
    "请在 设置 > 通讯端口 中选择数据线的串口设备（例如 /dev/ttyUSB0）"};
inline constexpr TextTable DoctorAskAdministrator{
    "ask the administrator to give the device to the group dialout: a udev rule with GROUP=\"dialout\", "
    "MODE=\"0660\"",
    "请管理员把该设备交给 dialout 组：一条含 GROUP=\"dialout\", MODE=\"0660\" 的 udev 规则"};
// %1 the device.
inline constexpr TextTable DoctorCheckPermissions{"check the device's permissions with 'ls -l %1'",
                                                  "用 'ls -l %1' 检查该设备的权限"};
// %1 the group.
inline constexpr TextTable DoctorLogInAgain{"log out and in again (or restart) so the group %1 takes effect",
                                            "请注销后重新登录（或重启），使 %1 组生效"};
// %1 the group, %2 the user.
inline constexpr TextTable DoctorJoinGroup{"join the group with 'sudo usermod -aG %1 %2', then log out and in again",
                                           "用 'sudo usermod -aG %1 %2' 加入该组，然后注销并重新登录"};
// %1 the process id.
inline constexpr TextTable DoctorCloseHolder{"close that program (or end it with 'kill %1') and try again",
                                             "请关闭该程序（或用 'kill %1' 结束它）后重试"};
inline constexpr TextTable DoctorStopModemManager{
    "stop it while programming ('sudo systemctl stop ModemManager') or tell it to leave the cable alone with a "
    "udev rule ENV{ID_MM_DEVICE_IGNORE}=\"1\"",
    "写频时请停止它（'sudo systemctl stop ModemManager'），或用 udev 规则 ENV{ID_MM_DEVICE_IGNORE}=\"1\" "
    "让它不理会数据线"};
// %1 the adapter's latency_timer file.
inline constexpr TextTable DoctorLowerLatencyTimer{
    "lower it to 1 ms: 'echo 1 | sudo tee %1' (until the adapter is plugged in again), or for good with a udev "
    "rule SUBSYSTEM==\"usb-serial\", ATTR{latency_timer}=\"1\"",
    "请把它降到 1 毫秒：'echo 1 | sudo tee %1'（到下次插入适配器为止），或用 udev 规则 "
    "SUBSYSTEM==\"usb-serial\", ATTR{latency_timer}=\"1\" 长期生效"};
inline constexpr TextTable DoctorSeeAbove{"see the checks above: a missing permission or another program holding the "
                                          "port",
                                          "请看上面的检查：缺少权限，或有其他程序占用端口"};
inline constexpr TextTable DoctorSwitchOn{
    "switch the radio on in its programming state, check that the cable is firmly plugged into the radio and the "
    "computer, and that this port is the cable's",
    "请让对讲机开机并进入写频状态，检查数据线是否牢固插在对讲机和电脑上，以及该端口是否就是数据线的端口"};

// Around the checks.
inline constexpr TextTable DoctorWhatToDo{"what to do: ", "处理方法："};
inline constexpr TextTable DoctorSerialPorts{"Serial ports:", "串口："};
inline constexpr TextTable DoctorNoPorts{"(none found)", "（未找到）"};
// %1 the port.
inline constexpr TextTable DoctorChecksOf{"Checks of %1:", "%1 的检查："};
inline constexpr TextTable DoctorNotAsked{"(the radio was not asked)", "（未询问对讲机）"};
inline constexpr TextTable DoctorAnswered{"Result: the radio answered.", "结果：对讲机已应答。"};
inline constexpr TextTable DoctorNoAnswer{"Result: the radio did not answer.", "结果：对讲机没有应答。"};

// The diagnostic report's title and section headings.
inline constexpr TextTable ReportDiagTitle{"MV-8273 programming software: diagnostic report",
                                           "MV-8273 写频软件：诊断报告"};
inline constexpr std::array<TextTable, 6> ReportDiagSections{{
    {"Program", "程序"},
    {"System", "系统"},
    {"Port settings", "端口设置"},
    {"Serial ports", "串口"},
    {"Port doctor", "端口检查"},
    {"Last serial trace", "最近的串口记录"},
}};

}  // namespace mv::texts
