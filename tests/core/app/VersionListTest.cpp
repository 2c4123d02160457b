/*
 * Tests VersionManager. It parses the version list text into folder and data-version pairs,
 * decides compatibility and builds the incompatible-version message. Its StartMatchingVersion asks
 * the user, starts the program in a matching folder and then ends this one. FakeSwitcher stands in
 * for the host and records each call as an event, so the order confirm, start, end can be checked,
 * while FakePrompt collects the messages shown. InstallationRoot is checked for the parent of a
 * program folder.
 */
#include <gtest/gtest.h>

#include "core/app/VersionList.h"
#include "support/FakePrompt.h"
#include "support/TempDir.h"

namespace mv {
namespace {

constexpr const char* NoVersion = "Fail to start the software. This version does not exist.";

// Answers with the values held in confirm and starts and logs every call. Its root and file name
// make the expected start path /opt/mv/<folder>/mv8273.
class FakeSwitcher : public ProgramSwitcher {
public:
    bool confirm = true;
    bool starts = true;
    std::vector<std::string> events;

    bool ConfirmLeaving() override
    {
        events.push_back("confirm");
        return confirm;
    }
    bool StartProgram(const std::string& path) override
    {
        events.push_back("start " + path);
        return starts;
    }
    void EndProcess() override { events.push_back("end"); }
    std::string InstallationRoot() const override { return "/opt/mv"; }
    std::string ProgramFileName() const override { return "mv8273"; }
};

TEST(VersionList, PairsInFileOrder)
{
    VersionManager v;
    v.LoadVersionListText("[Version]\nFirmVersionCount=3\nCurrentVersion=V700\nSoftVersionCount=1\n"
                          "[Firm]\nFirm0=V700V700\nFirm1= V600xxxxV600 \nFirm2=V6\n[Soft]\nVersion0=7.0.1\n");
    ASSERT_EQ(v.VersionPairs.size(), 3u);
    EXPECT_EQ(v.VersionPairs[1].Folder, "V600");
    EXPECT_EQ(v.VersionPairs[1].DataVersion, "V600");
    EXPECT_EQ(v.VersionPairs[2].Folder, "V6");
    EXPECT_EQ(v.CurrentVersion, "V700");
    EXPECT_EQ(v.SoftVersions, std::vector<std::string>{"7.0.1"});
    EXPECT_TRUE(v.IsCompatibleVersion("V700", "V700"));
    // V700 with V600 is refused because no listed pair joins them, although each is listed with
    // itself.
    EXPECT_FALSE(v.IsCompatibleVersion("V700", "V600"));
    EXPECT_TRUE(v.IsCompatibleVersion("V600", "V600"));
}

TEST(VersionList, OwnVersionIsAcceptedWhateverTheList)
{
    // Empty text, a broken or negative count, or a count larger than the entries given all still
    // accept V700 with itself.
    for (const char* text : {"", "garbage", "[Version]\nFirmVersionCount=x\n", "[Version]\nFirmVersionCount=-4\n",
                             "[Version]\nFirmVersionCount=2\n[Firm]\nFirm0=V600V600\n"}) {
        VersionManager v;
        v.LoadVersionListText(text);
        EXPECT_TRUE(v.IsCompatibleVersion("V700", "V700")) << text;
        EXPECT_FALSE(v.IsCompatibleVersion("V700", "V600")) << text;
    }
    test::TempDir dir;
    VersionManager missing;
    missing.LoadVersionList(dir.File("Version.ini"));
    EXPECT_TRUE(missing.IsCompatibleVersion("V700", "V700"));
}

TEST(VersionList, IncompatibleVersionText)
{
    EXPECT_EQ(VersionManager::IncompatibleVersionText("V700", "V600", 1, 1),
              "incompatible version. It may cause unknown error.To start the corresponding software version, or not?"
              "\r\nDataFile version is V6.00\r\nprogramming software is V7.00");
    EXPECT_EQ(VersionManager::IncompatibleVersionText("V700", "V810", 0, 1),
              "incompatible version. It may cause unknown error.To start the corresponding software version, or not?"
              "\r\nFirmware version is V8.10\r\nprogramming software is V7.00");
    EXPECT_EQ(VersionManager::IncompatibleVersionText("V700", "V600", 0, 2),
              "版本不兼容，有可能引起未知错误，是否启动对应版本软件？\r\n固件版本为 V6.00\r\n写频软件版本为 V7.00");
    EXPECT_EQ(VersionDisplayText("V7"), "V7.V7");
    EXPECT_EQ(VersionDisplayText(""), ".");
}

class StartMatchingVersionTest : public ::testing::Test {
protected:
    StartMatchingVersionTest()
    {
        // V600 is the data version of both Firm1 and Firm2, and Firm3 names the folder ../. for
        // V999.
        versions.LoadVersionListText("[Version]\nFirmVersionCount=4\n[Firm]\nFirm0=V700V700\nFirm1=V600V600\n"
                                     "Firm2=V650V600\nFirm3=../.V999\n");
    }
    VersionManager versions;
    FakeSwitcher host;
    test::FakePrompt prompt;
};

TEST_F(StartMatchingVersionTest, StartsTheFirstMatchThenEnds)
{
    EXPECT_TRUE(versions.StartMatchingVersion("V600", host, prompt, 1));
    // The first matching pair, Firm1, wins, so folder V600 is started rather than V650. This
    // program ends only after the start succeeded.
    EXPECT_EQ(host.events, (std::vector<std::string>{"confirm", "start /opt/mv/V600/mv8273", "end"}));
    EXPECT_TRUE(prompt.Messages.empty());
}

TEST_F(StartMatchingVersionTest, CancelledQuestionKeepsThisProgram)
{
    host.confirm = false;
    EXPECT_FALSE(versions.StartMatchingVersion("V600", host, prompt, 1));
    // A refused question stops before any program is started.
    EXPECT_EQ(host.events, std::vector<std::string>{"confirm"});
    EXPECT_TRUE(prompt.Messages.empty());
}

TEST_F(StartMatchingVersionTest, ProgramThatCannotStartIsReported)
{
    host.starts = false;
    EXPECT_FALSE(versions.StartMatchingVersion("V600", host, prompt, 1));
    EXPECT_EQ(host.events, (std::vector<std::string>{"confirm", "start /opt/mv/V600/mv8273"}));
    // When the start fails nothing ends, and the user is told the version does not exist.
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{NoVersion});
}

TEST_F(StartMatchingVersionTest, NoPairOrAnUnsafeFolderIsReported)
{
    for (const char* version : {"V500", "V999"}) {
        prompt.Messages.clear();
        EXPECT_FALSE(versions.StartMatchingVersion(version, host, prompt, 2));
        // V500 has no pair and V999's folder ../. is refused, both before any question is asked.
        // The Chinese message follows from language 2.
        EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"未能启动，不存在此版本软件！"}) << version;
    }
    EXPECT_TRUE(host.events.empty());
}

TEST(InstallationRoot, ParentOfTheProgramFolder)
{
    EXPECT_EQ(InstallationRoot("/opt/mv8273/V700"), "/opt/mv8273");
    EXPECT_EQ(InstallationRoot("/opt/mv8273/V700/"), "/opt/mv8273");
    // A single component has no parent and is returned unchanged. A trailing slash is dropped
    // before the parent is taken.
    EXPECT_EQ(InstallationRoot("/V700"), "/V700");
    EXPECT_EQ(InstallationRoot("V700"), "V700");
    EXPECT_EQ(InstallationRoot("build/root/V700"), "build/root");
}

}  // namespace
}  // namespace mv
