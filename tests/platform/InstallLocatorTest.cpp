/*
 * Checks how the program finds its files. A folder with Init next to the program means a
 * side-by-side layout with settings under language. A bin folder beside share/mv8273 means a
 * system layout, where the shipped settings are copied once into the user's config home and stay
 * the user's afterwards. Other tests cover the config and data home fallbacks, the running
 * program's name and folder, and a first start through StartApplicationIn. Environment changes are
 * undone right after the call that reads them, before any assertion can end a test early.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>
#include <filesystem>

#include "platform/InstallLocator.h"
#include "support/TempDir.h"

namespace mv {
namespace {

TEST(InstallLocator, FolderWithInitIsSideBySide)
{
    test::TempDir dir;
    // The program folder is V700, so Root is its parent.
    std::filesystem::create_directories(dir.Path() / "V700" / "Init");
    const InstallPaths p = platform::DiscoverInstallPathsFor(dir.File("V700"));
    EXPECT_FALSE(p.Installed);
    EXPECT_EQ(p.Root, dir.Path().string());
    EXPECT_EQ(p.SettingsFile, dir.File("language/mysetup.ini"));
}

TEST(InstallLocator, SystemLayoutCopiesTheShippedSettingsOnce)
{
    test::TempDir dir;
    std::filesystem::create_directories(dir.Path() / "usr" / "bin");
    std::filesystem::create_directories(dir.Path() / "usr" / "share" / "mv8273" / "language");
    test::WriteBytes(dir.File("usr/share/mv8273/language/mysetup.ini"), "[language]\nIsFirstRun=1\n");
    // The shipped file is read-only; the copy must still be writable for the user.
    std::filesystem::permissions(dir.File("usr/share/mv8273/language/mysetup.ini"),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::others_read);
    // The copy goes under this config home, in mv8273/mysetup.ini.
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(dir.File("config")));

    const InstallPaths p = platform::DiscoverInstallPathsFor(dir.File("usr/bin"));
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_TRUE(p.Installed);
    EXPECT_EQ(p.SettingsFile, dir.File("config/mv8273/mysetup.ini"));
    EXPECT_EQ(p.InitFolder, dir.File("usr/share/mv8273/V700/Init"));

    // Copies the shipped file because no user copy exists yet.
    ASSERT_TRUE(platform::EnsureUserSettingsFile(p));
    EXPECT_EQ(test::ReadBytes(p.SettingsFile), "[language]\nIsFirstRun=1\n");
    const auto perms = std::filesystem::status(p.SettingsFile).permissions();
    EXPECT_NE(perms & std::filesystem::perms::owner_write, std::filesystem::perms::none);

    test::WriteBytes(p.SettingsFile, "[language]\nIsFirstRun=0\n");
    ASSERT_TRUE(platform::EnsureUserSettingsFile(p));  // an existing copy is the user's
    EXPECT_EQ(test::ReadBytes(p.SettingsFile), "[language]\nIsFirstRun=0\n");
}

TEST(InstallLocator, ConfigHomeFallsBackToHome)
{
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_CONFIG_HOME");
    const std::string home = platform::UserConfigHome();
    if (!saved.isNull()) qputenv("XDG_CONFIG_HOME", saved);
    // Only the last 8 characters are checked, since the home folder differs between machines.
    EXPECT_EQ(home.substr(home.size() - 8), "/.config");
}

TEST(InstallLocator, UserPlansLiveInTheDataHome)
{
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", "/data/home");
    EXPECT_EQ(platform::UserPlansFolder(), "/data/home/mv8273/plans");
    // The fallback value is read before the variable is restored.
    qputenv("XDG_DATA_HOME", "relative/path");  // not absolute: ignored
    const std::string fallback = platform::UserPlansFolder();
    if (saved.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", saved);
    // 26 is the length of "/.local/share/mv8273/plans".
    EXPECT_EQ(fallback.substr(fallback.size() - 26), "/.local/share/mv8273/plans");
}

TEST(InstallLocator, RunningProgram)
{
    // The name of the test executable, without its folder.
    EXPECT_EQ(platform::RunningProgramFileName(), "mv_test_platform");
    EXPECT_TRUE(std::filesystem::is_directory(platform::RunningProgramFolder()));
}

}  // namespace
}  // namespace mv

#include "platform/AppStartUp.h"
#include "core/app/IniText.h"

namespace mv {
namespace {

TEST(AppStartUp, FirstStartInTheSystemLayout)
{
    test::TempDir dir;
    std::filesystem::create_directories(dir.Path() / "bin");
    std::filesystem::create_directories(dir.Path() / "share" / "mv8273" / "language");
    // The shipped Version.ini lists the V700 firmware pair checked below.
    test::WriteBytes(dir.File("share/mv8273/Version.ini"), "[Version]\nFirmVersionCount=1\n[Firm]\nFirm0=V700V700\n");
    test::WriteBytes(dir.File("share/mv8273/language/mysetup.ini"),
                     "[language]\nIsFirstRun=1\nCurrentLanguage=1\ncomPort=1\nHandshaking=0\nStopBit=1\n");
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(dir.File("cfg")));
    AppState state;
    // The first start copies the shipped settings, then records in the user copy that the first
    // run is over.
    const platform::StartedApplication started = platform::StartApplicationIn(state, dir.File("bin"));
    qunsetenv("XDG_CONFIG_HOME");
    // Puts back the decimal separator kept in started.
    platform::RestoreDecimalSeparator(started.Separator);

    EXPECT_TRUE(started.Paths.Installed);
    IniText user;
    ASSERT_TRUE(ReadIniFile(dir.File("cfg/mv8273/mysetup.ini"), user));
    EXPECT_EQ(user.Value("language", "IsFirstRun"), "0");
    // The shipped copy is never written.
    EXPECT_NE(test::ReadBytes(dir.File("share/mv8273/language/mysetup.ini")).find("IsFirstRun=1"), std::string::npos);
    EXPECT_TRUE(state.Versions.IsCompatibleVersion("V700", "V700"));
    // A first start opens a new, unsaved document.
    EXPECT_EQ(state.Doc.DocumentPath, "new.dat");
    EXPECT_EQ(state.Doc.Record.FileVersion.Str(), "V700");
}

}  // namespace
}  // namespace mv
