/*
 * Checks how the radio-information fields are created for a new document, decoded from fixed
 * places in a radio image through a code page, and shown with ShownInfoValue. Each test writes
 * bytes into an image with Put, runs DecodeRadioInfo and compares the padded field strings and
 * their shown forms. A padded field holds its text, a NUL, and spaces up to the field width. The
 * shown value stops at that NUL.
 */
#include <gtest/gtest.h>

#include "CodecTestSupport.h"
#include "core/radio/CodePage.h"
#include "core/radio/EmbeddedInfo.h"
#include "core/text/InfoTexts.h"

namespace mv {
namespace {

const Latin1CodePage latin1;

// Copies the bytes without any check, starting at address, so the caller must keep address plus
// length inside the image.
void Put(RadioImage& image, std::size_t address, std::string_view bytes)
{
    std::copy(bytes.begin(), bytes.end(), image.begin() + address);
}

// Gives a one-character string holding only NUL, the marker that ends the text inside a padded
// field value.
std::string Nul() { return std::string(1, '\0'); }

TEST(EmbeddedInfo, NewDocumentValues)
{
    const EmbeddedInfo info = NewEmbeddedInfo("8273");
    EXPECT_EQ(info.AreaCode, "0595");
    EXPECT_EQ(info.Version, "V6.00");
    EXPECT_EQ(info.RadioType, "8273");
    EXPECT_EQ(info.SerialNumber, Nul() + std::string(15, ' '));
    EXPECT_EQ(info.ManufactureCode, Nul() + std::string(7, ' '));
    EXPECT_EQ(info.UserCode, Nul() + std::string(3, ' '));
    EXPECT_EQ(info.MaintainedReason, Nul() + std::string(95, ' '));
    // The shown value drops the NUL and the padding, so a new document shows an empty serial
    // number.
    EXPECT_EQ(ShownInfoValue(info, InfoField::SerialNumber, Band0Text), "");
}

TEST(EmbeddedInfo, FieldsEndAtTheFirstZeroOrBlankByte)
{
    RadioImage image{};
    // 0xFF ends a field, so filling the image with it gives each field an end right after the text
    // that Put writes.
    image.fill(0xFF);
    Put(image, 7944, "05");  // area code ended by 0xFF
    Put(image, 7952, "SN-1234567890ABC");  // all 16 bytes, no terminator
    Put(image, 7968, std::string("2024-01-02\0junk", 15));
    Put(image, 7984, "LOT42   ");  // trailing spaces are cut
    Put(image, 7992, "U1");
    Put(image, 8080, "Replaced\r\nfinal stage");
    EmbeddedInfo info = NewEmbeddedInfo("8273");
    DecodeRadioInfo(image, info, latin1);

    EXPECT_EQ(info.AreaCode, "05");
    EXPECT_EQ(info.SerialNumber, "SN-1234567890ABC");
    // The NUL inside the date ends the field, so the bytes after it are dropped. The value is
    // padded back to 16 with spaces: ten characters, the NUL and five spaces.
    EXPECT_EQ(info.ProductionDate, "2024-01-02" + Nul() + "     ");
    // Width 8: five characters, the NUL and two spaces.
    EXPECT_EQ(info.ManufactureCode, "LOT42" + Nul() + "  ");
    EXPECT_EQ(info.UserCode, "U1" + Nul() + " ");
    EXPECT_EQ(info.DealerCode, Nul() + std::string(15, ' '));  // first byte 0xFF: empty
    // Only the length is checked here: MaintainedReason spans 96 characters with its NUL and
    // padding.
    EXPECT_EQ(info.MaintainedReason.size(), 96u);
    // Decoding leaves Version and RadioType as NewEmbeddedInfo set them.
    EXPECT_EQ(info.Version, "V6.00");
    EXPECT_EQ(info.RadioType, "8273");

    EXPECT_EQ(ShownInfoValue(info, InfoField::SerialNumber, Band0Text), "SN-1234567890ABC");
    EXPECT_EQ(ShownInfoValue(info, InfoField::DealerCode, Band0Text), "");
    EXPECT_EQ(ShownInfoValue(info, InfoField::MaintainedReason, Band0Text), "Replaced\r\nfinal stage");
    // Frequency has no stored bytes, so its shown value is the band text passed in.
    EXPECT_EQ(ShownInfoValue(info, InfoField::Frequency, Band1Text), Band1Text);
    EXPECT_EQ(ShownInfoValue(info, InfoField::RadioType, Band1Text), "8273");
}

TEST(EmbeddedInfo, AreaCodeStopsAtFourBytesOrZero)
{
    RadioImage image{};
    // With a 0x00 fill, the only ends are the four-byte limit or a zero byte.
    image.fill(0x00);
    Put(image, 7944, "123456");
    EmbeddedInfo info;
    DecodeRadioInfo(image, info, latin1);
    EXPECT_EQ(info.AreaCode, "1234");
    // A zero in the second byte ends the code there, so the bytes after it are ignored. Decoding
    // again into the same info replaces the earlier value.
    Put(image, 7944, std::string("9\0\x37\x38", 4));
    DecodeRadioInfo(image, info, latin1);
    EXPECT_EQ(info.AreaCode, "9");
}

TEST(EmbeddedInfo, CodePageTextIsConvertedAndFitToTheFieldWidthInCharacters)
{
    RadioImage image{};
    image.fill(0xFF);
    Put(image, 8064, "Jos\xE9");  // Latin-1 e acute
    EmbeddedInfo info;
    DecodeRadioInfo(image, info, latin1);
    // The Latin-1 byte 0xE9 becomes two UTF-8 bytes, yet the padding counts characters: four
    // characters, the NUL and eleven spaces make 16.
    EXPECT_EQ(info.Seller, "Jos\xC3\xA9" + Nul() + std::string(11, ' '));
    EXPECT_EQ(ShownInfoValue(info, InfoField::Seller, Band0Text), "Jos\xC3\xA9");
}

TEST(EmbeddedInfo, WindowOrderAndCaptions)
{
    EXPECT_EQ(InfoFieldOrder.front(), InfoField::AreaCode);
    EXPECT_EQ(InfoFieldOrder[3], InfoField::RadioType);
    EXPECT_EQ(InfoFieldOrder[4], InfoField::Frequency);
    EXPECT_EQ(InfoFieldOrder.back(), InfoField::Seller);
    EXPECT_STREQ(InfoFieldName(InfoField::MaintainedReason), "MaintainedReason");
    // This window falls back to Chinese for any language but English.
    EXPECT_EQ(texts::InfoCaption(texts::InfoFieldCaption(InfoField::ProductionDate), 1), "Producted Date");
    // Index 1 gives the English caption and index 0 the Chinese one.
    EXPECT_EQ(texts::InfoCaption(texts::InfoFieldCaption(InfoField::ProductionDate), 0), "出厂日期");
    EXPECT_EQ(texts::InfoCaption(texts::CapMaintainedDescription, 2), "");
}

}  // namespace
}  // namespace mv
