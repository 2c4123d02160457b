#pragma once
// Captions, column titles and list items of the channel grid window.

#include <array>
#include <string_view>

#include "core/text/TextTable.h"

namespace mv::texts {

// Followed by " ", the title channel, "]", "---" and the group letter.
inline constexpr TextTable ChWindowTitle{"Channel Information[Channel -", "信道信息[信道 -"};
inline constexpr TextTable ChBandLabel{"Select Frequency Band", "频段选择"};
inline constexpr TextTable ChGroupLabel{"Band", "组"};
// Follows the group letter and a space: "A Emergency Channel".
inline constexpr TextTable ChEmergencyLabel{"Emergency Channel", "紧急信道"};

// Groups 0..5 as the user knows them, the same in both languages.
inline constexpr std::array<std::string_view, 6> ChGroupLetters{"A", "B", "C", "D", "E", "F"};

// Titles of grid columns 0..11 (row 0).
inline constexpr std::array<TextTable, 12> ChColumnTitles{{
    {"CH No.", "信道"},
    {"RX Frequency", "接收频率"},
    {"TX FreQuency", "发射频率"},
    {"BUSY", "BUSY"},
    {"ECHO", "ECHO"},
    {"HI-CUT", "HI-CUT"},
    {"+10KHz", "+10KHz"},
    {"NB/ANL", "NB/ANL"},
    {"RB", "RB"},
    {"Scan", "扫描"},
    {"CTCSS/DCS Decode", "CTCSS/DCS 解码"},
    {"CTCSS/DCS Encode", "CTCSS/DCS 编码"},
}};

// List editors 1..6 (columns 3..8): item 1 = position 0 (off), item 2 = position 1.
inline constexpr ItemTable<2> ChSwitchItems{{{{"Disable", "不使用"}, {"Enable", "使用"}}}};
// List editor 7 (column 9, Scan).
inline constexpr ItemTable<2> ChScanItems{{{{"Del", "删除"}, {"Add", "添加"}}}};

// Shown (OK only, in both languages) when a procedure of the grid window fails
// unexpectedly; each names the procedure.
namespace chinfo_error {
inline constexpr const char* InitShowGrid = "frmCommChInfo_InitShowGridError";
inline constexpr const char* ChangShowByLanguage = "frmCommChInfo_ChangShowByLanguage";
inline constexpr const char* ShowChIfoData = "ShowChIfoData";
inline constexpr const char* SetGridData = "frmCommChInfo_SetGridData";
inline constexpr const char* ReShowGrid = "frmCommChInfo_reShowGrid";
inline constexpr const char* FormLoad = "frmCommChInfo_Form_Load";
inline constexpr const char* FormUnload = "frmCommChInfo_Form_Unload";
inline constexpr const char* FlexConcludeRx = "frmCommChInfo_FlexConcludeRx";
inline constexpr const char* EnterGridEdit = "frmCommChInfo_EnterGridEdit";
inline constexpr const char* SaveShowGridData = "frmCommChInfo_SaveShowGridData";
inline constexpr const char* EnterCell = "frmCommChInfo_MSFlexGrid1_EnterCell";
inline constexpr const char* GridNextLine = "frmCommChInfo_GridNextLine";
inline constexpr const char* GridNextCol = "rmCommChInfo_GridNextCol";
inline constexpr const char* GridScroll = "MSFlexGrid1_Scroll Error";
inline constexpr const char* FreqEditorKeyPress = "FrmCommChInfo_Text1_KeyPress_Error";
inline constexpr const char* ListEditorKeyPress = "Combo8_KeyPress";
inline constexpr const char* ListEditorValidate = "Combo8_Validate";
inline constexpr const char* FocusTimer = "FrmCommChInfo_TimerFocus_Timer_Error";
}  // namespace chinfo_error

}  // namespace mv::texts
