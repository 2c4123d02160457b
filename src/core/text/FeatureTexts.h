#pragma once
// Captions, units and worded list items of the optional-features window, the
// "OFF"/"ON" item table its lists share, and the local-information caption.

#include <array>
#include <string_view>

#include "core/text/TextTable.h"

namespace mv::texts {

// Item 1 "OFF", item 2 "ON".
inline constexpr ItemTable<2> OffOnItems{{{{"OFF", "关"}, {"ON", "开"}}}};

inline constexpr TextTable OptWindowCaption{"Optional Features", "可选功能"};
inline constexpr TextTable OptModeFrame{"Mode Option", "Mode Option"};

struct OptListCaption {
    TextTable Caption;
    std::string_view Unit;  // appended to the caption in both languages
};

// Labels of lists Combo1(0..27).
inline constexpr std::array<OptListCaption, 28> OptListCaptions{{
    {{"Time Out Timer(TOT)[s]", "超时定时器(TOT)[秒]"}, ""},
    {{"RB Frequecy", "RB 频率"}, "[Hz]"},
    {{"RB Time", "RB 时间"}, "[ms]"},
    {{"CW Side Tone", "CW 侧音"}, "[Hz]"},
    {{"Frequency Step", "频率步进"}, ""},
    {{"LCD Display", "LCD 显示"}, ""},
    {{"Scan Mode", "扫描模式"}, ""},
    {{"Scan Resume Time", "扫描恢复时间"}, "[s]"},
    {{"LCD Display In Tx", "发射时LCD显示"}, ""},
    {{"SWR Protect value", "驻波保护值"}, ""},
    {{"Battery Voltage Protect Value 1 -- Min", "电池电压保护值1--最低"}, "[V]"},
    {{"Battery Voltage Protect Value 2 -- Max", "电池电压保护值2--最高"}, "[V]"},
    {{"FM SQ Close Delay Time", "FM SQ关闭延时时间"}, "[ms]"},
    {{"AM SQ Close Delay Time", "AM SQ关闭延时时间"}, "[ms]"},
    {{"CW/USB/LSB SQ Close Delay Time", "CW/USB/LSB SQ关闭延时时间"}, "[ms]"},
    {{"Single Tone", "单音"}, "[Hz]"},
    {{"Clarifier Mode", "Clarifier Mode"}, ""},
    {{"Push Mode", "Push Mode"}, ""},
    {{"MIC Gain", "MIC Gain"}, ""},
    {{"MON Gain", "MON Gain"}, ""},
    {{"CW SIDE VOL", "CW SIDE VOL"}, ""},
    {{"BEEP VOL", "BEEP VOL"}, ""},
    {{"Vox Level", "声控等级"}, ""},
    {{"Vox Time", "声控时间"}, ""},
    {{"Tx Gate", "发射NG"}, ""},
    {{"Rx NC", "接收NC"}, ""},
    {{"NrBypass", "降噪NR"}, ""},
    {{"MicType", "MIC类型"}, ""},
}};

// Captions of check boxes Check1(0..17); boxes 7, 8 and 10 do not exist.
inline constexpr std::array<TextTable, 18> OptCheckCaptions{{
    {"LSB Enable", "使用LSB"},
    {"USB Enable", "使用USB"},
    {"FM Enable", "使用FM"},
    {"AM Enable", "使用AM"},
    {"PA Enalbe", "使用PA"},
    {"CW Enable", "使用CW"},
    {"Single Change Data", "允许独立改变信道数据"},
    {"", ""},
    {"", ""},
    {"BUSY", "BUSY"},
    {"", ""},
    {"ECHO", "ECHO"},
    {"HI-CUT", "HI-CUT"},
    {"+10KHz", "+10KHz"},
    {"NB/ANL", "NB/ANL"},
    {"RB", "RB"},
    {"SWR Protect Enabled", "驻波保护使能"},
    {"DC Protect Enabled", "低电压保护使能"},
}};

// First item of the time-out timer list (list 0).
inline constexpr TextTable OptTotOff{"Off", "关"};

// Worded items, index 0 first.
inline constexpr std::array<TextTable, 4> OptFreqStepItems{{
    {"10KHz", "10KHz"}, {"1KHz", "1KHz"}, {"100Hz", "100Hz"}, {"10Hz", "10Hz"}}};
inline constexpr std::array<TextTable, 2> OptScanModeItems{{
    {"Squelch Scan", "静噪扫描"}, {"Time Scan", "时间扫描"}}};
inline constexpr std::array<TextTable, 4> OptLcdInTxItems{{
    {"Tx Frequency Display", "发射频率显示"},
    {"SWR LCD Display", "SWR驻波LCD显示"},
    {"Battery Voltage Display", "电池电压显示"},
    {"TOT Remain Time Display", "TOT剩余时间显示"}}};
inline constexpr std::array<TextTable, 3> OptClarifierItems{{
    {"Fine", "细调"}, {"Rx/Tx Frequency", "接收/发射 频率"}, {"Tx Frequency", "发射频率"}}};
inline constexpr std::array<TextTable, 3> OptPushModeItems{{
    {"Coarse", "粗调"}, {"Step Frequency", "频率步进"}, {"Tx Frequency", "发射频率"}}};
inline constexpr std::array<TextTable, 2> OptMicTypeItems{{{"EL", "EL"}, {"DY", "DY"}}};

// Caption of the local-information (message line) window.
inline constexpr TextTable LocalInfoCaption{"Local Information", "本机信息"};

}  // namespace mv::texts
