/*
 * Checks the shared message tables and caption helpers. A table is looked up by language (1
 * English, 2 Chinese) and optionally by item counted from 1, and any index outside those gives an
 * empty text. Counted texts pick a singular form for one and a plural for any other number, and
 * FillText puts values into the %1–%3 places. Two accelerator helpers remove the & marks from
 * captions or add one to a bracketed letter that lacks it.
 */
#include <gtest/gtest.h>

#include "core/text/Accelerator.h"
#include "core/text/CountedText.h"
#include "core/base/FillText.h"
#include "core/text/SharedTexts.h"
#include "core/text/TextTable.h"

namespace mv {
namespace {

TEST(TextTable, LanguageIndexPicksTheColumn)
{
    struct Case {
        int language;
        std::string expected;
    };
    // Languages 0, 3 and -1 lie outside the table and give an empty text, both through In and
    // through the index operator.
    const Case cases[] = {{1, "file error."}, {2, "文件错误。"}, {0, ""}, {3, ""}, {-1, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(texts::MsgFileError.In(c.language), c.expected) << "language " << c.language;
        EXPECT_EQ(std::string(texts::MsgFileError[c.language]), c.expected);
    }
}

TEST(TextTable, ItemTableLooksUpItemAndLanguage)
{
    // The item comes first and the language second. Item 1 is the read text and item 2 the write
    // text.
    EXPECT_EQ(texts::MsgCompleted.In(1, 1), "Read Data Completed.");
    EXPECT_EQ(texts::MsgCompleted.In(2, 1), "Write Data Completed.");
    EXPECT_EQ(texts::MsgCompleted.In(2, 2), "写入数据完成。");
    EXPECT_EQ(texts::MsgCompleted.In(1, 0), "");
    EXPECT_EQ(texts::MsgCompleted.In(0, 1), "");  // items count from 1
    EXPECT_EQ(texts::MsgCompleted.In(3, 1), "");
}

TEST(TextTable, CompositeMessagesHaveOneLineBreakAndNoTrailingOne)
{
    for (const TextTable* t : {&texts::MsgReadQuestion, &texts::MsgWriteQuestion}) {
        for (int lang : {1, 2}) {
            const std::string s = t->In(lang);
            // There must be a CRLF, no second CRLF after it, and the first bare LF must be the one
            // inside that CRLF. The last character is never an LF.
            const auto first = s.find("\r\n");
            ASSERT_NE(first, std::string::npos) << s;
            EXPECT_EQ(s.find("\r\n", first + 2), std::string::npos) << s;
            EXPECT_EQ(s.find('\n'), first + 1) << s;
            EXPECT_NE(s.back(), '\n');
        }
    }
}

}  // namespace
}  // namespace mv

namespace mv {
namespace {

TEST(Accelerator, CaptionsWithoutTheirMarks)
{
    // A single & is dropped and && becomes &. A bracketed "(&C)" goes away with its letter. An
    // unbracketed "&F" keeps the letter, a bracket without & stays, and a trailing & is removed.
    const std::pair<const char*, const char*> cases[] = {
        {"&Channel Information", "Channel Information"}, {"信道信息(&C)", "信道信息"},
        {"E&xit", "Exit"},                               {"Save && Quit", "Save & Quit"},
        {"关于 MV-8273(&A)", "关于 MV-8273"},            {"文件&F", "文件F"},
        {"编辑(E)", "编辑(E)"},                          {"Trailing&", "Trailing"},
        {"", ""},
    };
    for (const auto& [caption, expected] : cases) EXPECT_EQ(StripAccelerator(caption), expected) << caption;
}

TEST(CountedText, OneInTheSingularEveryOtherNumberInThePlural)
{
    EXPECT_EQ(FillText(texts::CountedMoveRows.In(1, 1), {"1"}), "Move 1 Row");
    EXPECT_EQ(FillText(texts::CountedMoveRows.In(3, 1), {"3"}), "Move 3 Rows");
    // Zero takes the plural, like every number other than one.
    EXPECT_EQ(FillText(texts::CountedMoveRows.In(0, 1), {"0"}), "Move 0 Rows");
    EXPECT_EQ(FillText(texts::CountedReplaceGroup.In(1, 1), {"A", "1", "B"}),
              "Group A holds 1 channel. Replace it with the channels of group B?");
    EXPECT_EQ(FillText(texts::CountedCompareDifferences.In(1, 1), {"1"}),
              "1 difference between the radio and the document:");
    // Chinese uses one form for both.
    EXPECT_EQ(texts::CountedMoveRows.In(1, 2), texts::CountedMoveRows.In(2, 2));
    EXPECT_EQ(CountedNoun(1, "channel", "channels"), "1 channel");
    EXPECT_EQ(CountedNoun(60, "channel", "channels"), "60 channels");
    // Each form for one keeps the places of the other.
    for (const CountedText* t : {&texts::CountedReplaceGroup, &texts::CountedClearGroup, &texts::CountedPasteChannels,
                                 &texts::CountedCutChannels, &texts::CountedDeleteRows, &texts::CountedMoveRows,
                                 &texts::CountedSetColumn, &texts::CountedCompareDifferences, &texts::MsgExportDone})
        for (int lang : {1, 2})
            for (const char* place : {"%1", "%2", "%3"})
                EXPECT_EQ(t->One[lang].find(place) == std::string_view::npos,
                          t->Other[lang].find(place) == std::string_view::npos)
                    << t->Other[lang] << " " << place;
}

TEST(Accelerator, BracketedLetterWithoutItsMarkGetsOne)
{
    // A single letter in brackets gets an & when the caption has none, as "(x)" becomes "(&x)". A
    // caption already holding &, even the escaped "&&", stays as it is. A bracket holding a
    // non-ASCII character or nothing is left alone.
    const std::pair<const char*, const char*> cases[] = {
        {"编辑(E)", "编辑(&E)"},   {"文件&F", "文件&F"},     {"打开(&O)", "打开(&O)"}, {"&Edit", "&Edit"},
        {"Setup (x)", "Setup (&x)"}, {"Plain", "Plain"},       {"(中)", "(中)"},         {"()", "()"},
        {"Save && Quit (Q)", "Save && Quit (Q)"}, {"", ""},
    };
    for (const auto& [caption, expected] : cases) EXPECT_EQ(WithAcceleratorMark(caption), expected) << caption;
}

}  // namespace
}  // namespace mv
