// Channels from another set-up: a data file's groups through the one import.

#include <gtest/gtest.h>

#include "RandomDocument.h"
#include "core/exchange/Importer.h"
#include "core/exchange/OwnCsv.h"

namespace mv {
namespace {

// Gives the bytes of the document as it would be saved, as a string. The importer then meets a
// real data file, and tests can compare whole documents byte for byte.
std::string Bytes(const Document& doc)
{
    const RecordBytes raw = SerializeRecord(RecordAsSaved(doc));
    return std::string(raw.begin(), raw.end());
}

// Lists the channel numbers of group g in record order, taking records 1 to ChannelRecordsInUse.
// An empty group gives an empty vector, which the expected tables write as {}.
std::vector<int> Channels(const Document& doc, int g)
{
    std::vector<int> chs;
    for (int p = 1; p <= ChannelRecordsInUse(doc.Record, g); ++p) chs.push_back(doc.Record.Record(g, p).ChNo);
    return chs;
}

// B: 3 and 5 (created in that order), D: 1; the other groups empty; D selected.
Document Source(int band = 0)
{
    Document doc = test::NewDocument(band);
    // Clears every group's count so that the groups hold only the channels added below.
    for (auto& n : doc.Record.ChannelCount) n = 0;
    // Groups count from 0, so 3 is D. The case that names only a target group takes this group.
    doc.Record.SelectedGroup = 3;
    AddChannelRec(doc, 3, 1, "28.3");
    AddChannelRec(doc, 5, 1, "28.5");
    AddChannelRec(doc, 1, 3, "29.1");
    return doc;
}

// B holds 1 and 2, C holds 7.
Document Target()
{
    Document doc = test::NewDocument();
    // As in Source, only the three channels added below are in use.
    for (auto& n : doc.Record.ChannelCount) n = 0;
    AddChannelRec(doc, 1, 1, "28.1");
    AddChannelRec(doc, 2, 1, "28.2");
    AddChannelRec(doc, 7, 2, "28.7");
    return doc;
}

// LoadText, Read and Apply run in that order and stop at the first failure, so a refused file
// leaves doc as it was. The report is returned either way and says how far the import came.
ImportReport Import(Document& doc, const std::string& bytes, std::optional<int> from, std::optional<int> into,
                    ImportMode mode = ImportMode::Replace)
{
    ImportOptions options;
    options.Mode = mode;
    options.Group = into;
    options.FromGroup = from;
    Importer importer(options);
    if (importer.LoadText(bytes) && importer.Read(doc)) importer.Apply(doc);
    return importer.Report();
}

TEST(DataFileImport, TakesTheGroupsAsTheOptionsSay)
{
    const std::string source = Bytes(Source());
    // The file's C is empty, yet the target's 7 stays in C, so a group the file leaves empty is
    // not cleared. Appending B after C's 7 numbers the channels on as 8 and 9 instead of keeping 3
    // and 5.
    const struct {
        const char* what;
        std::optional<int> from, into;
        ImportMode mode;
        std::vector<std::vector<int>> groups;  // A..F afterwards
    } cases[] = {
        {"every group into its own", std::nullopt, std::nullopt, ImportMode::Replace, {{}, {3, 5}, {7}, {1}, {}, {}}},
        {"B into C", 1, 2, ImportMode::Replace, {{}, {1, 2}, {3, 5}, {}, {}, {}}},
        {"B after C's channels", 1, 2, ImportMode::Append, {{}, {1, 2}, {7, 8, 9}, {}, {}, {}}},
        {"B into B", 1, std::nullopt, ImportMode::Replace, {{}, {3, 5}, {7}, {}, {}, {}}},
        {"an empty group gives nothing", 0, 2, ImportMode::Replace, {{}, {1, 2}, {7}, {}, {}, {}}},
        {"into one group: the file's selected group", std::nullopt, 4, ImportMode::Replace, {{}, {1, 2}, {7}, {}, {1}, {}}},
    };
    // Each case starts from a fresh Target, so no case sees another's changes.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Document doc = Target();
        const ImportReport report = Import(doc, source, c.from, c.into, c.mode);
        EXPECT_EQ(report.Format, ExchangeFormat::DataFile);
        EXPECT_EQ(report.Outcome, ImportOutcome::Imported);
        // c.groups needs one entry per group, A to F, or the index runs past it.
        for (int g = 0; g < GroupCount; ++g) EXPECT_EQ(Channels(doc, g), c.groups[static_cast<std::size_t>(g)]) << g;
    }
}

TEST(DataFileImport, GivesEveryFieldAsTheSourceHasIt)
{
    for (unsigned seed = 1; seed <= 4; ++seed) {
        // seed % 2 picks band 0 or 1, the same for both documents, as the empty Skipped list below
        // expects.
        const Document source = test::RandomDocument(seed, static_cast<int>(seed % 2));
        Document doc = test::NewDocument(static_cast<int>(seed % 2));
        const ImportReport report = Import(doc, Bytes(source), std::nullopt, std::nullopt);
        ASSERT_EQ(report.Outcome, ImportOutcome::Imported) << seed;
        EXPECT_TRUE(report.Skipped.empty()) << seed;
        // Comparing the two own-CSV texts checks the imported fields as text, not only the channel
        // numbers.
        EXPECT_EQ(WriteOwnCsv(doc), WriteOwnCsv(source)) << seed;
    }
}

TEST(DataFileImport, SkipsChannelsOutsideTheBandNamingGroupAndChannel)
{
    Document wide = Source(1);
    AddChannelRec(wide, 9, 1, "24.906");
    Document doc = Target();
    // Group B (1) of the file goes into E (4) of a document whose band, as the message shows, is
    // 28.0 to 29.7 MHz. 24.906 is skipped while 3 and 5 are taken, so Taken is 2.
    const ImportReport report = Import(doc, Bytes(wide), 1, 4);
    EXPECT_EQ(report.Outcome, ImportOutcome::Imported);
    EXPECT_EQ(report.Taken, 2);
    ASSERT_EQ(report.Skipped.size(), 1u);
    EXPECT_EQ(FormatProblem(report.Skipped.front()),
              "group B, channel 9, RX Frequency: Frequency is out of range. (28.000000 - 29.700000 MHz) \"24.906000\"");
    EXPECT_EQ(Channels(doc, 4), (std::vector<int>{3, 5}));
}

TEST(DataFileImport, RefusesAShortOrDamagedFileAndChangesNothing)
{
    Document damaged = Source();
    // A count of 61 in group B runs past the records that group's table holds.
    damaged.Record.ChannelCount[1] = 61;
    const std::pair<std::string, std::string> cases[] = {
        {"V700 and not more", "a data file has 18863 bytes; this one has 17"},
        {Bytes(damaged), "the data file is damaged: its channel counts or numbers leave their tables"},
    };
    for (const auto& [bytes, message] : cases) {
        Document doc = Target();
        // The saved bytes before the import, kept to prove that a refused file changes nothing.
        const std::string before = Bytes(doc);
        const ImportReport report = Import(doc, bytes, std::nullopt, std::nullopt);
        // The 17-byte text is still reported as a data file, like the damaged one.
        EXPECT_EQ(report.Format, ExchangeFormat::DataFile);
        EXPECT_EQ(report.Outcome, ImportOutcome::Malformed);
        ASSERT_EQ(report.Errors.size(), 1u);
        EXPECT_EQ(FormatProblem(report.Errors.front()), message);
        EXPECT_EQ(Bytes(doc), before);
    }
}

}  // namespace
}  // namespace mv
