// mv8273-cli new --plan: new documents from the shipped and the user's channel plans.

#include <gtest/gtest.h>

#include <filesystem>

#include "support/CliFixture.h"

namespace mv {
namespace {

class NewPlanCommandTest : public test::CliFixture {
protected:
    NewPlanCommandTest()
    {
        // Shipped plans are read from the resources folder found relative to the test data
        // directory.
        env.Paths.PlansFolder = std::string(MV_TEST_DATA_DIR) + "/../../resources/plans";
        std::filesystem::create_directories(own.Path());
        // User plans go in their own temporary folder, apart from dir where outputs are written.
        env.UserPlansFolder = own.Path().string();
    }

    test::TempDir own;
};

TEST_F(NewPlanCommandTest, ListsThePlansOfBothFolders)
{
    // The name's leading "1_" makes the plan band 1, and the list shows it as "Club (band 1 …)".
    test::WriteBytes(own.File("1_Club.csv"), "Group,Channel,RX Frequency\nC,1,24.95\n");
    const test::CliResult r = Run({"new", "--plan", "list"});
    EXPECT_EQ(r.Code, 0) << r.Err;
    EXPECT_EQ(r.Out,
              "10 m FM (band 0: 28.000000 - 29.700000 MHz)\n"
              "10 m calling frequencies (band 0: 28.000000 - 29.700000 MHz)\n"
              "12 m calling frequencies (band 1: 24.715000 - 30.105000 MHz)\n"
              "Club (band 1: 24.715000 - 30.105000 MHz)\n");
}

TEST_F(NewPlanCommandTest, WritesTheDocumentOfThePlanAndItsBand)
{
    // The plan name matches regardless of case. With no --band the document takes the plan's band
    // 1.
    const test::CliResult made = Run({"new", "--plan", "12 M CALLING FREQUENCIES", "-o", dir.File("a.dat")});
    ASSERT_EQ(made.Code, 0) << made.Err;
    // A plan whose rows all fit prints nothing on standard error.
    EXPECT_TRUE(made.Err.empty()) << made.Err;
    const test::CliResult shown = Run({"find", dir.File("a.dat"), "24.9"});
    EXPECT_EQ(shown.Out,
              "Group Channel  RX MHz     TX MHz     Decode  Encode\n"
              "A           1  24.906000  24.906000  Off     Off\n"
              "A           2  24.915000  24.915000  Off     Off\n"
              "A           3  24.950000  24.950000  Off     Off\n");
    const test::CliResult caption = Run({"show", dir.File("a.dat")});
    // The show output begins with the band's range, which tells a band 1 document from a band 0
    // one.
    EXPECT_EQ(caption.Out.rfind("8273[24.715000 - 30.105000 MHz]", 0), 0u) << caption.Out;  // a band 1 document

    // The same name of another band is another plan.
    const test::CliResult wrongBand = Run({"new", "--band", "0", "--plan", "12 m calling frequencies", "-o", dir.File("b.dat")});
    EXPECT_EQ(wrongBand.Code, 1);
    EXPECT_EQ(wrongBand.Err,
              "mv8273-cli new: no channel plan \"12 m calling frequencies\" of band 0; --plan list lists them\n");
    EXPECT_FALSE(std::filesystem::exists(dir.File("b.dat")));
}

TEST_F(NewPlanCommandTest, ReportsRowsTheBandCannotHoldAndRefusesABrokenPlan)
{
    test::WriteBytes(own.File("0_mixed.csv"), "Group,Channel,RX Frequency\nB,1,29.6\nB,2,24.906\n");
    const test::CliResult mixed = Run({"new", "--plan", "mixed", "-o", dir.File("a.dat")});
    // A skipped row is reported, but the document is still written, exit 0.
    EXPECT_EQ(mixed.Code, 0);
    EXPECT_EQ(mixed.Err, own.File("0_mixed.csv") + ": line 3, column 3 (RX Frequency): skipped: " +
                             "Frequency is out of range. (28.000000 - 29.700000 MHz) \"24.906\"\n");

    // No RX Frequency column: the plan is refused as a whole, exit 1, and no file is created.
    test::WriteBytes(own.File("0_broken.csv"), "Group,Channel\nB,1\n");
    const test::CliResult broken = Run({"new", "--plan", "broken", "-o", dir.File("b.dat")});
    EXPECT_EQ(broken.Code, 1);
    EXPECT_NE(broken.Err.find("RX Frequency"), std::string::npos) << broken.Err;
    EXPECT_NE(broken.Err.find("mv8273-cli new: nothing written\n"), std::string::npos) << broken.Err;
    EXPECT_FALSE(std::filesystem::exists(dir.File("b.dat")));

    // An unknown plan name exits 1.
    EXPECT_EQ(Run({"new", "--plan", "nowhere", "-o", dir.File("c.dat")}).Code, 1);
}

}  // namespace
}  // namespace mv
