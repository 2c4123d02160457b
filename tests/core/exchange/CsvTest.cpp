/*
 * Tests the CSV reader and writer and the two channel exchange formats built on them. ReadChirpCsv
 * and ReadOwnCsv each turn text into a ChannelImport of accepted channels, skipped rows, errors
 * and notes. The tests compare these as formatted text, then write the channels into a Document
 * with ApplyChannelImport. Export and re-import round trips check that the document, or its
 * serialized record, comes back unchanged, including under a comma decimal locale.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "RandomDocument.h"
#include "core/exchange/ChirpCsv.h"
#include "core/exchange/Csv.h"
#include "core/exchange/DocumentDiff.h"
#include "core/exchange/FieldText.h"
#include "core/exchange/OwnCsv.h"
#include "support/CommaLocale.h"

namespace mv {
namespace {

std::string Fixture(const char* name)
{
    // Opening in binary keeps the fixture's CR and LF bytes exactly as stored.
    std::ifstream in(std::string(MV_TEST_DATA_DIR) + "/exchange/" + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Texts(const Document& doc, const ChannelRecord& r)
{
    std::string s;
    // Joins each column's grid text with "|" in ChannelColumns order, so a whole channel compares
    // as one string: number, RX, TX, decode, encode, Scan, six switches, and two numeric fields.
    for (const auto& c : ChannelColumns()) s += (s.empty() ? "" : "|") + FormatChannelField(doc, r, c.Id);
    return s;
}

std::vector<std::string> Problems(const std::vector<ImportProblem>& list)
{
    std::vector<std::string> out;
    for (const auto& p : list) out.push_back(FormatProblem(p));
    return out;
}

TEST(Csv, ReadsQuotingAndLineBreaksAsRfc4180)
{
    // The literal is split after the BOM bytes because 'a' is a hex digit: without the split, \xBF
    // would swallow it into the escape.
    const CsvTable t = ReadCsv("\xEF\xBB\xBF" "a,\"b,\"\"c\"\"\",\r\n\"x\ny\",z\n\n last ,\n");
    ASSERT_TRUE(t.Problems.empty());
    ASSERT_EQ(t.Rows.size(), 3u);
    EXPECT_EQ(t.Rows[0].Cells[1].Text, "b,\"c\"");
    EXPECT_EQ(t.Rows[0].Cells[2].Text, "");
    EXPECT_EQ(t.Rows[1].Cells[0].Text, "x\ny");
    EXPECT_EQ(t.Rows[2].Line, 5);
    EXPECT_EQ(t.Rows[2].Cells[0].Text, " last ");
    // Only cells that hold a comma, a quote, a leading space or a line break are quoted. Quotes
    // are doubled, and each row ends with CRLF.
    EXPECT_EQ(WriteCsvRow({"a", "b,c", "say \"hi\"", " pad", "two\nlines"}),
              "a,\"b,c\",\"say \"\"hi\"\"\",\" pad\",\"two\nlines\"\r\n");
}

TEST(ChirpCsv, ReadsEveryToneModeAndDuplex)
{
    const Document doc = test::NewDocument();
    ChannelImport in = ReadChirpCsv(doc, Fixture("chirp_every_mode.csv"));
    EXPECT_TRUE(in.Errors.empty()) << ::testing::PrintToString(Problems(in.Errors));
    // Channel|RX|TX|Decode|Encode|Scan|switches of a new channel|fines
    const std::string rest = "|Disable|Enable|Disable|Disable|Disable|Disable|0|0";
    const std::vector<std::string> expected = {
        "1|28.015000|28.015000|Off|Off|Add" + rest,        "2|29.620000|29.520000|Off|100.0|Add" + rest,
        "3|29.520000|29.620000|67.0|67.0|Del" + rest,      "4|28.100000|29.600000|D754N|D754N|Add" + rest,
        "6|28.300000|28.300000|D031N|71.9|Add" + rest,
        "7|28.400000|28.400000|79.7|D047N|Add" + rest,     "8|28.500000|28.500000|D065N|D051N|Add" + rest,
        "9|28.600000|28.600000|Off|94.8|Add" + rest,       "10|28.700000|28.700000|Off|D114N|Add" + rest,
        "11|28.800000|28.800000|123.0|Off|Add" + rest,     "12|28.900000|28.900000|D732N|Off|Add" + rest,
    };
    std::vector<std::string> got;
    for (const auto& c : in.Channels) got.push_back(Texts(doc, c.Record));
    EXPECT_EQ(got, expected);
    // Receive only and reverse squelch would behave the opposite way in this radio.
    const std::vector<std::string> skipped = {
        "line 6, column 4 (Duplex): transmit is off (Duplex off); this radio has no receive-only channel",
        "line 14, column 6 (Tone): reverse squelch (TSQL-R) opens when the tone is absent; this radio has none",
        "line 15, column 6 (Tone): reverse squelch (DTCS-R) opens when the tone is absent; this radio has none",
        "line 16, column 10 (DtcsPolarity): inverted DCS (RN): this radio has normal polarity only",
        "line 17, column 7 (rToneFreq): tone \"69.3\" is not in this radio's CTCSS list",
        "line 18, column 9 (DtcsCode): DCS code \"D017N\" is not in this radio's DCS list",
        "line 19, column 3 (Frequency): Frequency is out of range. (28.000000 - 29.700000 MHz) \"27.555000\"",
        "line 20, column 1 (Location): channel 61 is past channel 60",
    };
    EXPECT_EQ(Problems(in.Skipped), skipped);
    // Notes do not stop the import. A lowest Location of 0 shifts every channel up by one, and
    // dropped columns are counted by the rows that had a value in them.
    EXPECT_EQ(in.Notes, (std::vector<std::string>{
                            "The lowest Location is 0: channels are numbered from 1 (Location + 1).",
                            "Name, Mode and Comment are not held by this radio: 10 rows had them."}));
}

// The older layout (no RxDtcsCode, CrossMode or Power) as that program reads
// it, digits below 10 Hz, columns this radio lacks and a Name in another code page.
TEST(ChirpCsv, ReadsTheOlderLayoutAndSaysWhatItChanged)
{
    const Document doc = test::NewDocument();
    ChannelImport in = ReadChirpCsv(doc, Fixture("chirp_older_layout.csv"));
    ASSERT_TRUE(in.Errors.empty()) << ::testing::PrintToString(Problems(in.Errors));
    const std::string rest = "|Disable|Enable|Disable|Disable|Disable|Disable|0|0";
    std::vector<std::string> got;
    for (const auto& c : in.Channels) got.push_back(Texts(doc, c.Record));
    EXPECT_EQ(got, (std::vector<std::string>{
                       "1|28.100000|28.100000|250.3|71.9|Add" + rest,  // Cross without CrossMode: Tone->Tone
                       "2|28.200010|28.100010|Off|100.0|Add" + rest,   // to the nearest 10 Hz
                       "3|28.300000|28.300000|D047N|D047N|Del" + rest,
                       "7|28.700000|28.700000|Off|Off|Add" + rest,
                   }));
    EXPECT_EQ(Problems(in.Skipped),
              (std::vector<std::string>{
                  "line 5, column 4 (Duplex): transmit is off (Duplex off); this radio has no receive-only channel",
                  "line 6, column 6 (Tone): reverse squelch (TSQL-R) opens when the tone is absent; this radio has none",
                  "line 7, column 6 (Tone): reverse squelch (DTCS-R) opens when the tone is absent; this radio has none",
              }));
    EXPECT_EQ(in.Notes, (std::vector<std::string>{
                            "line 3: rounded to the nearest 10 Hz: 28.200009 -> 28.200010, 28.100009 -> 28.100010",
                            "line 4: rounded to the nearest 10 Hz: 28.300004 -> 28.300000",
                            "Name, Mode, TStep and Comment are not held by this radio: 4 rows had them."}));

    // With CrossMode but no RxDtcsCode the received code is the row's DtcsCode.
    in = ReadChirpCsv(doc, "Location,Frequency,Tone,DtcsCode,DtcsPolarity,CrossMode\r\n1,28.1,Cross,047,NN,DTCS->DTCS\r\n");
    ASSERT_EQ(in.Channels.size(), 1u) << ::testing::PrintToString(Problems(in.Errors));
    EXPECT_EQ(FormatChannelField(doc, in.Channels[0].Record, ChannelColumn::Decode), "D047N");
    // What the export writes in the dropped columns is no loss: no notice.
    in = ReadChirpCsv(doc, "Location,Name,Frequency,Mode,TStep,Power,Comment\r\n1,,28.1,FM,5.0,50W,\r\n");
    EXPECT_TRUE(in.Notes.empty()) << ::testing::PrintToString(in.Notes);
    in = ReadChirpCsv(doc, "Location,Frequency,Power\r\n1,28.1,5W\r\n2,28.2,50W\r\n");
    EXPECT_EQ(in.Notes, std::vector<std::string>{"Power is not held by this radio: 1 row had it."});
}

// Text in another code page is refused only where it is read; positions are line and column (cell).
TEST(ChirpCsv, OnlyTheColumnsReadMustBeUtf8)
{
    const Document doc = test::NewDocument();
    const std::string head = "Location,Name,Frequency,Comment\r\n";
    ChannelImport in = ReadChirpCsv(doc, head + "1,Z\xFCrich,28.1,\xB0\xB1\r\n");
    EXPECT_TRUE(in.Errors.empty()) << ::testing::PrintToString(Problems(in.Errors));
    EXPECT_EQ(in.Channels.size(), 1u);
    in = ReadChirpCsv(doc, head + "1,Z\xFCrich,28.1,\r\n2,,28.\xB2,\r\n");
    EXPECT_EQ(Problems(in.Errors), std::vector<std::string>{"line 3, column 3 (Frequency): the file is not UTF-8 text"});
}

TEST(ChirpCsv, EdgesOfTheRules)
{
    const Document doc = test::NewDocument();
    // Locations up to the last channel; one past it is refused.
    ChannelImport in = ReadChirpCsv(doc, "Location,Frequency\r\n1,28.1\r\n60,28.6\r\n61,28.7\r\n");
    ASSERT_EQ(in.Channels.size(), 2u);
    EXPECT_EQ(in.Channels[1].Record.ChNo, 60);
    EXPECT_EQ(Problems(in.Skipped), std::vector<std::string>{"line 4, column 1 (Location): channel 61 is past channel 60"});
    // Numbered from 0, the largest Location there is: skipped like 61, no overflow on the shift.
    in = ReadChirpCsv(doc, "Location,Frequency\r\n0,28.5\r\n2147483647,28.6\r\n");
    ASSERT_EQ(in.Channels.size(), 1u);
    EXPECT_EQ(in.Channels[0].Record.ChNo, 1);
    EXPECT_EQ(Problems(in.Skipped),
              std::vector<std::string>{"line 3, column 1 (Location): channel 2147483648 is past channel 60"});

    // The polarity letters are the TX code's, then the RX code's: with a tone
    // received only the first one counts.
    const std::string head = "Location,Frequency,Tone,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode\r\n";
    in = ReadChirpCsv(doc, head + "1,28.1,Cross,88.5,023,NR,023,DTCS->Tone\r\n");
    EXPECT_TRUE(in.Skipped.empty()) << ::testing::PrintToString(Problems(in.Skipped));
    ASSERT_EQ(in.Channels.size(), 1u);
    EXPECT_EQ(FormatChannelField(doc, in.Channels[0].Record, ChannelColumn::Encode), "D023N");
    // "RN" marks the TX code as inverted, and the radio has normal polarity only, so the row is
    // skipped.
    EXPECT_EQ(ReadChirpCsv(doc, head + "1,28.1,Cross,88.5,023,RN,023,DTCS->Tone\r\n").Skipped.size(), 1u);
}

TEST(ChirpCsv, ExportStatesEveryChannelInThePlainestModeAndReadsBack)
{
    Document doc = test::NewDocument();
    ChannelImport in = ReadChirpCsv(doc, Fixture("chirp_every_mode.csv"));
    ApplyChannelImport(doc, in, {0});
    // The export writes every column for every channel. Unused tone fields get fixed values (88.5,
    // 023, NN), and Mode, TStep and Power are also constant.
    const std::string csv = WriteChirpCsv(doc, 0);
    std::istringstream lines(csv);
    std::string header, first, second, third;
    std::getline(lines, header);
    std::getline(lines, first);
    std::getline(lines, second);
    std::getline(lines, third);
    // getline splits at LF only, so each line keeps the CR from its CRLF ending.
    EXPECT_EQ(header, "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
                      "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment\r");
    EXPECT_EQ(first, "1,,28.015000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,50W,\r");
    EXPECT_EQ(second, "2,,29.620000,-,0.100000,Tone,100.0,88.5,023,NN,023,Tone->Tone,FM,5.00,,50W,\r");
    EXPECT_EQ(third, "3,,29.520000,+,0.100000,TSQL,88.5,67.0,023,NN,023,Tone->Tone,FM,5.00,S,50W,\r");
    // Decoding DCS while encoding CTCSS can only be said with Cross and Tone->DTCS.
    EXPECT_NE(csv.find("\r\n6,,28.300000,,0.000000,Cross,71.9,88.5,023,NN,031,Tone->DTCS,"), std::string::npos);

    Document back = doc;
    // Reading the export back must give no errors, no skips and no notes, and applying it must
    // leave nothing for DiffDocuments to report.
    ChannelImport again = ReadChirpCsv(back, csv);
    ASSERT_TRUE(again.Errors.empty() && again.Skipped.empty() && again.Notes.empty());
    ApplyChannelImport(back, again, {0});
    EXPECT_TRUE(DiffDocuments(doc, back).empty());
}

TEST(OwnCsv, ReadsTheFixtureWithItsGroups)
{
    const Document doc = test::NewDocument();
    const ChannelImport in = ReadOwnCsv(doc, Fixture("own_channels.csv"));
    ASSERT_TRUE(in.Errors.empty()) << ::testing::PrintToString(Problems(in.Errors));
    ASSERT_EQ(in.Channels.size(), 3u);
    EXPECT_EQ(in.Channels[1].Group, 0);
    // Group letters are read as indexes (A is 0, C is 2), and the last two fields keep values such
    // as -5 and 7.
    EXPECT_EQ(Texts(doc, in.Channels[1].Record),
              "3|29.620000|29.520000|88.5|D023N|Del|Enable|Disable|Enable|Enable|Enable|Enable|-5|7");
    EXPECT_EQ(in.Channels[2].Group, 2);
    EXPECT_EQ(Texts(doc, in.Channels[2].Record),
              "60|28.500000|28.500000|D754N|250.3|Add|Disable|Enable|Disable|Disable|Disable|Disable|0|0");
}

TEST(OwnCsv, MalformedInputNamesLineAndColumn)
{
    const std::string head = "Group,Channel,RX Frequency,TX Frequency,Decode\r\n";
    struct Case {
        std::string text;
        std::string problem;
    };
    const Case cases[] = {
        {"Group,Chan,RX Frequency\r\n", "line 1, column 2 (Chan): unknown column"},
        {"Channel,RX Frequency\r\nA,1\r\n", "line 1: the header needs a Group column"},
        {head + "A,1,28.5x,,Off\r\n", "line 2, column 3 (RX Frequency): \"28.5x\" is not a number"},
        {head + "A,1,28.5,,Of\r\n", "line 2, column 5 (Decode): \"Of\" is not a tone (Off, 88.5, D023N)"},
        {head + "G,1,28.5,,Off\r\n", "line 2, column 1 (Group): \"G\" is not a group A..F"},
        {head + "A,1,28.5,,Off\r\nA,1,28.6,,Off\r\n",
         "line 3, column 2 (Channel): channel 1 of group A is already given on line 2"},
        {head + "A,1,28.5\r\n", "line 2: the row has 3 cells; the header has 5"},
        {head + "A,1,\"28.5,,Off\r\n", "line 2, column 3: the quoted cell is not closed"},
        {head + "A,1,28.5,,\"Off\"x\r\n", "line 2, column 5: text after the closing quote of a cell"},
        {head + "A,1,28.5,,O\xE4\r\n", "line 2, column 5 (Decode): the file is not UTF-8 text"},
        {"", "line 1: the file is empty; it needs a header row"},
    };
    const Document doc = test::NewDocument();
    for (const auto& c : cases) {
        const ChannelImport in = ReadOwnCsv(doc, c.text);
        ASSERT_FALSE(in.Errors.empty()) << c.text;
        // Only the first error is compared. Columns count from 1 and carry the header name when
        // the column is known. Quoting and UTF-8 errors point at line and cell.
        EXPECT_EQ(FormatProblem(in.Errors.front()), c.problem) << c.text;
    }
}

TEST(OwnCsv, TxTakesRxWithoutATxColumn)
{
    const Document doc = test::NewDocument();
    const ChannelImport in = ReadOwnCsv(doc, "Group,Channel,RX Frequency\r\nA,1,29.5\r\n");
    ASSERT_EQ(in.Channels.size(), 1u);
    EXPECT_EQ(FormatChannelField(doc, in.Channels[0].Record, ChannelColumn::TxFreq), "29.500000");
}

TEST(OwnCsv, RowsTheRadioCannotHoldAreSkippedAndTheRestImported)
{
    Document doc = test::NewDocument();
    ChannelImport in = ReadOwnCsv(doc, "Group,Channel,RX Frequency,Decode\r\nB,61,28.5,Off\r\nB,2,28.5,69.3\r\n"
                                       "B,3,30.1,Off\r\nB,4,28.5,Off\r\n");
    EXPECT_TRUE(in.Errors.empty());
    // Each bad row is skipped with its reason, and the remaining rows still import.
    EXPECT_EQ(Problems(in.Skipped),
              (std::vector<std::string>{"line 2, column 2 (Channel): channel 61 is outside 1..60",
                                        "line 3, column 4 (Decode): tone \"69.3\" is not in this radio's CTCSS list",
                                        "line 4, column 3 (RX Frequency): Frequency is out of range. (28.000000 - 29.700000 MHz) \"30.1\""}));
    ApplyChannelImport(doc, in, {});
    ASSERT_EQ(doc.Record.ChannelCount[1], 1);
    // The only row left, channel 4, becomes group B's single record.
    EXPECT_EQ(doc.Record.Record(1, 1).ChNo, 4);
}

TEST(OwnCsv, AppendNumbersOnAfterTheHighestChannel)
{
    Document doc = test::NewDocument();
    doc.Record.ChannelCount[3] = 0;
    AddChannelRec(doc, 58, 3, "28.1");
    AddChannelRec(doc, 2, 3, "28.2");
    ChannelImport in = ReadOwnCsv(doc, "Group,Channel,RX Frequency\r\nA,1,28.3\r\nA,7,28.4\r\nA,9,28.5\r\n");
    // Append ignores the rows' own numbers and continues after the highest channel in the target
    // group, 58. The rows are written into group D even though they name group A.
    ApplyChannelImport(doc, in, {3, ImportMode::Append});
    ASSERT_EQ(doc.Record.ChannelCount[3], 4);
    EXPECT_EQ(doc.Record.Record(3, 3).ChNo, 59);
    EXPECT_EQ(doc.Record.Record(3, 4).ChNo, 60);
    // Only channels 59 and 60 fit, so applying the import adds the third row to Skipped.
    EXPECT_EQ(Problems(in.Skipped), std::vector<std::string>{"line 4: no room after channel 60 of group D"});
}

TEST(OwnCsv, ExportThenImportGivesTheDataFileBackByteForByte)
{
    // Forty seeded documents are used, with the second argument alternating between 0 and 1.
    for (unsigned seed = 1; seed <= 40; ++seed) {
        const Document doc = test::RandomDocument(seed, static_cast<int>(seed % 2));
        const std::string csv = WriteOwnCsv(doc);
        Document back = doc;
        // Scramble what an import must rewrite.
        for (int g = 0; g < GroupCount; ++g)
            for (int p = 1; p <= back.Record.ChannelCount[g]; ++p) back.Record.Record(g, p) = ChannelRecord{};
        ChannelImport in = ReadOwnCsv(back, csv);
        ASSERT_TRUE(in.Errors.empty() && in.Skipped.empty()) << seed;
        ApplyChannelImport(back, in, {});
        ASSERT_EQ(SerializeRecord(back.Record), SerializeRecord(doc.Record)) << "seed " << seed;
        // Exporting again must also give the same text.
        EXPECT_EQ(WriteOwnCsv(back), csv);
    }
}

TEST(OwnCsv, ACommaLocaleChangesNoNumber)
{
    const Document doc = test::RandomDocument(7);
    // The reference output is written under the classic locale, before the switch to a comma
    // locale.
    const std::string classic = WriteOwnCsv(doc) + WriteChirpCsv(doc, 0);
    const std::string why = test::UseCommaLocale();
    if (!why.empty()) GTEST_SKIP() << "comma locale unavailable: " << why;
    const std::string csv = WriteOwnCsv(doc);
    const std::string chirp = WriteChirpCsv(doc, 0);
    ChannelImport in = ReadOwnCsv(doc, csv);
    ChannelImport chirpIn = ReadChirpCsv(doc, chirp);
    // The classic locale is restored before the checks, so later code runs with it whatever the
    // checks find.
    test::UseClassicLocale();
    EXPECT_EQ(csv + chirp, classic);
    EXPECT_TRUE(in.Errors.empty() && in.Skipped.empty());
    EXPECT_TRUE(chirpIn.Errors.empty() && chirpIn.Skipped.empty());
}

}  // namespace
}  // namespace mv
