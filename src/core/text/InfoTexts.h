#pragma once
// Captions of the embedded-information window (FrmEMG).
//
// This window is English only when the language is 1 and Chinese for every
// other value, unlike the shared tables: look its captions up with InfoCaption.
// Which caption labels which field is the fields' own business
// (InfoFieldCaption, core/radio/EmbeddedInfo.h).

#include <string>

#include "core/text/TextTable.h"

namespace mv::texts {

inline constexpr TextTable CapEmbeddedInfoWindow{"Embedded Message", "嵌入信息"};
inline constexpr TextTable CapAreaCode{"Area Code", "销售区号"};
inline constexpr TextTable CapManufactureCode{"Manufacture Code", "生产批号"};
inline constexpr TextTable CapUserCode{"User Code", "客户代码"};
inline constexpr TextTable CapRadioType{"Radio Type", "机型"};
inline constexpr TextTable CapFrequency{"Frequency", "频段"};
inline constexpr TextTable CapSerialNumber{"Serial Number", "序列号"};
inline constexpr TextTable CapProductionDate{"Producted Date", "出厂日期"};
inline constexpr TextTable CapMaintainedDate{"Maintained Date", "维修日期"};
inline constexpr TextTable CapVersion{"Version", "固件版本"};
inline constexpr TextTable CapMaintainedReason{"Maintained", "维修原因"};
// Second label under "Maintained"; the Chinese window has none.
inline constexpr TextTable CapMaintainedDescription{"Description", ""};
inline constexpr TextTable CapDealerCode{"Dealer Code", "经销商代码"};
inline constexpr TextTable CapStockDate{"Stock Date", "入库时间"};
inline constexpr TextTable CapSellDate{"Sell Date", "销售时间"};
inline constexpr TextTable CapSeller{"Seller", "经手人"};
inline constexpr TextTable CapDealerInformation{"Dealer Information", "销售商信息"};

// English for language 1, Chinese for any other value.
inline std::string InfoCaption(const TextTable& table, int languageIndex)
{
    return std::string(languageIndex == 1 ? table.En : table.Zh);
}

}  // namespace mv::texts
