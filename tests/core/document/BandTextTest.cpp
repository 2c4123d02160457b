/*
 * Tests the document helpers that derive from the band text and model code. These are the
 * index-to-text mapping, the model type, the band limits (also under a decimal-comma locale), the
 * template file names and the window caption. Only the exact band-1 text counts as band 1, and
 * every other text or index falls back to band 0.
 */
#include <gtest/gtest.h>

#include "core/document/DocumentOps.h"
#include "support/CommaLocale.h"

namespace mv {
namespace {

TEST(BandText, IndexAndTextConvert)
{
    EXPECT_EQ(BandTextFromIndex(1), "24.715000 - 30.105000 MHz");
    for (int i : {0, 2, -1, 255}) EXPECT_EQ(BandTextFromIndex(i), "28.000000 - 29.700000 MHz");
    EXPECT_EQ(BandIndexFromText("24.715000 - 30.105000 MHz"), 1);
    EXPECT_EQ(BandIndexFromText("28.000000 - 29.700000 MHz"), 0);
    // A trailing space already breaks the exact match.
    EXPECT_EQ(BandIndexFromText("24.715000 - 30.105000 MHz "), 0);
    EXPECT_EQ(BandIndexFromText(""), 0);
}

TEST(BandText, ModelTypeFromCode)
{
    struct Case {
        const char* code;
        int type;
    };
    // Surrounding spaces are trimmed, and unknown or empty codes give 248.
    const Case cases[] = {{"514", 249}, {" 514 ", 249}, {"6071", 252}, {"8273", 248},
                          {"KT41", 248}, {"518", 248},   {"4093", 248}, {"", 248}};
    for (const auto& c : cases) EXPECT_EQ(ModelTypeFromCode(c.code), c.type) << c.code;
}

TEST(BandText, SetBandLimits)
{
    struct Case {
        const char* text;
        double lower;
        double upper;
    };
    // A part that cannot be parsed leaves its fallback, 100 for the lower limit or 500 for the
    // upper. The upper limit is read only before " MHz".
    const Case cases[] = {
        {"28.000000 - 29.700000 MHz", 28.0, 29.7},
        {"24.715000 - 30.105000 MHz", 24.715, 30.105},
        {"no dash here", 100.0, 500.0},
        {"abc - 29.7 MHz", 100.0, 29.7},
        {"28 - xyz MHz", 28.0, 500.0},
        {"28 - 29.5", 28.0, 500.0},  // no " MHz": no upper limit text
        {" - ", 100.0, 500.0},
    };
    for (const auto& c : cases) {
        Document doc;
        doc.BandText = c.text;
        SetBandLimits(doc);
        EXPECT_DOUBLE_EQ(doc.BandLowerLimit, c.lower) << c.text;
        EXPECT_DOUBLE_EQ(doc.BandUpperLimit, c.upper) << c.text;
    }
}

TEST(BandText, SetBandLimitsUnderACommaLocale)
{
    const std::string why = test::UseCommaLocale();
    if (!why.empty()) GTEST_SKIP() << "comma locale unavailable: " << why;
    Document doc;
    doc.BandText = Band1Text;
    SetBandLimits(doc);
    // The classic locale is restored before the checks, so a failing check still leaves it reset.
    test::UseClassicLocale();
    EXPECT_DOUBLE_EQ(doc.BandLowerLimit, 24.715);
    EXPECT_DOUBLE_EQ(doc.BandUpperLimit, 30.105);
}

TEST(BandText, TemplateNamesFollowTheBand)
{
    Document doc;
    doc.BandText = Band1Text;
    EXPECT_EQ(StartTemplateName(doc), "1_LN-7373.dat");
    EXPECT_EQ(NewTemplateName(doc), "1_LN-7373_New.dat");
    for (const char* other : {Band0Text, "anything else"}) {
        doc.BandText = other;
        EXPECT_EQ(StartTemplateName(doc), "0_LN-7373.dat");
        EXPECT_EQ(NewTemplateName(doc), "0_LN-7373_New.dat");
    }
}

TEST(DocumentCaption, NamesModelBandAndFile)
{
    Document doc;
    // With no path the caption shows new.dat, and language 2 switches the file-name label.
    EXPECT_EQ(DocumentCaption(doc, 1), "8273[28.000000 - 29.700000 MHz][File Name:new.dat]");
    EXPECT_EQ(DocumentCaption(doc, 2), "8273[28.000000 - 29.700000 MHz][文件名:new.dat]");
    doc.DocumentPath = "/home/user/radio/club.dat";
    EXPECT_EQ(DocumentCaption(doc, 1), "8273[28.000000 - 29.700000 MHz][File Name:club.dat]");
    // The file name is taken after the last slash or backslash.
    doc.DocumentPath = "C:\\data\\old.dat";
    EXPECT_EQ(DocumentCaption(doc, 1), "8273[28.000000 - 29.700000 MHz][File Name:old.dat]");
}

}  // namespace
}  // namespace mv
