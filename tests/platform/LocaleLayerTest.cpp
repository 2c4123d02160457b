/*
 * Checks the locale layer under a comma-decimal locale. Both Qt and the C library report the
 * comma. ForceDotDecimalSeparator switches the C library to a dot and returns the old separator,
 * and RestoreDecimalSeparator puts it back. A dot locale goes through force and restore unchanged.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <clocale>

#include "platform/LocaleLayer.h"
#include "core/document/DocumentOps.h"
#include "support/CommaLocale.h"

namespace mv {
namespace {

TEST(LocaleLayer, ReportsTheCommaAndForcesADotForTheCLibrary)
{
    const std::string why = test::UseCommaLocale();
    // UseCommaLocale returns a non-empty reason when the system has no such locale, and the test
    // is then skipped rather than failed.
    if (!why.empty()) GTEST_SKIP() << "comma locale unavailable: " << why;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(platform::LocaleDecimalSeparator(), QStringLiteral(","));
    EXPECT_EQ(platform::CLibraryDecimalSeparator(), ',');

    const platform::SavedDecimalSeparator saved = platform::ForceDotDecimalSeparator();
    EXPECT_EQ(saved.Separator, QStringLiteral(","));
    EXPECT_EQ(platform::CLibraryDecimalSeparator(), '.');

    // Core's numbers never depended on it: band limits read the same either way.
    Document doc;
    doc.BandText = Band1Text;
    // Band limits are parsed while the C library uses the forced dot.
    SetBandLimits(doc);
    EXPECT_DOUBLE_EQ(doc.BandLowerLimit, 24.715);

    platform::RestoreDecimalSeparator(saved);
    EXPECT_EQ(platform::CLibraryDecimalSeparator(), ',');
    // Qt's default and the C locale both go back to classic, so later tests in the same process
    // see a dot.
    QLocale::setDefault(QLocale::c());
    test::UseClassicLocale();
}

TEST(LocaleLayer, DotLocaleIsLeftAlone)
{
    test::UseClassicLocale();
    const platform::SavedDecimalSeparator saved = platform::ForceDotDecimalSeparator();
    EXPECT_EQ(platform::CLibraryDecimalSeparator(), '.');
    platform::RestoreDecimalSeparator(saved);
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
}

TEST(LocaleLayer, SystemLocaleNamePicksTheLanguage)
{
    // The language rule itself is core's; here only that a name comes through.
    EXPECT_FALSE(platform::SystemLocaleName().empty());
}

}  // namespace
}  // namespace mv
