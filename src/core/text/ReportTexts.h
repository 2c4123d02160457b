#pragma once
// Captions of the printed report and of the band picture.

#include <array>
#include <string_view>

#include "core/text/TextTable.h"

namespace mv::texts {

inline constexpr TextTable ReportTitle{"MV-8273 Radio Set-up", "MV-8273 对讲机设置"};
inline constexpr TextTable ReportModel{"Model", "型号"};
inline constexpr TextTable ReportBand{"Band", "频段"};
inline constexpr TextTable ReportFile{"File", "文件"};
inline constexpr TextTable ReportDate{"Date", "日期"};
// Followed by a space and the group letter.
inline constexpr TextTable ReportGroup{"Group", "组"};
inline constexpr TextTable ReportNoChannels{"No channels in use.", "没有使用中的信道。"};
inline constexpr TextTable ReportFeatures{"Optional Features", "可选功能"};
inline constexpr TextTable ReportLocalInfo{"Local Information", "本机信息"};
inline constexpr TextTable ReportRadioModel{"Radio Model", "对讲机型号"};
inline constexpr TextTable ReportProgDate{"Programming Date", "写频日期"};
inline constexpr TextTable ReportFirmware{"Firmware Version", "固件版本"};
inline constexpr TextTable ReportMessages{"Embedded Message", "嵌入信息"};
inline constexpr std::array<TextTable, 2> ReportMessageLines{{{"Line 1", "第1行"}, {"Line 2", "第2行"}}};
// %1 the page, %2 the number of pages (FillText).
inline constexpr TextTable ReportPageNumber{"Page %1 of %2", "第 %1 页，共 %2 页"};

inline constexpr TextTable BandPictureTitle{"Channels on the Band", "频段上的信道"};
inline constexpr TextTable BandPictureRx{"RX frequency", "接收频率"};
inline constexpr TextTable BandPictureTx{"TX frequency (where it differs)", "发射频率（不同时）"};
inline constexpr TextTable BandPictureHide{"Hide Band Picture", "隐藏频段图"};
inline constexpr TextTable BandPictureShow{"Show Band Picture", "显示频段图"};
// Tooltip of a mark: "Group A, CH 12: RX 28.015000, TX 28.115000" (group, channel, RX, TX).
inline constexpr TextTable BandPictureMarkTip{"Group %1, CH %2: RX %3, TX %4",
                                              "组 %1，信道 %2：接收 %3，发射 %4"};

}  // namespace mv::texts
