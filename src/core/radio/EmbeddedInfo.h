#pragma once
// The radio's production and dealer information (never saved to the data file).
// Texts are kept as code-page-converted UTF-8 display strings of the stored form
// (the field, one NUL, space padding to the field width).

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/radio/MemoryMap.h"
#include "core/text/TextTable.h"

namespace mv {

struct EmbeddedInfo {
    std::string AreaCode;          // variable length
    std::string ManufactureCode;   // 8
    std::string UserCode;          // 4
    std::string RadioType;         // the program's model name
    std::string SerialNumber;      // 16
    std::string ProductionDate;    // 16
    std::string MaintainedDate;    // 16
    std::string Version;           // "V6.00"
    std::string MaintainedReason;  // 96
    std::string DealerCode;        // 16
    std::string StockDate;         // 16
    std::string SellDate;          // 16
    std::string Seller;            // 16
};

// The new-document values: fixed fields a NUL then spaces, AreaCode "0595",
// Version "V6.00", RadioType the program's model name.
EmbeddedInfo NewEmbeddedInfo(const std::string& modelName);

inline constexpr const char* NewAreaCode = "0595";
inline constexpr const char* EmbeddedFirmwareVersion = "V6.00";

// Where each field lives in the radio-information area. A field is at most
// Width bytes, ended by the first 0x00 or 0xFF; Width is also the width (in
// characters) of the fixed member.
struct InfoAreaField {
    std::size_t Address;
    std::size_t Width;
    std::string EmbeddedInfo::*Member;
};

// AreaCode: one character per byte, stored whole (not a fixed field).
constexpr InfoAreaField AreaCodeField{7944, 4, &EmbeddedInfo::AreaCode};
// The fixed fields, converted from the code page as one text each.
constexpr std::array<InfoAreaField, 10> InfoAreaFields{{
    {7952, 16, &EmbeddedInfo::SerialNumber},
    {7968, 16, &EmbeddedInfo::ProductionDate},
    {7984, 8, &EmbeddedInfo::ManufactureCode},
    {7992, 4, &EmbeddedInfo::UserCode},
    {8000, 16, &EmbeddedInfo::MaintainedDate},
    {8016, 16, &EmbeddedInfo::DealerCode},
    {8032, 16, &EmbeddedInfo::StockDate},
    {8048, 16, &EmbeddedInfo::SellDate},
    {8064, 16, &EmbeddedInfo::Seller},
    {8080, 96, &EmbeddedInfo::MaintainedReason},
}};

constexpr bool InfoFieldsInsideArea()
{
    if (!memmap::RadioInfoArea.Contains(AreaCodeField.Address) ||
        AreaCodeField.Address + AreaCodeField.Width > memmap::RadioInfoArea.End())
        return false;
    for (const InfoAreaField& f : InfoAreaFields)
        if (!memmap::RadioInfoArea.Contains(f.Address) || f.Address + f.Width > memmap::RadioInfoArea.End())
            return false;
    return true;
}
static_assert(InfoFieldsInsideArea(), "every field must lie inside the radio-information area");

// The fields in the order of the window that shows them, the two program
// values (radio type and band) included.
enum class InfoField {
    AreaCode,
    ManufactureCode,
    UserCode,
    RadioType,
    Frequency,  // the document's band text, not read from the radio
    SerialNumber,
    ProductionDate,
    MaintainedDate,
    Version,
    MaintainedReason,
    DealerCode,
    StockDate,
    SellDate,
    Seller,
};
constexpr std::array<InfoField, 14> InfoFieldOrder{
    InfoField::AreaCode,       InfoField::ManufactureCode, InfoField::UserCode,   InfoField::RadioType,
    InfoField::Frequency,      InfoField::SerialNumber,    InfoField::ProductionDate,
    InfoField::MaintainedDate, InfoField::Version,         InfoField::MaintainedReason,
    InfoField::DealerCode,     InfoField::StockDate,       InfoField::SellDate,   InfoField::Seller};

// The field's member name ("SerialNumber"), used as a key by the command line.
const char* InfoFieldName(InfoField field);

namespace texts {
// The caption of a field's label (core/text/InfoTexts.h; shown through InfoCaption).
const TextTable& InfoFieldCaption(InfoField field);
}  // namespace texts

// What the window shows: the field without trailing spaces, cut before its
// first NUL; Version and RadioType unchanged; Frequency is bandText.
std::string ShownInfoValue(const EmbeddedInfo& info, InfoField field, std::string_view bandText);

}  // namespace mv
