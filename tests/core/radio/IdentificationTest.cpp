/*
 * Tests how an identification reply is stored and then checked against the open document before a
 * read or a write. StoreIdentification takes the model code, band index and data version from the
 * reply and copies the reply into the image. IdentificationCheck then compares model, version and
 * band, asking through the prompt and, when the user agrees, starting another program version
 * through the ProgramSwitcher. Fixture bundles the state both calls share, and RecordingSwitcher
 * records program starts instead of making them. As the expected messages show, job kind 1 is a
 * read and 2 a write, and language 1 is English and 2 Chinese.
 */
#include <gtest/gtest.h>

#include <deque>

#include "core/radio/CodePage.h"
#include "core/radio/Codec.h"
#include "core/radio/Identification.h"
#include "core/radio/MemoryMap.h"
#include "support/FakePrompt.h"

namespace mv {
namespace {

// Agrees to leave, and records each start path and the end of the process, so a test can see what
// a Yes answer started.
class RecordingSwitcher : public ProgramSwitcher {
public:
    std::vector<std::string> Started;
    bool Ended = false;
    bool ConfirmLeaving() override { return true; }
    bool StartProgram(const std::string& path) override
    {
        Started.push_back(path);
        return true;
    }
    void EndProcess() override { Ended = true; }
    std::string InstallationRoot() const override { return "/opt/mv"; }
    std::string ProgramFileName() const override { return "mv8273"; }
};

// Builds a 14-byte reply: P, the four-character model, a zero, the byte 248, the band index, the
// four-character version and two more bytes.
std::string Reply(const char* model, int band, const char* version)
{
    std::string r = "P";
    r += model;
    r.push_back('\0');
    r.push_back(static_cast<char>(248));
    r.push_back(static_cast<char>(band));
    r += version;
    r += "\x01\x02";
    return r;
}

// Builds VersionPairs directly: the list of "V700V700" and "V600V600".
VersionManager Versions()
{
    VersionManager v;
    v.VersionPairs = {{"V700", "V700"}, {"V600", "V600"}};
    return v;
}

struct Fixture {
    Document Doc;
    RadioIdentity Identity;
    RadioImage Image{};
    VersionManager Versions = mv::Versions();
    test::FakePrompt Prompt;
    RecordingSwitcher Switcher;

    // Stores the reply first, so the identity and DataVersion that IdentificationCheck compares
    // come from it.
    bool Check(const std::string& reply, int jobKind, int language = 1)
    {
        StoreIdentification(reply, Identity, Doc, Image);
        return IdentificationCheck({Doc, Identity, jobKind, Versions, &Switcher, Prompt, language});
    }
};

TEST(StoreIdentification, TakesTheThreeValuesAndCopiesTheReply)
{
    Fixture f;
    f.Image.fill(0xFF);
    const std::string reply = Reply("8273", 1, "V700");
    StoreIdentification(reply, f.Identity, f.Doc, f.Image);
    EXPECT_EQ(f.Identity.RadioModelCode, "8273");
    EXPECT_EQ(f.Identity.RadioBandIndex, 1);
    EXPECT_EQ(f.Doc.DataVersion, "V700");
    // The whole reply lands at 7568 to 7581, and the bytes on either side keep their 0xFF.
    EXPECT_EQ(std::string(f.Image.begin() + 7568, f.Image.begin() + 7582), reply);
    EXPECT_EQ(f.Image[7567], 0xFF);
    EXPECT_EQ(f.Image[7582], 0xFF);
}

TEST(StoreIdentification, ShortReplyReadsAsZeros)
{
    Fixture f;
    f.Image.fill(0xFF);
    StoreIdentification("P82", f.Identity, f.Doc, f.Image);
    // Bytes beyond the end of a short reply read as zero: the model code gets two zeros, the band
    // index is 0 and the copy in the image ends in zeros.
    EXPECT_EQ(f.Identity.RadioModelCode, std::string("82\0\0", 4));
    EXPECT_EQ(f.Identity.RadioBandIndex, 0);
    EXPECT_EQ(f.Image[7581], 0x00);
}

TEST(IdentificationCheck, MatchingRadioPassesSilently)
{
    Fixture f;
    // Same model, default band, and version V700, which pairs with itself: a write passes without
    // any message.
    EXPECT_TRUE(f.Check(Reply("8273", 0, "V700"), 2));
    EXPECT_TRUE(f.Prompt.Messages.empty());
}

TEST(IdentificationCheck, TrailingSpaceInTheModelCodeDoesNotMatter)
{
    Fixture f;
    f.Doc.ModelCode = "8273";
    StoreIdentification(Reply("8273", 0, "V700"), f.Identity, f.Doc, f.Image);
    // Trailing spaces on either side are cut before the model codes are compared.
    f.Identity.RadioModelCode = "8273 ";
    EXPECT_TRUE(IdentificationCheck({f.Doc, f.Identity, 2, f.Versions, &f.Switcher, f.Prompt, 1}));
    f.Doc.ModelCode = "8273  ";
    f.Identity.RadioModelCode = "8273";
    EXPECT_TRUE(IdentificationCheck({f.Doc, f.Identity, 1, f.Versions, &f.Switcher, f.Prompt, 1}));
    EXPECT_TRUE(f.Prompt.Messages.empty());
}

TEST(IdentificationCheck, OtherModelGetsTheModelMessageNotTheVersionQuestion)
{
    Fixture f;
    // A wrong model stops the check with an Ok message before the version is looked at, so V999
    // asks nothing.
    EXPECT_FALSE(f.Check(Reply("KT41", 1, "V999"), 2));
    ASSERT_EQ(f.Prompt.Messages.size(), 1u);
    EXPECT_EQ(f.Prompt.Messages[0].Text, "Model type is wrong.\r\nPC:MV-8273\r\nRadio:KT41");
    EXPECT_EQ(f.Prompt.Messages[0].Buttons, PromptButtons::Ok);

    Fixture zh;
    // Language 2 gives the Chinese message, and the PC line still shows the document's model
    // through DisplayModel.
    EXPECT_FALSE(zh.Check(Reply("KT41", 0, "V700"), 1, 2));
    EXPECT_EQ(zh.Prompt.Messages.at(0).Text, "机型类型错误。\r\nPC:MV-8273\r\nRadio:KT41");
}

TEST(IdentificationCheck, ModelCodesCompareCaseSensitively)
{
    Fixture f;
    f.Doc.ModelCode = "kt41";
    // kt41 differs from KT41 only in case, yet it counts as another model, and DisplayModel leaves
    // it as written.
    EXPECT_FALSE(f.Check(Reply("KT41", 0, "V700"), 1));
    EXPECT_EQ(f.Prompt.Messages.at(0).Text, "Model type is wrong.\r\nPC:kt41\r\nRadio:KT41");
}

TEST(IdentificationCheck, BandDifferencePassesAReadAndStopsAWrite)
{
    Fixture read;
    read.Doc.BandText = Band0Text;
    // A read from a radio of the other band passes, and only a write is stopped.
    EXPECT_TRUE(read.Check(Reply("8273", 1, "V700"), 1));
    EXPECT_TRUE(read.Prompt.Messages.empty());

    Fixture write;
    write.Doc.BandText = Band0Text;
    EXPECT_FALSE(write.Check(Reply("8273", 1, "V700"), 2));
    ASSERT_EQ(write.Prompt.Messages.size(), 1u);
    // Both bands named, as the model message names both models.
    EXPECT_EQ(write.Prompt.Messages[0].Text,
              "Frequency band type is wrong.\r\nPC:28.000000 - 29.700000 MHz\r\nRadio:24.715000 - 30.105000 MHz");

    Fixture wide;
    wide.Doc.BandText = Band1Text;
    EXPECT_TRUE(wide.Check(Reply("8273", 1, "V700"), 2));
}

TEST(IdentificationCheck, BandTextThatIsNeitherBandCountsAsBandZero)
{
    Fixture f;
    f.Doc.BandText = "24.715000 - 30.105000 MHz ";
    // The extra trailing space makes the text match neither band, so it counts as band 0: band 0
    // passes and band 1 is refused.
    EXPECT_TRUE(f.Check(Reply("8273", 0, "V700"), 2));
    EXPECT_FALSE(f.Check(Reply("8273", 1, "V700"), 2));
}

TEST(IdentificationCheck, IncompatibleVersionAsksOnlyTheVersionQuestionEvenWithABandDifference)
{
    Fixture f;
    f.Prompt.Answers = {PromptAnswer::No};
    // V800 pairs with no version in Versions, so only the Yes/No version question is asked, even
    // though the band differs too. No starts nothing and the check fails.
    EXPECT_FALSE(f.Check(Reply("8273", 1, "V800"), 2));
    ASSERT_EQ(f.Prompt.Messages.size(), 1u);
    EXPECT_EQ(f.Prompt.Messages[0].Text, VersionManager::IncompatibleVersionText("V700", "V800", 0, 1));
    EXPECT_EQ(f.Prompt.Messages[0].Buttons, PromptButtons::YesNo);
    EXPECT_TRUE(f.Switcher.Started.empty());
}

TEST(IdentificationCheck, YesStartsTheMatchingProgramVersion)
{
    Fixture f;
    f.Prompt.Answers = {PromptAnswer::Yes};
    // Yes on V600 starts the program for that version and ends this process, and the check still
    // fails.
    EXPECT_FALSE(f.Check(Reply("8273", 0, "V600"), 1));
    ASSERT_EQ(f.Switcher.Started.size(), 1u);
    EXPECT_NE(f.Switcher.Started[0].find("V600"), std::string::npos);
    EXPECT_TRUE(f.Switcher.Ended);
}

TEST(IdentificationCheck, YesWithoutAHostToSwitchDoesNothingMore)
{
    Fixture f;
    f.Prompt.Answers = {PromptAnswer::Yes};
    StoreIdentification(Reply("8273", 0, "V600"), f.Identity, f.Doc, f.Image);
    // With no switcher, the Yes answer is taken but nothing is started.
    EXPECT_FALSE(IdentificationCheck({f.Doc, f.Identity, 1, f.Versions, nullptr, f.Prompt, 1}));
    EXPECT_EQ(f.Prompt.Messages.size(), 1u);
}

TEST(IsSameModel, CutsBothCodesAndComparesExactly)
{
    EXPECT_TRUE(IsSameModel("8273 ", "8273"));
    // A trailing NUL is cut as well as spaces. A leading space is not cut, and case counts.
    EXPECT_TRUE(IsSameModel(std::string("8273\0", 5), "8273  "));
    EXPECT_FALSE(IsSameModel(" 8273", "8273"));
    EXPECT_FALSE(IsSameModel("kt41", "KT41"));
}

TEST(DisplayModel, OwnModelGetsItsFullName)
{
    EXPECT_EQ(DisplayModel("8273"), "MV-8273");
    EXPECT_EQ(DisplayModel("8273  "), "MV-8273");
    // The full name is given only for the program's own model after cutting. Other codes and the
    // empty string come back unchanged.
    EXPECT_EQ(DisplayModel(std::string("8273\0 ", 6)), "MV-8273");
    EXPECT_EQ(DisplayModel("KT41"), "KT41");
    EXPECT_EQ(DisplayModel(""), "");
}

// After a read the radio's identity is the document's, so a write to the
// same radio passes all three tests.
TEST(IdentificationCheck, ReadThenWriteToTheSameRadioPasses)
{
    Fixture f;
    f.Image.fill(0xFF);
    const std::string reply = Reply("8273", 1, "V700");
    ASSERT_TRUE(f.Check(reply, 1));
    // Decoding with the radio's band index sets BandText to that band's text, so the write check
    // that follows sees the same band.
    DecodeDocument(f.Image, f.Identity.RadioBandIndex, f.Doc, Latin1CodePage());
    EXPECT_EQ(f.Doc.BandText, Band1Text);
    EXPECT_TRUE(f.Check(reply, 2));
    EXPECT_TRUE(f.Prompt.Messages.empty());
}

}  // namespace
}  // namespace mv
