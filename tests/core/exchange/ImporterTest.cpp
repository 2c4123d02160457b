// The one import: the layout told from the text, the options applied, one
// report. What each reader accepts is CsvTest's and DocumentJsonTest's.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "RandomDocument.h"
#include "core/exchange/DocumentJson.h"
#include "core/exchange/Importer.h"
#include "core/radio/CodePage.h"
#include "support/TempDir.h"

namespace mv {
namespace {

// The aggregate's order is format, mode and target group, with the last member left null.
ImportOptions Options(std::optional<ExchangeFormat> format, ImportMode mode = ImportMode::Replace,
                      std::optional<int> group = std::nullopt)
{
    return {format, mode, group, nullptr};
}

// Own CSV with CRLF line ends: a header and two rows for group B, channels 3 and 5.
const std::string OwnList = "Group,Channel,RX Frequency\r\nB,3,28.3\r\nB,5,28.5\r\n";

// Lists group g's channel numbers in record order, for records 1 to ChannelRecordsInUse.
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
    // Groups count from 0, so C is 2. A file without groups lands here unless a group is given.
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
    // Pending means the text was read but not yet applied. JSON is found even after leading blank
    // space. With no format given, "hello" fits no layout and no format is reported. When CSV is
    // named, the same text is read as CSV and fails as Malformed.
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
        // Read runs only when LoadText succeeds. The unknown layout is already refused by
        // LoadText, as the lines below show.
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
    // Replace keeps the file's numbers (3 and 5). Append numbers on after B's last channel 2,
    // giving 3 and 4. A CHIRP row keeps its Location 7 in the selected group C.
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
        // The channel count is taken before Apply, and every channel read here must be reported as
        // taken.
        const std::size_t read = importer.ChannelCount();
        ASSERT_TRUE(importer.Apply(doc));
        EXPECT_EQ(Channels(doc, c.group), c.channels);
        // When another group is the target, B keeps its channels 1 and 2.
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

// A merge changes the channels of the file's numbers in the fields the layout
// has; the other fields and channels stay, a new number is added.
TEST(Importer, MergeChangesOnlyTheFieldsTheFileHolds)
{
    Document doc = Base();
    // Channel 1 of B gets Busy and fine offsets, which the merge must keep because neither layout
    // has those columns.
    ChannelRecord& one = doc.Record.Record(1, 1);
    one.Busy = 1;
    one.RxFine = 7;
    one.TxFine = -3;
    CheckEmergencyChannels(doc.Record);  // as a window leaves it
    struct Case {
        std::string text;
        std::string channelOne;  // RX|TX|Decode|Encode|Scan|Busy|RX Fine|TX Fine
    };
    // In the CHIRP row, Duplex + with Offset 0.1 gives TX 28.15 + 0.1 = 28.25. Tone with rToneFreq
    // sets Encode to 88.5 and leaves Decode Off, and Skip S gives Del. Row 5 is a new channel.
    const Case cases[] = {
        {"Location,Frequency,Duplex,Offset,Tone,rToneFreq,Skip\r\n1,28.15,+,0.1,Tone,88.5,S\r\n5,28.5,,,,,\r\n",
         "28.150000|28.250000|Off|88.5|Del|Enable|7|-3"},
        // The own CSV changes the columns it has: TX, tones and scan stay.
        {"Group,Channel,RX Frequency\r\nB,1,28.15\r\nB,5,28.5\r\n", "28.150000|28.100000|Off|Off|Add|Enable|7|-3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Document merged = doc;
        Importer importer(Options(std::nullopt, ImportMode::Merge, 1));
        ASSERT_TRUE(importer.LoadText(c.text) && importer.Read(merged) && importer.Apply(merged));
        // Channel 5 is added as record 3 after the kept channel 2.
        EXPECT_EQ(Channels(merged, 1), (std::vector<int>{1, 2, 5}));
        std::string got;
        for (const ChannelColumn col : {ChannelColumn::RxFreq, ChannelColumn::TxFreq, ChannelColumn::Decode,
                                        ChannelColumn::Encode, ChannelColumn::Scan, ChannelColumn::Busy,
                                        ChannelColumn::RxFine, ChannelColumn::TxFine})
            got += (got.empty() ? "" : "|") + FormatChannelField(merged, merged.Record.Record(1, 1), col);
        EXPECT_EQ(got, c.channelOne);
        // Channel 2 is not in the file: the record bytes stay.
        Document kept = merged;
        kept.Record.Record(1, 1) = doc.Record.Record(1, 1);
        kept.Record.Record(1, 3) = doc.Record.Record(1, 3);
        kept.Record.ChannelCount[1] = doc.Record.ChannelCount[1];
        const auto keptBytes = SerializeRecord(kept.Record), docBytes = SerializeRecord(doc.Record);
        const auto diff = std::mismatch(keptBytes.begin(), keptBytes.end(), docBytes.begin());
        EXPECT_TRUE(diff.first == keptBytes.end()) << "first difference at " << (diff.first - keptBytes.begin());
        EXPECT_EQ(FormatChannelField(merged, merged.Record.Record(1, 3), ChannelColumn::RxFreq), "28.500000");
        // The summary counts both rows, the merged channel 1 and the added 5.
        EXPECT_EQ(ImportedGroupsText(importer.Report(), ImportMode::Merge), "2 channels, merged into group B");
    }
    // Merge does not apply to a whole document.
    Importer whole(Options(std::nullopt, ImportMode::Merge));
    // A whole JSON document with Merge is refused already at LoadText.
    EXPECT_FALSE(whole.LoadText(WriteDocumentJson(doc, Latin1CodePage())));
    EXPECT_EQ(whole.Report().Outcome, ImportOutcome::NotForDocument);
}

TEST(Importer, TheSummaryNamesTheGroups)
{
    struct Case {
        std::string text;
        ImportOptions options;
        std::string summary;
    };
    const std::string twoGroups = "Group,Channel,RX Frequency\r\nE,3,28.3\r\nB,5,28.5\r\nE,4,28.4\r\n";
    // Groups are named in letter order, B before E, though the file lists E first. A CHIRP file
    // without a group appends to the selected C. 31.4 lies outside the band, so nothing is taken
    // and no group is named.
    const Case cases[] = {
        {twoGroups, {}, "3 channels, groups B, E replaced"},
        {twoGroups, Options(std::nullopt, ImportMode::Append), "3 channels, appended to groups B, E"},
        {OwnList, Options(std::nullopt, ImportMode::Replace, 3), "2 channels, group D replaced"},
        {"Location,Frequency\r\n7,28.4\r\n", Options(std::nullopt, ImportMode::Append), "1 channel, appended to group C"},
        {"Location,Frequency\r\n7,31.4\r\n", {}, "0 channels, no group changed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Document doc = Base();
        Importer importer(c.options);
        ASSERT_TRUE(importer.LoadText(c.text) && importer.Read(doc) && importer.Apply(doc));
        EXPECT_EQ(ImportedGroupsText(importer.Report(), c.options.Mode), c.summary);
    }
    Document doc = Base();
    Importer importer(Options(std::nullopt, ImportMode::Replace, 3));
    ASSERT_TRUE(importer.LoadText(OwnList) && importer.Read(doc) && importer.Apply(doc));
    // The third argument picks language 2 for the summary.
    EXPECT_EQ(ImportedGroupsText(importer.Report(), ImportMode::Replace, 2), "2 个信道，已替换 D 组");
}

// The problem lines speak the interface's language; titles and file text stay as they are.
TEST(Importer, ProblemsInChinese)
{
    Document doc = Base();
    ImportOptions options;
    options.LanguageIndex = 2;
    Importer importer(options);
    // Problem text is Chinese, while the column title RX Frequency and the cell text abc stay as
    // the file has them. Read fails because row 2's frequency is not a number.
    ASSERT_TRUE(importer.LoadText("Group,Channel,RX Frequency,Decode\r\nB,1,abc,Off\r\nB,2,28.2,69.3\r\n"));
    EXPECT_FALSE(importer.Read(doc));
    ProblemListForm form;
    form.LanguageIndex = 2;
    // ProblemLines ends every line with CRLF.
    EXPECT_EQ(ProblemLines(importer.Report().Errors, form), "第 2 行第 3 列（RX Frequency）：“abc”不是数字\r\n");

    Importer skipping(options);
    // The CHIRP tone mode TSQL-R is a skip, not an error, so Read succeeds.
    ASSERT_TRUE(skipping.LoadText("Location,Frequency,Tone\r\n1,28.1,TSQL-R\r\n") && skipping.Read(doc));
    ASSERT_EQ(skipping.Report().Skipped.size(), 1u);
    EXPECT_EQ(FormatProblem(skipping.Report().Skipped[0], ProblemForm::Listed, 2),
              "第 2 行第 3 列（Tone）：反向静噪（TSQL-R）在没有亚音时打开；本机没有此功能");
}

// A message line with characters the radio's code page lacks is imported ("?"
// in the radio) with a note naming the line and the characters.
TEST(Importer, AMessageLineBeyondTheCodePageIsNoted)
{
    Document doc = test::NewDocument();
    StoreMessageLine(doc.Record.EmbeddedMessage[0], "HELLO");
    std::string json = WriteDocumentJson(doc, Latin1CodePage());
    const std::size_t at = json.find("\"HELLO\"");
    ASSERT_NE(at, std::string::npos);
    // 7 is the length of "HELLO" with its quotes. é exists in Latin-1, but € and ✓ do not. €
    // appears twice yet is named once in the note.
    json.replace(at, 7, "\"Caf\u00e9 \u20ac\u2713\u20ac\"");
    // Line is 1 plus the newlines before the value. Column is the distance from the preceding
    // newline, so the opening quote counts from 1.
    const int line = 1 + static_cast<int>(std::count(json.begin(), json.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
    const int column = static_cast<int>(at - json.rfind('\n', at));
    Importer importer({});
    ASSERT_TRUE(importer.LoadText(json) && importer.Read(doc) && importer.Apply(doc));
    EXPECT_EQ(importer.Report().Notes,
              std::vector<std::string>{"line " + std::to_string(line) + ", column " + std::to_string(column) +
                                       " (MessageLines): the radio's code page has no \"\u20ac\", \"\u2713\"; the "
                                       "radio shows \"?\" for each"});
}

TEST(Importer, AMalformedFileChangesNothing)
{
    Document doc = Base();
    const auto before = SerializeRecord(doc.Record);
    Importer importer({});
    // Row 2 has a bad number and row 3 has one cell too few. Both are reported, not only the
    // first.
    ASSERT_TRUE(importer.LoadText("Group,Channel,RX Frequency\r\nB,1,abc\r\nB,2\r\n"));
    EXPECT_FALSE(importer.Read(doc));
    // Apply after a failed Read refuses as well.
    EXPECT_FALSE(importer.Apply(doc));
    EXPECT_EQ(importer.Report().Outcome, ImportOutcome::Malformed);
    EXPECT_EQ(ProblemLines(importer.Report().Errors, {}),
              "line 2, column 3 (RX Frequency): \"abc\" is not a number\r\nline 3: the row has 2 cells; the header has 3\r\n");
    EXPECT_EQ(SerializeRecord(doc.Record), before);
}

TEST(Importer, AWholeDocumentReplacesTheDocumentAndTakesNoGroup)
{
    const Document other = test::RandomDocument(5, 1);
    const std::string json = WriteDocumentJson(other, Latin1CodePage());
    // A whole document cannot go into one group or be appended; both are refused at LoadText with
    // NotForDocument.
    Importer intoGroup(Options(std::nullopt, ImportMode::Replace, 0));
    EXPECT_FALSE(intoGroup.LoadText(json));
    EXPECT_EQ(intoGroup.Report().Outcome, ImportOutcome::NotForDocument);
    Importer appended(Options(ExchangeFormat::Json, ImportMode::Append));
    EXPECT_FALSE(appended.LoadText(json));
    EXPECT_EQ(appended.Report().Outcome, ImportOutcome::NotForDocument);

    Document doc = Base();
    Importer whole({});
    // With default options the whole record is replaced, band text included.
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
    // The reason is the system's text for a missing file.
    EXPECT_EQ(missing.Report().Reason, "No such file or directory");

    const std::string bigFile = dir.File("big.csv");
    test::WriteBytes(bigFile, "");
    // Extending the empty file gives it one byte more than MaxImportBytes without writing the
    // bytes.
    std::filesystem::resize_file(bigFile, MaxImportBytes + 1);
    Importer big({});
    EXPECT_FALSE(big.LoadFile(bigFile));
    EXPECT_EQ(big.Report().Outcome, ImportOutcome::Unreadable);
    EXPECT_EQ(big.Report().Reason, "longer than 16777216 bytes");
    Importer bigText({});
    // LoadText keeps the same cap and gives the same reason.
    EXPECT_FALSE(bigText.LoadText(std::string(MaxImportBytes + 1, ' ')));
    EXPECT_EQ(bigText.Report().Reason, "longer than 16777216 bytes");

    test::WriteBytes(dir.File("list.csv"), OwnList);
    Importer fits({});
    // A small file within the cap loads.
    EXPECT_TRUE(fits.LoadFile(dir.File("list.csv")));
}

}  // namespace
}  // namespace mv
