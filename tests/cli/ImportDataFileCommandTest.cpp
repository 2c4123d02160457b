// mv8273-cli import of another data file: its groups, where they go, how.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "core/exchange/RandomDocument.h"
#include "support/CliFixture.h"

namespace mv {
namespace {

class ImportDataFileCommandTest : public test::CliFixture {
protected:
    std::string Save(const std::string& name, const Document& doc)
    {
        // Writes the record as RecordAsSaved prepares it from doc, not doc.Record itself.
        const RecordBytes raw = SerializeRecord(RecordAsSaved(doc));
        test::WriteBytes(dir.File(name), std::string(raw.begin(), raw.end()));
        return dir.File(name);
    }
    // A new document of the given band with every group's channel count set to 0.
    static Document Empty(int band = 0)
    {
        Document doc = test::NewDocument(band);
        for (auto& n : doc.Record.ChannelCount) n = 0;
        return doc;
    }
    // The channel numbers of group letter in the file, as find lists them.
    std::string GroupOf(const std::string& file, char letter)
    {
        std::string chs;
        // "." is the pattern, and every channel matches it in the tests here.
        std::istringstream lines(Run({"find", file, "."}).Out);
        for (std::string line; std::getline(lines, line);)
            if (line.size() > 13 && line[0] == letter) chs += std::to_string(std::stoi(line.substr(6, 7))) + " ";
        return chs;
    }
};

TEST_F(ImportDataFileCommandTest, TakesOneGroupIntoAnotherReplacingOrAppending)
{
    // Source has B 3 and B 5 (group index 1) and D 1 (index 3); the base has only C 7.
    Document source = Empty();
    AddChannelRec(source, 3, 1, "28.3");
    AddChannelRec(source, 5, 1, "28.5");
    AddChannelRec(source, 1, 3, "29.1");
    const std::string src = Save("source.dat", source);
    Document base = Empty();
    AddChannelRec(base, 7, 2, "28.7");
    const std::string into = Save("base.dat", base);

    const test::CliResult replaced =
        Run({"import", src, "--into", into, "--from-group", "B", "--group", "C", "-o", dir.File("r.dat")});
    ASSERT_EQ(replaced.Code, 0) << replaced.Err;
    // A data file import reports only the channel and skip counts, without the group wording a csv
    // import prints.
    EXPECT_EQ(replaced.Out, "import: " + src + " -> " + dir.File("r.dat") + " (2 channels, 0 rows skipped)\n");
    // Group B's channels land in C with their numbers kept, replacing C 7. D is not taken.
    EXPECT_EQ(GroupOf(dir.File("r.dat"), 'C'), "3 5 ");
    EXPECT_EQ(GroupOf(dir.File("r.dat"), 'D'), "");

    // Lowercase letters are accepted. Appending after C 7 renumbers the two channels as 8 and 9.
    ASSERT_EQ(Run({"import", src, "--into", into, "--from-group", "b", "--group", "c", "--append", "-o",
                   dir.File("a.dat")}).Code, 0);
    EXPECT_EQ(GroupOf(dir.File("a.dat"), 'C'), "7 8 9 ");

    // Without --from-group every group goes into its own.
    ASSERT_EQ(Run({"import", src, "--into", into, "-o", dir.File("all.dat")}).Code, 0);
    EXPECT_EQ(GroupOf(dir.File("all.dat"), 'B'), "3 5 ");
    // Group C is empty in the source, and the base's channel 7 stays.
    EXPECT_EQ(GroupOf(dir.File("all.dat"), 'C'), "7 ");
    EXPECT_EQ(GroupOf(dir.File("all.dat"), 'D'), "1 ");
}

TEST_F(ImportDataFileCommandTest, ListsTheChannelsTheBandCannotHold)
{
    Document wide = Empty(1);
    AddChannelRec(wide, 4, 1, "28.4");
    // 24.906 MHz is held by the band 1 source but lies outside the 28.000000 - 29.700000 MHz range
    // the target uses here.
    AddChannelRec(wide, 9, 1, "24.906");
    const std::string src = Save("wide.dat", wide);
    const test::CliResult r = Run({"import", src, "--from-group", "B", "-o", dir.File("out.dat")});
    // The channel that does not fit is listed on standard error. The import still succeeds and
    // keeps channel 4.
    EXPECT_EQ(r.Code, 0);
    EXPECT_EQ(r.Err, src + ": skipped: group B, channel 9, RX Frequency: Frequency is out of range. "
                           "(28.000000 - 29.700000 MHz) \"24.906000\"\n");
    EXPECT_EQ(GroupOf(dir.File("out.dat"), 'B'), "4 ");
}

TEST_F(ImportDataFileCommandTest, RefusesGroupOptionsThatDoNotFit)
{
    const std::string src = Save("source.dat", Empty());
    test::WriteBytes(dir.File("list.csv"), "Group,Channel,RX Frequency\nA,1,28.1\n");
    // Group options that are wrong for the input's kind: --group on a .dat without --from-group,
    // --from-group on a csv, and a letter past F.
    const std::pair<cli::Args, std::string> cases[] = {
        {{"import", src, "--group", "C", "-o", dir.File("x.dat")},
         "--group needs --from-group for a data file: which of its groups goes there"},
        {{"import", dir.File("list.csv"), "--from-group", "B", "-o", dir.File("x.dat")},
         "--from-group applies to a data file (.dat) only"},
        {{"import", src, "--from-group", "G", "-o", dir.File("x.dat")}, "--from-group takes a letter A..F"},
    };
    for (const auto& [args, message] : cases) {
        const test::CliResult r = Run(args);
        EXPECT_EQ(r.Code, 2) << message;
        // rfind at position 0 returning 0 means Err starts with the message.
        EXPECT_EQ(r.Err.rfind("mv8273-cli import: " + message + "\n", 0), 0u) << r.Err;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.File("x.dat")));
}

}  // namespace
}  // namespace mv
