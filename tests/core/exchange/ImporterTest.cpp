// The one import: the layout told from the text, the options applied, one
// report. What each reader accepts is CsvTest's and DocumentJsonTest's.

#include <gtest/gtest.h>

#include <filesystem>

#include "RandomDocument.h"
#include "core/exchange/DocumentJson.h"
#include "core/exchange/Importer.h"
#include "core/radio/CodePage.h"
#include "support/TempDir.h"

namespace mv {
namespace {

ImportOptions Options(std::optional<ExchangeFormat> format, ImportMode mode = ImportMode::Replace,
                      std::optional<int> group = std::nullopt)
{
    return {format, mode, group, nullptr};
}

const std::string OwnList = "Group,Channel,RX Frequency\r\nB,3,28.3\r\nB,5,28.5\r\n";

std::vector<int> Channels(const Document& doc, int g)
{
    std::vector<int> chs;
    for (int p = 1; p <= ChannelRecordsInUse(doc.Record, g); ++p) chs.push_back(doc.Record.Record(g, p).ChNo);
    return chs;
}

// Group B holds channels 1 and 2; the selected group is C.
Document Base()
{
    Document doc = test::NewDocument();
    for (auto& n : doc.Record.ChannelCount) n = 0;
    AddChannelRec(doc, 1, 1, "28.1");
    AddChannelRec(doc, 2, 1, "28.2");
    doc.Record.SelectedGroup = 2;
    return doc;
}

TEST(Importer, TellsTheLayoutFromTheText)
{
    const Document doc = Base();
    struct Case {
        std::string text;
        std::optional<ExchangeFormat> given;
        ImportOutcome outcome;
        std::optional<ExchangeFormat> format;
    };
    const Case cases[] = {
        {OwnList, std::nullopt, ImportOutcome::Pending, ExchangeFormat::Csv},
        {"Location,Frequency\r\n1,28.4\r\n", std::nullopt, ImportOutcome::Pending, ExchangeFormat::Chirp},
        {"\n " + WriteDocumentJson(doc, Latin1CodePage()), std::nullopt, ImportOutcome::Pending, ExchangeFormat::Json},
        {"hello\n", std::nullopt, ImportOutcome::UnknownLayout, std::nullopt},
        {"hello\n", ExchangeFormat::Csv, ImportOutcome::Malformed, ExchangeFormat::Csv},  // read as told
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20));
        Importer importer(Options(c.given));
        if (importer.LoadText(c.text)) importer.Read(doc);
        EXPECT_EQ(importer.Report().Outcome, c.outcome);
        EXPECT_EQ(importer.Report().Format, c.format);
    }
    Importer unknown({});
    unknown.LoadText("hello\n");
    ASSERT_EQ(unknown.Report().Errors.size(), 1u);
    EXPECT_EQ(FormatProblem(unknown.Report().Errors.front()),
              "line 1: the header names neither layout (own CSV: Group,Channel,...; CHIRP CSV: Location,...,Frequency,...)"
              " and the file is no JSON document");
}

TEST(Importer, ReplacesAppendsOrFillsTheChosenGroup)
{
    struct Case {
        std::string text;
        ImportOptions options;
        int group;
        std::vector<int> channels;  // of group afterwards
    };
    const std::string chirp = "Location,Frequency\r\n7,28.4\r\n";
    const Case cases[] = {
        {OwnList, {}, 1, {3, 5}},                                             // the file's group B, replaced
        {OwnList, Options(std::nullopt, ImportMode::Append), 1, {1, 2, 3, 4}},  // numbered on after channel 2
        {OwnList, Options(std::nullopt, ImportMode::Replace, 3), 3, {3, 5}},    // every row to group D
        {chirp, {}, 2, {7}},                                                  // a file without groups: the selected one
        {chirp, Options(std::nullopt, ImportMode::Append, 1), 1, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Document doc = Base();
        Importer importer(c.options);
        ASSERT_TRUE(importer.LoadText(c.text) && importer.Read(doc));
        const std::size_t read = importer.ChannelCount();
        ASSERT_TRUE(importer.Apply(doc));
        EXPECT_EQ(Channels(doc, c.group), c.channels);
        if (c.group != 1) {
            EXPECT_EQ(Channels(doc, 1), (std::vector<int>{1, 2}));
        }
        EXPECT_EQ(importer.Report().Outcome, ImportOutcome::Imported);
        EXPECT_EQ(static_cast<std::size_t>(importer.Report().Taken), read);
    }
}

TEST(Importer, ReportsSkippedRowsAndNotesAndTakesTheRest)
{
    Document doc = Base();
    Importer importer(Options(std::nullopt, ImportMode::Append, 1));
    ASSERT_TRUE(importer.LoadText("Location,Frequency,Tone,rToneFreq\r\n0,28.3,Tone,69.3\r\n1,28.4,,\r\n"));
    ASSERT_TRUE(importer.Read(doc));
    ASSERT_TRUE(importer.Apply(doc));
    const ImportReport& r = importer.Report();
    EXPECT_EQ(r.Taken, 1);
    ASSERT_EQ(r.Skipped.size(), 1u);
    EXPECT_EQ(r.Skipped[0].Line, 2);
    EXPECT_EQ(r.Skipped[0].Column, 4);
    EXPECT_EQ(FormatProblem(r.Skipped[0]), "line 2, column 4 (rToneFreq): tone \"69.3\" is not in this radio's CTCSS list");
    EXPECT_EQ(r.Notes, std::vector<std::string>{"The lowest Location is 0: channels are numbered from 1 (Location + 1)."});
    EXPECT_EQ(Channels(doc, 1), (std::vector<int>{1, 2, 3}));
}

TEST(Importer, AMalformedFileChangesNothing)
{
    Document doc = Base();
    const auto before = SerializeRecord(doc.Record);
    Importer importer({});
    ASSERT_TRUE(importer.LoadText("Group,Channel,RX Frequency\r\nB,1,abc\r\nB,2\r\n"));
    EXPECT_FALSE(importer.Read(doc));
    EXPECT_FALSE(importer.Apply(doc));
    EXPECT_EQ(importer.Report().Outcome, ImportOutcome::Malformed);
    EXPECT_EQ(ProblemLines(importer.Report().Errors, {}),
              "line 2, column 3 (RX Frequency): Not IsNumeric: \"abc\"\r\nline 3: the row has 2 cells; the header has 3\r\n");
    EXPECT_EQ(SerializeRecord(doc.Record), before);
}

TEST(Importer, AWholeDocumentReplacesTheDocumentAndTakesNoGroup)
{
    const Document other = test::RandomDocument(5, 1);
    const std::string json = WriteDocumentJson(other, Latin1CodePage());
    Importer intoGroup(Options(std::nullopt, ImportMode::Replace, 0));
    EXPECT_FALSE(intoGroup.LoadText(json));
    EXPECT_EQ(intoGroup.Report().Outcome, ImportOutcome::NotForDocument);
    Importer appended(Options(ExchangeFormat::Json, ImportMode::Append));
    EXPECT_FALSE(appended.LoadText(json));
    EXPECT_EQ(appended.Report().Outcome, ImportOutcome::NotForDocument);

    Document doc = Base();
    Importer whole({});
    ASSERT_TRUE(whole.LoadText(json) && whole.Read(doc) && whole.Apply(doc));
    EXPECT_EQ(SerializeRecord(doc.Record), SerializeRecord(other.Record));
    EXPECT_EQ(doc.BandText, other.BandText);  // the band comes with the record
}

TEST(Importer, AFileIsReadUpToTheCap)
{
    test::TempDir dir;
    Importer missing({});
    EXPECT_FALSE(missing.LoadFile(dir.File("missing.csv")));
    EXPECT_EQ(missing.Report().Outcome, ImportOutcome::Unreadable);
    EXPECT_EQ(missing.Report().Reason, "No such file or directory");

    const std::string bigFile = dir.File("big.csv");
    test::WriteBytes(bigFile, "");
    std::filesystem::resize_file(bigFile, MaxImportBytes + 1);
    Importer big({});
    EXPECT_FALSE(big.LoadFile(bigFile));
    EXPECT_EQ(big.Report().Outcome, ImportOutcome::Unreadable);
    EXPECT_EQ(big.Report().Reason, "longer than 16777216 bytes");
    Importer bigText({});
    EXPECT_FALSE(bigText.LoadText(std::string(MaxImportBytes + 1, ' ')));
    EXPECT_EQ(bigText.Report().Reason, "longer than 16777216 bytes");

    test::WriteBytes(dir.File("list.csv"), OwnList);
    Importer fits({});
    EXPECT_TRUE(fits.LoadFile(dir.File("list.csv")));
}

}  // namespace
}  // namespace mv
