// mv8273-cli find: the channels of all groups that match, as a list.

#include <gtest/gtest.h>

#include "core/exchange/RandomDocument.h"
#include "support/CliFixture.h"

namespace mv {
namespace {

class FindCommandTest : public test::CliFixture {};

TEST_F(FindCommandTest, ListsTheMatchesOfAllGroups)
{
    Document doc = test::NewDocument();
    // Empties every group, so find can list only the channels added below.
    for (auto& n : doc.Record.ChannelCount) n = 0;
    // Channel 12 of group index 4, which find lists as group E.
    AddChannelRec(doc, 12, 4, "29.62");
    // Group index 4's first record is the channel just added.
    ChannelRecord& e12 = doc.Record.Record(4, 1);
    SetChannelField(doc, e12, field::TxFreq, "29.52");
    SetChannelField(doc, e12, field::EncTone, 8);  // 88.5
    AddChannelRec(doc, 3, 1, "29.6");
    AddChannelRec(doc, 1, 1, "28.5");
    const RecordBytes raw = SerializeRecord(doc.Record);
    test::WriteBytes(dir.File("a.dat"), std::string(raw.begin(), raw.end()));

    // The pattern matches B 3 at 29.6 and E 12 at 29.62 but not B 1 at 28.5. The matches are
    // listed in group order with aligned columns.
    const test::CliResult r = Run({"find", dir.File("a.dat"), "29.6"});
    EXPECT_EQ(r.Code, 0) << r.Err;
    EXPECT_EQ(r.Out,
              "Group Channel  RX MHz     TX MHz     Decode  Encode\n"
              "B           3  29.600000  29.600000  Off     Off\n"
              "E          12  29.620000  29.520000  Off     88.5\n");

    const test::CliResult none = Run({"find", dir.File("a.dat"), "27.1"});
    // No match is not an error: exit 0 with a message on standard output.
    EXPECT_EQ(none.Code, 0);
    EXPECT_EQ(none.Out, "no channel matches \"27.1\"\n");

    // A missing pattern is a usage mistake, exit 2. A file that cannot be opened exits 1.
    EXPECT_EQ(Run({"find", dir.File("a.dat")}).Code, 2);
    const test::CliResult missing = Run({"find", dir.File("missing.dat"), "29.6"});
    EXPECT_EQ(missing.Code, 1);
    EXPECT_NE(missing.Err.find("not opened"), std::string::npos) << missing.Err;
}

}  // namespace
}  // namespace mv
