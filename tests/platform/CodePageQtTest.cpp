#include <gtest/gtest.h>

#include "platform/CodePageQt.h"
#include "core/radio/Codec.h"
#include "core/radio/MemoryMap.h"

namespace mv {
namespace {

TEST(CodePageQt, WesternCodePageIsWindows1252)
{
    const CodePageQt cp(WesternCodePage);
    ASSERT_TRUE(cp.IsValid());
    EXPECT_EQ(cp.ToUtf8("Caf\xE9 \x80"), "Caf\xC3\xA9 \xE2\x82\xAC");
    EXPECT_EQ(cp.FromUtf8("Caf\xC3\xA9 \xE2\x82\xAC", true), "Caf\xE9 \x80");
    // The five bytes the code page leaves undefined come and go as C1 controls.
    EXPECT_EQ(cp.ToUtf8("\x81"), "\xC2\x81");
    EXPECT_EQ(cp.FromUtf8("\xC2\x81", true), "\x81");
}

TEST(CodePageQt, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    const CodePageQt cp(WesternCodePage);
    EXPECT_EQ(cp.FromUtf8("a\xE4\xB8\xAD" "b", false), "a?b");   // U+4E2D
    EXPECT_EQ(cp.FromUtf8("x\xF0\x9F\x98\x80y", true), "x?y");  // outside the BMP: one "?"
    EXPECT_EQ(cp.FromUtf8("\xFF\xFE", true), "??");             // malformed UTF-8
}

TEST(CodePageQt, ChineseCodePageIsGbk)
{
    const CodePageQt cp(ChineseCodePage);
    ASSERT_TRUE(cp.IsValid());
    EXPECT_EQ(cp.ToUtf8("\xD6\xD0OK"), "\xE4\xB8\xAD" "OK");
    EXPECT_EQ(cp.FromUtf8("\xE4\xB8\xAD" "OK", false), "\xD6\xD0OK");
    // A double-byte character does not fit one byte of a message line.
    EXPECT_EQ(cp.FromUtf8("\xE4\xB8\xAD" "OK", true), "?OK");
    // A lead byte without its second byte does not vanish.
    EXPECT_FALSE(cp.ToUtf8("A\xD6").empty());
    EXPECT_EQ(cp.ToUtf8("A\xD6").substr(0, 1), "A");
}

TEST(CodePageQt, ChoiceByLanguageAndUnknownNames)
{
    EXPECT_EQ(CodePageNameForLanguage(2), "GBK");
    EXPECT_EQ(CodePageNameForLanguage(1), "windows-1252");
    EXPECT_EQ(CodePageNameForLanguage(0), "windows-1252");
    EXPECT_EQ(MakeCodePage("no-such-code-page"), nullptr);
    EXPECT_NE(MakeCodePage(SystemCodePageName()), nullptr);
}

TEST(CodePageQt, MessageLineWithAChineseCharacterIsSentWithAQuestionMark)
{
    const CodePageQt cp(ChineseCodePage);
    Document doc;
    doc.Record.EmbeddedMessage[0].AssignWithNul("\xD6\xD0" "AB");  // GBK bytes in the record
    RadioImage image{};
    FillImage(image);
    EncodeDocument(doc, image, cp);
    EXPECT_EQ(image[7584], '?');
    EXPECT_EQ(image[7585], 'A');
    EXPECT_EQ(image[7586], 'B');
    EXPECT_EQ(image[7587], memmap::Blank);
}

TEST(CodePageQt, RadioInformationInGbkFitsTheFieldInCharacters)
{
    const CodePageQt cp(ChineseCodePage);
    RadioImage image{};
    image.fill(0xFF);
    const std::string seller = "\xD5\xC5\xC8\xFD";  // two characters, four bytes
    std::copy(seller.begin(), seller.end(), image.begin() + 8064);
    EmbeddedInfo info;
    DecodeRadioInfo(image, info, cp);
    EXPECT_EQ(info.Seller, "\xE5\xBC\xA0\xE4\xB8\x89" + std::string(1, '\0') + std::string(13, ' '));
}

}  // namespace
}  // namespace mv
