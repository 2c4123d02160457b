/*
 * Checks how InstallPathsFor lays out the program's folders from three inputs: the program folder,
 * a flag for the side-by-side layout, and the user's configuration folder. It also checks which
 * user guide files are offered for a language. The WindowPlacement defaults and its twip and pixel
 * conversions are pinned. Finally, StartUp runs on a temporary side-by-side tree to show that it
 * reads the version list and settings, resets the document and writes the settings back.
 */
#include <gtest/gtest.h>

#include "core/app/InstallPaths.h"
#include "core/document/StartUp.h"
#include "core/app/WindowPlacement.h"
#include "core/app/IniText.h"
#include "support/TempDir.h"

namespace mv {
namespace {

TEST(InstallPaths, SideBySideLayout)
{
    // With the flag set, the root is the parent of the program folder, and the settings file is
    // the shipped one in the root's language folder.
    const InstallPaths p = InstallPathsFor("/work/build/root/V700", true, "/home/u/.config");
    EXPECT_FALSE(p.Installed);
    EXPECT_EQ(p.Root, "/work/build/root");
    EXPECT_EQ(p.VersionFolder, "/work/build/root/V700");
    EXPECT_EQ(p.InitFolder, "/work/build/root/V700/Init");
    EXPECT_EQ(p.PicFolder, "/work/build/root/V700/PIC");
    EXPECT_EQ(p.PlansFolder, "/work/build/root/V700/plans");
    EXPECT_EQ(p.VersionListFile, "/work/build/root/Version.ini");
    EXPECT_EQ(p.SettingsFile, "/work/build/root/language/mysetup.ini");
    EXPECT_EQ(p.ShippedSettingsFile, p.SettingsFile);
    EXPECT_EQ(p.DocFolder, "/work/build/root/V700/doc");
}

TEST(InstallPaths, SystemLayout)
{
    // Without the flag, the data sits under share beside the bin folder. The settings the user
    // changes live in the configuration folder, apart from the shipped copy.
    const InstallPaths p = InstallPathsFor("/usr/local/bin", false, "/home/u/.config");
    EXPECT_TRUE(p.Installed);
    EXPECT_EQ(p.Root, "/usr/local/share/mv8273");
    EXPECT_EQ(p.InitFolder, "/usr/local/share/mv8273/V700/Init");
    EXPECT_EQ(p.PicFolder, "/usr/local/share/mv8273/V700/PIC");
    EXPECT_EQ(p.PlansFolder, "/usr/local/share/mv8273/V700/plans");
    EXPECT_EQ(p.VersionListFile, "/usr/local/share/mv8273/Version.ini");
    EXPECT_EQ(p.ShippedSettingsFile, "/usr/local/share/mv8273/language/mysetup.ini");
    EXPECT_EQ(p.SettingsFile, "/home/u/.config/mv8273/mysetup.ini");
    EXPECT_EQ(p.DocFolder, "/usr/local/share/doc/mv8273");
}

TEST(InstallPaths, UserGuideInTheLanguageFirstThenEnglish)
{
    const InstallPaths p = InstallPathsFor("/usr/bin", false, "/home/u/.config");
    EXPECT_EQ(UserGuideFiles(p, 1), std::vector<std::string>{"/usr/share/doc/mv8273/user-guide.md"});
    // Language 2 lists the Chinese guide first and keeps the English one as the fallback. Language
    // 1 gets English only.
    EXPECT_EQ(UserGuideFiles(p, 2), (std::vector<std::string>{"/usr/share/doc/mv8273/user-guide.zh.md",
                                                               "/usr/share/doc/mv8273/user-guide.md"}));
}

TEST(WindowPlacement, DefaultsValuesAndConversions)
{
    const WindowPlacement p;
    EXPECT_EQ(p.Left, 100);
    EXPECT_EQ(p.Top, 100);
    EXPECT_EQ(p.Width, 14500);
    EXPECT_EQ(p.Height, 10500);
    // Spaces are trimmed and a sign is accepted, but any separator makes the text invalid.
    EXPECT_EQ(ParsePlacementValue(" 1440 "), 1440);
    EXPECT_EQ(ParsePlacementValue("-300"), -300);
    EXPECT_FALSE(ParsePlacementValue("1.440,5"));
    EXPECT_FALSE(ParsePlacementValue(""));
    EXPECT_EQ(FormatPlacementValue(14500), "14500");
    EXPECT_EQ(TwipsToPixels(1440, 96.0), 96);
    // Twips become pixels by scaling with dpi/1440 and rounding. For example, 14500 * 96 / 1440 =
    // 966.67, which gives 967, and 1440 twips give 96 pixels.
    EXPECT_EQ(TwipsToPixels(14500, 96.0), 967);
    EXPECT_EQ(PixelsToTwips(96, 96.0), 1440);
    // With a resolution of 0, 96 dpi is used, so 100 * 1440 / 96 = 1500.
    EXPECT_EQ(PixelsToTwips(100, 0.0), 1500);  // no resolution known: 96 dpi
}

TEST(StartUp, ReadsListSettingsAndResetsTheDocument)
{
    test::TempDir dir;
    std::filesystem::create_directories(dir.Path() / "language");
    std::filesystem::create_directories(dir.Path() / "V700" / "Init");
    test::WriteBytes(dir.File("Version.ini"), "[Version]\nFirmVersionCount=2\n[Firm]\nFirm0=V700V700\nFirm1=V600V600\n");
    test::WriteBytes(dir.File("language/mysetup.ini"),
                     "[language]\nIsFirstRun=1\nCurrentLanguage=1\ncomPort=2\nHandshaking=0\nStopBit=1\n");
    // The flag is set, so the settings come from language/mysetup.ini in the temporary root and
    // the configuration folder argument goes unused.
    const InstallPaths paths = InstallPathsFor(dir.File("V700"), true, "/unused");

    AppState state;
    state.Doc.BandText = Band1Text;  // start-up sets the default band again
    // The zh_CN locale on a first run chooses language 2. The stored comPort=2 becomes COM2, and
    // the last argument becomes the programming date.
    StartUp(state, paths, "zh_CN.UTF-8", "20250607");
    EXPECT_EQ(state.Versions.VersionPairs.size(), 2u);
    EXPECT_EQ(state.Settings.LanguageIndex, 2);
    EXPECT_EQ(state.Settings.PortName, "COM2");
    EXPECT_EQ(state.Doc.BandText, Band0Text);
    EXPECT_DOUBLE_EQ(state.Doc.BandUpperLimit, 29.7);
    EXPECT_EQ(state.Doc.Record.ModelInfo.ProgDate.Str(), "20250607");
    EXPECT_TRUE(state.Doc.IsUntitled);
    IniText ini;
    ASSERT_TRUE(ReadIniFile(paths.SettingsFile, ini));
    // StartUp writes the cleared first-run flag and the chosen language back to the settings file.
    EXPECT_EQ(ini.Value("language", "IsFirstRun"), "0");
    EXPECT_EQ(ini.Value("language", "CurrentLanguage"), "2");
}

}  // namespace
}  // namespace mv
