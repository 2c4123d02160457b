#include <gtest/gtest.h>

#include "core/channels/ChannelOps.h"
#include "core/features/DemoSetUp.h"
#include "core/document/DocumentOps.h"
#include "core/features/MessageLine.h"
#include "core/features/OptFeatureRules.h"
#include "core/radio/CodePage.h"
#include "core/radio/Codec.h"

namespace mv {
namespace {

// The demonstration radio's set-up, as a read job would bring it in: channels
// in several groups, both message lines, features changed from the defaults.
TEST(DemoSetUp, SurvivesTheRadioImageAndLooksLikeAStation)
{
    Document made;
    MakeDemoSetUp(made);
    Document defaults;
    defaults.BandText = BandTextFromIndex(0);
    SetBandLimits(defaults);
    ResetDocument(defaults, std::string(), "20260101");

    RadioImage image;
    FillImage(image);
    const Latin1CodePage codes;
    EncodeDocument(made, image, codes);
    Document read;
    DecodeDocument(image, 0, read, codes);

    int groupsWithSeveral = 0;
    for (int g = 0; g < GroupCount; ++g) {
        EXPECT_EQ(ChannelRecordsInUse(read.Record, g), ChannelRecordsInUse(made.Record, g)) << "group " << g;
        if (ChannelRecordsInUse(read.Record, g) >= 3) ++groupsWithSeveral;
    }
    EXPECT_GE(groupsWithSeveral, 3);
    EXPECT_EQ(ShowMessageLine(read.Record.EmbeddedMessage[0]), "MV-8273 DEMO RADIO");
    EXPECT_FALSE(ShowMessageLine(read.Record.EmbeddedMessage[1]).empty());
    EXPECT_NE(read.Record.OptFeatures, defaults.Record.OptFeatures);
    EXPECT_TRUE(ChannelOptionColumnsVisible(read.Record.OptFeatures));
    // A repeater channel: transmit differs from receive.
    const ChannelRecord& rpt = read.Record.Record(1, FindChannelRecord(read.Record, 1, 1));
    EXPECT_NE(rpt.RxFreq.Str(), rpt.TxFreq.Str());
}

}  // namespace
}  // namespace mv
