/*
 * Builds, decodes and presents the radio's production and dealer information held in EmbeddedInfo.
 * NewEmbeddedInfo and DecodeRadioInfo both leave each fixed member in the stored form that
 * FixedField produces, and DecodeRadioInfo converts the image bytes through the code page.
 * AreaCode is read one byte at a time and kept without that form. ShownInfoValue removes the
 * stored form again for display. InfoFieldName, ShownInfoValue and InfoFieldCaption each switch
 * over every InfoField value, so a new enum value needs a case in all three.
 */
#include "core/radio/EmbeddedInfo.h"

#include "core/document/FixedText.h"
#include "core/radio/Codec.h"
#include "core/radio/CodePage.h"
#include "core/text/InfoTexts.h"

namespace mv {

namespace {

// The stored form of a fixed field: value, one NUL, spaces to the width.
std::string FixedField(std::string_view value, std::size_t width)
{
    // The NUL is appended before fitting, so it counts toward the width: an empty value of width
    // 16 becomes the NUL plus fifteen spaces, as the comment above describes.
    std::string s(value);
    s.push_back('\0');
    return Utf8FitWidth(s, width);
}

// Either byte ends a field. Bytes after it are never copied, even if they are not terminators.
bool IsTerminator(std::uint8_t b) { return b == 0x00 || b == memmap::Blank; }

}  // namespace

EmbeddedInfo NewEmbeddedInfo(const std::string& modelName)
{
    EmbeddedInfo info;
    // Only the ten fixed fields get the blank stored form here. AreaCode, Version and RadioType
    // are not in InfoAreaFields and are set below, and Frequency has no member.
    for (const InfoAreaField& f : InfoAreaFields) info.*f.Member = FixedField("", f.Width);
    info.AreaCode = NewAreaCode;
    info.Version = EmbeddedFirmwareVersion;
    info.RadioType = modelName;
    return info;
}

void DecodeRadioInfo(const RadioImage& image, EmbeddedInfo& info, const CodePage& codePage)
{
    std::string area;
    // At most AreaCodeField.Width bytes are read, stopping at the first terminator: bytes
    // '0','5',0x00 give "05", with no NUL or padding kept.
    for (std::size_t i = 0; i < AreaCodeField.Width; ++i) {
        const std::uint8_t b = image[AreaCodeField.Address + i];
        if (IsTerminator(b)) break;
        // Each byte goes through the code page on its own, one call per byte.
        area += codePage.ToUtf8(std::string(1, static_cast<char>(b)));
    }
    info.AreaCode = area;

    for (const InfoAreaField& f : InfoAreaFields) {
        // Bytes up to the terminator in a zero-filled buffer of the field's size.
        std::string buffer(f.Width, '\0');
        // The buffer keeps its full Width even when the terminator comes early, so everything
        // after it stays NUL and the whole field is converted in one call.
        for (std::size_t i = 0; i < f.Width && !IsTerminator(image[f.Address + i]); ++i)
            buffer[i] = static_cast<char>(image[f.Address + i]);
        // CutText drops the NUL and padding left by the buffer, and FixedField then rebuilds the
        // stored form at the field's width.
        info.*f.Member = FixedField(CutText(codePage.ToUtf8(buffer)), f.Width);
    }
}

// The returned names are the keys the command line uses, so changing one changes what users type.
const char* InfoFieldName(InfoField field)
{
    switch (field) {
    case InfoField::AreaCode: return "AreaCode";
    case InfoField::ManufactureCode: return "ManufactureCode";
    case InfoField::UserCode: return "UserCode";
    case InfoField::RadioType: return "RadioType";
    case InfoField::Frequency: return "Frequency";
    case InfoField::SerialNumber: return "SerialNumber";
    case InfoField::ProductionDate: return "ProductionDate";
    case InfoField::MaintainedDate: return "MaintainedDate";
    case InfoField::Version: return "Version";
    case InfoField::MaintainedReason: return "MaintainedReason";
    case InfoField::DealerCode: return "DealerCode";
    case InfoField::StockDate: return "StockDate";
    case InfoField::SellDate: return "SellDate";
    case InfoField::Seller: return "Seller";
    }
    // Reached only for a value outside the enum; the empty name then matches no key.
    return "";
}

// Fixed fields are cut for display. RadioType and Version are returned as stored because they
// never get the fixed form, and Frequency comes from the caller.
std::string ShownInfoValue(const EmbeddedInfo& info, InfoField field, std::string_view bandText)
{
    switch (field) {
    case InfoField::AreaCode: return CutText(info.AreaCode);
    case InfoField::ManufactureCode: return CutText(info.ManufactureCode);
    case InfoField::UserCode: return CutText(info.UserCode);
    case InfoField::RadioType: return info.RadioType;
    case InfoField::Frequency: return std::string(bandText);
    case InfoField::SerialNumber: return CutText(info.SerialNumber);
    case InfoField::ProductionDate: return CutText(info.ProductionDate);
    case InfoField::MaintainedDate: return CutText(info.MaintainedDate);
    case InfoField::Version: return info.Version;
    case InfoField::MaintainedReason: return CutText(info.MaintainedReason);
    case InfoField::DealerCode: return CutText(info.DealerCode);
    case InfoField::StockDate: return CutText(info.StockDate);
    case InfoField::SellDate: return CutText(info.SellDate);
    case InfoField::Seller: return CutText(info.Seller);
    }
    // Reached only for a value outside the enum.
    return {};
}

const TextTable& texts::InfoFieldCaption(InfoField field)
{
    switch (field) {
    case InfoField::AreaCode: return CapAreaCode;
    case InfoField::ManufactureCode: return CapManufactureCode;
    case InfoField::UserCode: return CapUserCode;
    case InfoField::RadioType: return CapRadioType;
    case InfoField::Frequency: return CapFrequency;
    case InfoField::SerialNumber: return CapSerialNumber;
    case InfoField::ProductionDate: return CapProductionDate;
    case InfoField::MaintainedDate: return CapMaintainedDate;
    case InfoField::Version: return CapVersion;
    case InfoField::MaintainedReason: return CapMaintainedReason;
    case InfoField::DealerCode: return CapDealerCode;
    case InfoField::StockDate: return CapStockDate;
    case InfoField::SellDate: return CapSellDate;
    case InfoField::Seller: return CapSeller;
    }
    // A reference must be returned even for a value outside the enum, so the area-code caption
    // stands in.
    return CapAreaCode;
}

}  // namespace mv
