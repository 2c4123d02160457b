/*
 * Checks the window placement store on a file in a temporary folder. Read falls back to a default
 * for each missing or non-integer value, and HasSaved needs all four position values valid.
 * Recent-file lists survive a shorter rewrite, and the scale is kept beside the placement. Numbers
 * are written as plain digits even under a comma locale, and a default-constructed store uses the
 * per-user config folder.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <QSettings>

#include "platform/WindowPlacementStore.h"
#include "support/CommaLocale.h"
#include "support/TempDir.h"

namespace mv {
namespace {

// Each test's placement file inside its own temporary folder.
QString StoreFile(const test::TempDir& dir) { return QString::fromStdString(dir.File("placement.conf")); }

TEST(WindowPlacementStore, DefaultsWhenAbsentOrDamaged)
{
    test::TempDir dir;
    {
        const platform::WindowPlacementStore store(StoreFile(dir));
        const WindowPlacement p = store.Read();
        // With no file, the defaults are 100 for left and top, 14500 for width and 10500 for
        // height.
        EXPECT_EQ(p.Left, 100);
        EXPECT_EQ(p.Top, 100);
        EXPECT_EQ(p.Width, 14500);
        EXPECT_EQ(p.Height, 10500);
    }
    // Values are read one by one. abc and 1.5 are not integers and fall back to 100,
    // MainWidth=9000 is used, and the missing height defaults.
    test::WriteBytes(dir.File("placement.conf"), "[Settings]\nMainLeft=abc\nMainTop=1.5\nMainWidth=9000\n");
    const platform::WindowPlacementStore store(StoreFile(dir));
    const WindowPlacement p = store.Read();
    EXPECT_EQ(p.Left, 100);
    EXPECT_EQ(p.Top, 100);
    EXPECT_EQ(p.Width, 9000);
    EXPECT_EQ(p.Height, 10500);
}

TEST(WindowPlacementStore, SavedOnlyWithAllFourValuesAndRecentFilesRoundTrip)
{
    test::TempDir dir;
    test::WriteBytes(dir.File("placement.conf"), "[Settings]\nMainLeft=10\nMainTop=x\nMainWidth=9000\nMainHeight=1\n");
    {
        platform::WindowPlacementStore store(StoreFile(dir));
        // MainTop=x leaves the saved placement incomplete, so HasSaved stays false until Write
        // stores all four values.
        EXPECT_FALSE(store.HasSaved());
        store.Write({10, 20, 9000, 7000});
        EXPECT_TRUE(store.HasSaved());
        EXPECT_TRUE(store.ReadRecentFiles().empty());
        // Spaces, ampersand, semicolon and equals signs in the paths must come back unchanged.
        store.WriteRecentFiles({"/home/u/My Radio & Co/club.dat", "/tmp/a;b=c.dat", "/x/old.dat"});
        // A shorter list leaves nothing of the longer one behind.
        store.WriteRecentFiles({"/home/u/My Radio & Co/club.dat", "/x/\u4e2d\u6587.dat"});
    }
    const platform::WindowPlacementStore again(StoreFile(dir));
    EXPECT_EQ(again.ReadRecentFiles(),
              (std::vector<std::string>{"/home/u/My Radio & Co/club.dat", "/x/\u4e2d\u6587.dat"}));
}

TEST(WindowPlacementStore, KeepsTheScaleBesideThePlacement)
{
    test::TempDir dir;
    // A store of an older version has no scale: unknown.
    test::WriteBytes(dir.File("placement.conf"), "[Settings]\nMainLeft=10\nMainTop=20\nMainWidth=9000\nMainHeight=7000\n");
    {
        platform::WindowPlacementStore store(StoreFile(dir));
        // A file without MainScale reads as scale 0.
        EXPECT_EQ(store.Read().ScalePercent, 0);
        // The fifth field is the scale percent, and Sync flushes it to the file before a second
        // store reads it.
        store.Write({10, 20, 9000, 7000, 200});
        store.Sync();
    }
    const platform::WindowPlacementStore again(StoreFile(dir));
    EXPECT_EQ(again.Read().ScalePercent, 200);
    EXPECT_NE(test::ReadBytes(dir.File("placement.conf")).find("MainScale=200"), std::string::npos);
}

TEST(WindowPlacementStore, WritesDecimalTextInSectionSettings)
{
    const std::string why = test::UseCommaLocale();
    if (!why.empty()) GTEST_SKIP() << "comma locale unavailable: " << why;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    test::TempDir dir;
    {
        platform::WindowPlacementStore store(StoreFile(dir));
        // Under the German locale, 123456 must be written without a grouping dot, and -120 must
        // keep its sign.
        store.Write({-120, 2000, 123456, 10500});
        store.Sync();
    }
    const platform::WindowPlacementStore again(StoreFile(dir));
    const WindowPlacement p = again.Read();
    // The locales are restored to classic right after the read, so later tests see a dot.
    QLocale::setDefault(QLocale::c());
    test::UseClassicLocale();
    EXPECT_EQ(p.Left, -120);
    EXPECT_EQ(p.Top, 2000);
    EXPECT_EQ(p.Width, 123456);
    const std::string text = test::ReadBytes(dir.File("placement.conf"));
    EXPECT_NE(text.find("[Settings]"), std::string::npos) << text;
    EXPECT_NE(text.find("MainWidth=123456"), std::string::npos) << text;
    EXPECT_EQ(text.find("123.456"), std::string::npos) << text;
}

TEST(WindowPlacementStore, PerUserStoreLivesInTheConfigFolder)
{
    test::TempDir dir;
    // Qt's per-user native settings path is pointed at the temporary folder, so the default store
    // writes mv8273/mv8273.conf there and not in the user's own config.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(dir.Path().string()));
    {
        platform::WindowPlacementStore store;
        store.Write({1, 2, 3, 4});
        store.Sync();
    }
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "mv8273" / "mv8273.conf"));
    const platform::WindowPlacementStore store;
    // A second default store reads the height the first one wrote.
    EXPECT_EQ(store.Read().Height, 4);
}

}  // namespace
}  // namespace mv
