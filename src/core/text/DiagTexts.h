/*
 * Gives the Help menu's two diagnostic items, keyed by action name, and the captions and messages
 * of the Check Connection window, in English and Chinese. The access letters C and D are the same
 * in both languages.
 */
#pragma once
// Texts of the diagnostics: the Help menu's items and the Check Connection window.

#include <array>

#include "core/text/MainTexts.h"

namespace mv::texts {

inline constexpr std::array<MenuCaption, 2> DiagMenuCaptions{{
    {"mnuHelpCheckConnection", {"&Check Connection...", "检查连接(&C)..."}},
    {"mnuHelpDiagnosticReport", {"Save &Diagnostic Report...", "保存诊断报告(&D)..."}},
}};

inline constexpr TextTable CapCheckConnection{"Check Connection", "检查连接"};
inline constexpr TextTable CapCheckPort{"Port:", "端口:"};
inline constexpr TextTable CapCheckRun{"&Check", "检查(&C)"};
inline constexpr TextTable CapCheckClose{"Close", "关闭"};
inline constexpr TextTable CapCheckRunning{"Checking...", "正在检查..."};
inline constexpr TextTable CapReportFiles{"Text files", "文本文件"};
// %1 is the file name; in MsgReportNotSaved, %2 follows with the reason.
inline constexpr TextTable MsgReportSaved{"The diagnostic report was saved as %1.", "诊断报告已保存为 %1。"};
inline constexpr TextTable MsgReportNotSaved{"The diagnostic report could not be saved as %1: %2",
                                             "诊断报告无法保存为 %1：%2"};
inline constexpr TextTable MsgJobRunning{"Wait until the radio job has ended.", "请等待对讲机操作结束。"};

}  // namespace mv::texts
