#pragma once
// The radio's production and dealer information (never saved to the data file).
// Texts are kept as code-page-converted UTF-8 display strings of the stored form
// (the field, one NUL, space padding to the field width).

#include <string>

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

}  // namespace mv
