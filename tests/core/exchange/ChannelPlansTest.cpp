// Channel plans: the shipped ones, how plan files are named and found, and a
// new document made from one.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "RandomDocument.h"
#include "core/exchange/ChannelFind.h"
#include "core/exchange/ChannelPlans.h"
#include "support/TempDir.h"

namespace mv {
namespace {

// The shipped plans are read from the resources folder, found relative to the test data folder.
const std::string ShippedPlans = std::string(MV_TEST_DATA_DIR) + "/../../resources/plans";

// Group A of the document as "RX/TX" texts in channel order.
std::vector<std::string> GroupA(const Document& doc)
{
    std::vector<std::string> out;
    // Every frequency text contains a dot, so "." finds every channel in use, and group 0 is then
    // kept. A row gets the " tones" mark when either of its tones is not Off.
    for (const ChannelMatch& m : FindChannels(doc, "."))
        if (m.Group == 0) out.push_back(m.RxFreq + "/" + m.TxFreq + (m.Decode == "Off" && m.Encode == "Off" ? "" : " tones"));
    return out;
}

TEST(ChannelPlans, EachShippedPlanImportsWholeIntoItsBand)
{
    const std::vector<ChannelPlan> plans = ListChannelPlans({ShippedPlans});
    std::vector<std::pair<int, std::string>> listed;
    for (const ChannelPlan& p : plans) listed.emplace_back(p.Band, p.Name);
    // The expected list holds two band-0 plans followed by one band-1 plan, with each name taken
    // from its file name.
    EXPECT_EQ(listed, (std::vector<std::pair<int, std::string>>{
                          {0, "10 m FM"}, {0, "10 m calling frequencies"}, {1, "12 m calling frequencies"}}));

    const std::vector<std::string> calling10 = {"28.060000/28.060000", "28.074000/28.074000", "28.400000/28.400000",
                                                "29.000000/29.000000", "29.300000/29.300000", "29.600000/29.600000"};
    std::vector<std::string> calling12 = {"24.906000/24.906000", "24.915000/24.915000", "24.950000/24.950000"};
    // The 12 m plan holds its three 12 m frequencies and then all the 10 m calling ones. These fit
    // because band 1 covers 24.715 to 30.105 MHz.
    calling12.insert(calling12.end(), calling10.begin(), calling10.end());
    const std::map<std::string, std::vector<std::string>> expected = {
        {"10 m FM",
         {"29.600000/29.600000", "29.520000/29.520000", "29.540000/29.540000", "29.560000/29.560000",
          "29.580000/29.580000", "29.620000/29.520000", "29.640000/29.540000", "29.660000/29.560000",
          "29.680000/29.580000"}},
        {"10 m calling frequencies", calling10},
        {"12 m calling frequencies", calling12},
    };
    for (const ChannelPlan& plan : plans) {
        SCOPED_TRACE(plan.Name);
        // The document starts in the band the plan does not use, so the test can show that the
        // plan's band replaces it.
        Document doc = test::NewDocument(1 - plan.Band);  // the plan's band wins
        const ImportReport report = NewDocumentFromPlan(doc, plan, "", "20261213");
        EXPECT_EQ(report.Outcome, ImportOutcome::Imported);
        // front() is only reached when Skipped is not empty, because gtest builds the streamed
        // message only when the check fails.
        EXPECT_TRUE(report.Skipped.empty()) << FormatProblem(report.Skipped.front());
        EXPECT_EQ(report.Taken, static_cast<int>(expected.at(plan.Name).size()));
        EXPECT_EQ(doc.BandText, BandTextFromIndex(plan.Band));
        // A document made from a plan stays untitled, so it has no file of its own yet.
        EXPECT_TRUE(doc.IsUntitled);
        EXPECT_EQ(GroupA(doc), expected.at(plan.Name));
        EXPECT_EQ(doc.Record.ChannelCount[1], 1);  // the other groups keep the new document's channel
    }
}

TEST(ChannelPlans, FileNamesGiveNameAndBand)
{
    const struct {
        const char* file;
        bool isPlan;
        const char* name;
        int band;
    } cases[] = {
        {"0_10 m FM.csv", true, "10 m FM", 0},
        {"1_12 m.CSV", true, "12 m", 1},
        {"club list.csv", true, "club list", 0},  // no band prefix: band 0
        {"2_x.csv", true, "2_x", 0},             // no such band: part of the name
        {"1_.csv", true, "1_", 0},
        {".csv", false, "", 0},
        {"README.md", false, "", 0},
        {"0_plan.csv.bak", false, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const auto plan = PlanFromFileName(c.file);
        ASSERT_EQ(plan.has_value(), c.isPlan);
        if (!plan) continue;
        EXPECT_EQ(plan->Name, c.name);
        EXPECT_EQ(plan->Band, c.band);
    }
}

TEST(ChannelPlans, TheUsersFolderAddsPlansAndReplacesOnesOfTheSameNameAndBand)
{
    test::TempDir shipped, own;
    test::WriteBytes(shipped.File("0_Club.csv"), "");
    test::WriteBytes(shipped.File("1_Club.csv"), "");
    test::WriteBytes(shipped.File("0_Beacons.csv"), "");
    test::WriteBytes(shipped.File("README.md"), "");
    // A folder whose name ends in .csv must not be listed as a plan.
    std::filesystem::create_directory(shipped.Path() / "0_folder.csv");
    test::WriteBytes(own.File("0_club.csv"), "");
    test::WriteBytes(own.File("Mine.csv"), "");

    // The missing folder and the empty path are ignored rather than treated as errors.
    const std::vector<ChannelPlan> plans =
        ListChannelPlans({shipped.Path().string(), own.Path().string(), (own.Path() / "missing").string(), ""});
    std::vector<std::string> listed;
    for (const ChannelPlan& p : plans) listed.push_back(PlanTitle(p) + " " + p.Path);
    // "0_club.csv" from the user's folder replaces the shipped "0_Club.csv", with names compared
    // without case. "1_Club.csv" stays, because its band differs.
    EXPECT_EQ(listed, (std::vector<std::string>{
                          "Beacons (band 0: 28.000000 - 29.700000 MHz) " + shipped.File("0_Beacons.csv"),
                          "Mine (band 0: 28.000000 - 29.700000 MHz) " + own.File("Mine.csv"),
                          "club (band 0: 28.000000 - 29.700000 MHz) " + own.File("0_club.csv"),
                          "Club (band 1: 24.715000 - 30.105000 MHz) " + shipped.File("1_Club.csv"),
                      }));

    // Without a band, the first plan whose name matches without case is returned, which is
    // plans[2]. Giving band 1 picks the band-1 plan instead.
    EXPECT_EQ(FindChannelPlan(plans, "CLUB", std::nullopt), &plans[2]);
    EXPECT_EQ(FindChannelPlan(plans, "club", 1), &plans[3]);
    EXPECT_EQ(FindChannelPlan(plans, "Mine", 1), nullptr);
    // Names must match whole: "Min" does not find "Mine".
    EXPECT_EQ(FindChannelPlan(plans, "Min", std::nullopt), nullptr);
}

TEST(ChannelPlans, TheImportRulesApplyToAPlan)
{
    test::TempDir dir;
    test::WriteBytes(dir.File("0_mixed.csv"), "Group,Channel,RX Frequency\nB,1,29.6\nB,2,24.906\n");
    // A header with no RX Frequency column makes the whole plan malformed.
    test::WriteBytes(dir.File("0_broken.csv"), "Group,Channel\nB,1\n");
    const std::vector<ChannelPlan> plans = ListChannelPlans({dir.Path().string()});
    ASSERT_EQ(plans.size(), 2u);

    Document doc = test::NewDocument();
    const ImportReport mixed = NewDocumentFromPlan(doc, *FindChannelPlan(plans, "mixed", 0), "", "20261213");
    EXPECT_EQ(mixed.Outcome, ImportOutcome::Imported);
    EXPECT_EQ(mixed.Taken, 1);
    ASSERT_EQ(mixed.Skipped.size(), 1u);
    EXPECT_EQ(mixed.Skipped.front().Line, 3);
    EXPECT_EQ(FindChannels(doc, "29.6").size(), 1u);

    const ImportReport broken = NewDocumentFromPlan(doc, *FindChannelPlan(plans, "broken", 0), "", "20261213");
    EXPECT_EQ(broken.Outcome, ImportOutcome::Malformed);
    // A malformed plan still leaves a new document, so the channel taken from the earlier plan is
    // gone.
    EXPECT_TRUE(FindChannels(doc, "29.6").empty());  // the new document alone
}

}  // namespace
}  // namespace mv
