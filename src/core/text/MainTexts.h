#pragma once
// Texts of the main window and of the small dialogs it owns: the menu captions
// (the toolbar tooltips and the tree nodes are copied from them), the language
// dialog's language names, the About windows and the print list's fixed captions.

#include <array>
#include <string_view>

#include "core/text/TextTable.h"

namespace mv::texts {

// One menu caption, keyed by the menu item's name.
struct MenuCaption {
    std::string_view Name;
    TextTable Text;
};

// The menu captions in the order of the menu bar. "Print" has no menu item:
// its caption is used only as the Print button's tooltip.
inline constexpr std::array<MenuCaption, 31> MenuCaptions{{
    {"mnuFile", {"&File", "文件&F"}},
    {"mnuFileNew", {"&New", "新建(&N)"}},
    {"mnuFileOpen", {"&Open", "打开(&O)"}},
    {"mnuFileSave", {"&Save", "保存(&S)"}},
    {"mnuFileSaveAs", {"Save &As", "另存为(&A)"}},
    {"Print", {"&Print", "打印(&P)"}},
    {"mnuFileExit", {"E&xit", "退出(&X)"}},
    {"mnuEdit", {"&Edit", "编辑(E)"}},
    {"mnuChannelInfo", {"&Channel Information", "信道信息(&C)"}},
    {"mnuOptFeature", {"&Option Features", "可选功能(&O)"}},
    {"mnuEmbeddedMsg", {"Local &Information", "本机信息(&I)"}},
    {"mnuEMG", {"Embedded &Message", "嵌入信息(&M)"}},
    {"mnuProgram", {"&Program", "编程(&P)"}},
    {"mnuReadFromRadio", {"&Read from Radio", "从对讲机读取数据(&R)"}},
    {"mnuWriteToRadio", {"&Write to Radio", "向对讲机写入数据(&W)"}},
    {"mnuRestoreBackup", {"Restore &Backup...", "恢复备份(&B)..."}},
    {"mnuCompareBeforeWrite", {"&Compare with the Radio before Writing", "写入前与对讲机比较(&C)"}},
    {"mnuVerifyAfterWrite", {"&Verify after Writing", "写入后校验(&V)"}},
    {"mnuSet", {"&Setup", "设置(&S)"}},
    {"mnuComm", {"&Communication Port", "通讯端口(&C)"}},
    {"mnuLanguage", {"&Language Setup", "语言设置(&L)"}},
    {"MnuInitial", {"&Initial Setting", "初始化设置(&I)"}},
    {"mnuView", {"&View", "视图(&V)"}},
    {"mnuTreeView", {"Tree &View", "树视图(&V)"}},
    {"mnuViewToolbar", {"&Toolbar", "工具栏(&T)"}},
    {"mnuViewStatusBar", {"&Status Bar", "状态栏(&S)"}},
    {"mnuWindow", {"&Window", "窗口(&W)"}},
    {"mnuWindowCascade", {"&Cascade", "层叠(&C)"}},
    {"mnuCloseAll", {"Close All &Windows", "关闭所有窗口(&W)"}},
    {"mnuHelp", {"&Help", "帮助(&H)"}},
    {"mnuHelpAbout", {"&About MV-8273", "关于 MV-8273(&A)"}},
}};

// The caption of a menu item by name; an unknown name yields the empty text.
constexpr TextTable MenuCaptionOf(std::string_view name)
{
    for (const auto& c : MenuCaptions)
        if (c.Name == name) return c.Text;
    return {};
}

// File > Print...: opens the print list as the toolbar's Print button does.
inline constexpr MenuCaption FilePrintCaption{"mnuFilePrint", {"&Print...", "打印(&P)..."}};

// The model title: the tree's root node and the application's title.
inline constexpr std::string_view ModelTitle = "MV-8273";
inline constexpr std::string_view ApplicationTitle = "MV-8273";

// Language dialog: the names of the two languages, written in the current language.
inline constexpr TextTable LangNameEnglish{"English", "英语"};
inline constexpr TextTable LangNameChinese{"Chinese", "中文"};
// The box first shows the current language in its own tongue.
inline constexpr TextTable LangOwnName{"English", "中文"};

// About windows. The program's version is 7.0.1.
inline constexpr int VersionMajor = 7;
inline constexpr int VersionMinor = 0;
inline constexpr int VersionRevision = 1;
inline constexpr std::string_view About2Caption = "About MV-8273";
inline constexpr std::string_view About2VersionPrefix = "Version ";
inline constexpr std::string_view About2Description =
    "Programming software for the MV-8273 10-metre transceiver: reads the radio's memory, "
    "edits channels, optional features and local information, and writes them back.";
inline constexpr std::string_view About2Disclaimer =
    "Keep a data file of the radio's settings before writing to it. Transmit only on "
    "frequencies your licence allows.";
inline constexpr std::string_view AboutCaption = "关于 LN_7373";
inline constexpr std::string_view AboutVersionPrefix = "版本 ";
inline constexpr std::string_view AboutDescription =
    "MV-8273 十米波段对讲机写频软件：从对讲机读取数据，编辑信道、可选功能和本机信息，再写回对讲机。";
inline constexpr std::string_view AboutDisclaimer = "写入对讲机前请先保存数据文件。请只在执照允许的频率上发射。";
inline constexpr std::string_view AboutOkCaption = "确定(&O)";
inline constexpr std::string_view About2OkCaption = "&OK";
inline constexpr std::string_view AboutSysInfoCaption = "系统信息(&S)...";
inline constexpr std::string_view MsgSysInfoUnavailable = "此时系统信息不可用";

// Print list dialog, in the current language.
inline constexpr TextTable PrintListCaption{"Print List", "打印列表"};
inline constexpr std::array<TextTable, 5> PrintListChecks{{
    {"Channel Information-Group 1", "信道信息-组1"},
    {"Channel Information-Group 2", "信道信息-组2"},
    {"Optional Features", "可选功能"},
    {"Local Information", "本机信息"},
    {"Embedded Message", "嵌入信息"},
}};
inline constexpr TextTable PrintListRange{"Start--End", "开始--终止"};
inline constexpr TextTable PrintListSelectAll{"Select All", "选择所有"};
inline constexpr TextTable PrintListClearAll{"Clear All", "清除所有"};
inline constexpr TextTable PrintListSetup{"&Setup", "设置(&S)"};
inline constexpr TextTable PrintListOk{"&OK", "确定(&O)"};
inline constexpr TextTable PrintListCancel{"&Cancel", "取消(&C)"};
inline constexpr TextTable PrintListPreview{"Pre&view", "预览(&V)"};
inline constexpr TextTable PrintListPdf{"Save &PDF...", "保存PDF(&P)..."};
// A range box holds a group letter (A..F) or number (1..6); told when it holds neither.
inline constexpr TextTable MsgPrintListBadGroup{"Please enter a group from A to F.", "请输入A到F的组。"};
inline constexpr TextTable PrintPdfFilter{"PDF files (*.pdf)", "PDF 文件 (*.pdf)"};
inline constexpr TextTable MsgPrintPdfFailed{"The PDF file could not be written:", "无法写入PDF文件:"};

// File > Recent Files: the submenu, and the message for a file that has gone
// ("%1" is its path).
inline constexpr TextTable CapRecentFiles{"Recent &Files", "最近的文件(&F)"};
inline constexpr TextTable MsgRecentFileMissing{"The file \"%1\" no longer exists and is taken off the list.",
                                                "文件“%1”已不存在，已从列表中删除。"};

}  // namespace mv::texts
