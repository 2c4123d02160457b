#include <gtest/gtest.h>

#include "core/document/BandLimits.h"

namespace mv {
namespace {

TEST(BandLimits, FromBandText)
{
    struct Case { const char* text; double lower; double upper; };
    const Case cases[] = {
        {"28.000000 - 29.700000 MHz", 28.0, 29.7},
        {"24.715000 - 30.105000 MHz", 24.715, 30.105},
        {"", 100.0, 500.0},
        {"28.000000-29.700000 MHz", 100.0, 500.0},
        {"x - 29.7 MHz", 100.0, 29.7},
        {"28 - y MHz", 28.0, 500.0},
        {"28 - 29.7", 28.0, 500.0},  // no unit: the upper part is not known
    };
    for (const auto& c : cases) {
        const BandLimits l = BandLimitsFromText(c.text);
        EXPECT_DOUBLE_EQ(l.Lower, c.lower) << c.text;
        EXPECT_DOUBLE_EQ(l.Upper, c.upper) << c.text;
    }
}

TEST(BandLimits, RefreshFollowsTheBandTextAfterAFailedBandChange)
{
    Document doc;  // band 0 limits
    doc.BandText = Band1Text;  // the template of the new band could not be read
    SetBandLimits(doc);
    EXPECT_DOUBLE_EQ(doc.BandLowerLimit, 24.715);
    EXPECT_DOUBLE_EQ(doc.BandUpperLimit, 30.105);
}

}  // namespace
}  // namespace mv
