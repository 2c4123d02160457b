#pragma once
// Texts of Edit > Find: the menu item and the window of matches. The item's
// letter is unique in the Edit menu, whose other items take every letter of
// "Find".

#include <array>

#include "core/text/MainTexts.h"

namespace mv::texts {

inline constexpr std::array<MenuCaption, 1> FindMenuCaptions{{
    {"mnuEditFind", {"Find by Fre&quency or Tone...", "按频率或亚音查找(&Q)..."}},
}};

inline constexpr TextTable CapFindTitle{"Find", "查找"};
inline constexpr TextTable CapFindLabel{"Fre&quency or tone:", "频率或亚音(&Q)："};
inline constexpr TextTable CapFindButton{"&Find", "查找(&F)"};
inline constexpr TextTable CapFindShow{"&Show", "显示(&S)"};
inline constexpr TextTable CapFindClose{"Close", "关闭"};
// The list's columns.
inline constexpr std::array<TextTable, 6> CapFindColumns{{
    {"Group", "组"},
    {"Channel", "信道"},
    {"RX MHz", "接收 MHz"},
    {"TX MHz", "发射 MHz"},
    {"Decode", "解码"},
    {"Encode", "编码"},
}};
// %1: the number of channels found.
inline constexpr TextTable CapFindCount{"%1 channels found. F3 and Shift+F3 go to the next and previous one.",
                                        "找到 %1 个信道。F3 和 Shift+F3 转到下一个和上一个。"};
inline constexpr TextTable CapFindNone{"No channel found.", "未找到信道。"};

}  // namespace mv::texts
