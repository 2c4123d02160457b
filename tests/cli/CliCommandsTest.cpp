/*
 * Tests the new, show and help commands through CliFixture's Run, which hands back the exit code,
 * standard output and standard error, along with direct calls to WriteRecordJson, JsonBytes and
 * FrequencyDisplay. NewFile runs "new" into the fixture's temporary directory and reads the bytes
 * back. Defaults builds, in process, the document "new" is expected to write, so tests can compare
 * whole files byte for byte. The fixture's env.LanguageIndex selects the language of the messages,
 * and tests that change it expect the other language's text. Most tests build a data file first
 * and then inspect what "show" prints for it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "cli/Command.h"
#include "cli/RecordJson.h"
#include "cli/RecordListing.h"
#include "core/channels/ToneList.h"
#include "core/document/DocumentOps.h"
#include "core/features/MessageLine.h"
#include "core/features/OptFeatureTable.h"
#include "support/CliFixture.h"

namespace mv {
namespace {

// The text with every run of spaces and line breaks made one space, as help wraps it.
std::string OneLine(const std::string& text)
{
    std::string out;
    for (char c : text) {
        const bool space = c == ' ' || c == '\n';
        // A space or line break that follows a space already in out is dropped, so "a \n b"
        // becomes "a b"; leading whitespace still gives one space, because out is empty then.
        if (space && !out.empty() && out.back() == ' ') continue;
        out.push_back(space ? ' ' : c);
    }
    return out;
}

// Adds to CliFixture two ways of making data files: through the command and in process.
class CliTest : public test::CliFixture {
protected:
    // EXPECT rather than ASSERT: a failed "new" is reported with its stderr, and the caller still
    // gets whatever bytes the file holds, possibly none.
    std::string NewFile(const std::string& name, const std::vector<std::string>& extra = {})
    {
        std::vector<std::string> args = {"new", "-o", dir.File(name)};
        args.insert(args.end(), extra.begin(), extra.end());
        const test::CliResult r = Run(args);
        EXPECT_EQ(r.Code, 0) << r.Err;
        return test::ReadBytes(dir.File(name));
    }

    // The same reset "new" performs, with a fixed programming string that the JSON test later
    // finds as ProgDate, so the files are comparable byte for byte.
    static Document Defaults(int band)
    {
        Document doc;
        doc.BandText = BandTextFromIndex(band);
        ResetDocument(doc, {}, "20240229");
        return doc;
    }

};

TEST_F(CliTest, NewWritesTheDefaults)
{
    for (int band : {0, 1}) {
        const std::string bytes =
            NewFile("a.dat", band == 1 ? std::vector<std::string>{"--band", "1"} : std::vector<std::string>{});
        // Every data file is exactly 18863 bytes, the size the file-error messages below quote.
        ASSERT_EQ(bytes.size(), 18863u);
        EXPECT_EQ(bytes.substr(0, 4), "V700");
        const RecordBytes expected = SerializeRecord(Defaults(band).SavedSnapshot);
        // "new" must write the saved snapshot of the reset document, not merely something with the
        // right size and tag.
        EXPECT_EQ(bytes, std::string(expected.begin(), expected.end())) << band;
    }
    // Band 0 is the default, so "--band=0" and no band at all give the same file.
    EXPECT_EQ(NewFile("b.dat", {"--band=0"}), NewFile("c.dat"));
}

TEST_F(CliTest, NewIncludesTheInstallationsTemplate)
{
    Document tpl = Defaults(1);
    // The change goes into Record, but only SavedSnapshot is serialized, so TakeSnapshot has to
    // come between them; the 55 makes the template differ from the defaults.
    tpl.Record.OptFeatures[40] = 55;
    TakeSnapshot(tpl);
    const RecordBytes raw = SerializeRecord(tpl.SavedSnapshot);
    // A template under the temporary directory whose name carries band 1; "new --band 1" must copy
    // it whole.
    test::WriteBytes(dir.File("V700/Init/1_LN-7373_New.dat"), std::string(raw.begin(), raw.end()));
    EXPECT_EQ(NewFile("t.dat", {"--band", "1"}), std::string(raw.begin(), raw.end()));
    EXPECT_NE(NewFile("u.dat"), std::string(raw.begin(), raw.end()));  // band 0 has no template here
}

TEST_F(CliTest, NewArgumentErrors)
{
    // Each is a usage mistake: no -o, -o without a value, band 2, an extra argument, an unknown
    // option, -o twice and an empty file name; each exits 2 with a message and nothing on stdout.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"new"}, {"new", "-o"}, {"new", "--band", "2", "-o", "x.dat"}, {"new", "-o", "x.dat", "extra"},
             {"new", "--bogus", "-o", "x.dat"}, {"new", "-o", "x.dat", "-o", "y.dat"}, {"new", "-o", ""}}) {
        const test::CliResult r = Run(args);
        EXPECT_EQ(r.Code, 2) << args.size();
        EXPECT_FALSE(r.Err.empty());
        EXPECT_TRUE(r.Out.empty());
    }
    EXPECT_FALSE(std::filesystem::exists(dir.File("x.dat")));
}

TEST_F(CliTest, NewIntoAMissingFolderFails)
{
    const test::CliResult r = Run({"new", "-o", dir.File("nowhere/x.dat")});
    EXPECT_EQ(r.Code, 1);
    // The first line is the language's "file error." text; the second is the path with the
    // system's reason.
    EXPECT_EQ(r.Err, "file error.\n" + dir.File("nowhere/x.dat") + ": No such file or directory\n");
}

TEST_F(CliTest, ShowJsonPrintsTheRecord)
{
    NewFile("a.dat");
    const test::CliResult r = Run({"show", dir.File("a.dat"), "--json"});
    ASSERT_EQ(r.Code, 0) << r.Err;
    EXPECT_TRUE(r.Err.empty());
    const std::string& j = r.Out;
    // The top-level keys in the order they must be printed; each must be found after the previous
    // one.
    const char* keys[] = {"FileVersion",  "SelectedGroup",     "ChannelCount", "ChannelTable",    "ModelInfo",
                          "OptFeatures",  "KeyAssign",         "ScanInfo",     "DtmfSettings",    "FleetSyncSettings",
                          "DtmfMemoryCount", "DtmfMemory",     "TestFreqCount", "TestFreq",       "EmbeddedMessage",
                          "FleetSyncListCount", "FleetSyncList"};
    std::size_t last = 0;
    for (const char* key : keys) {
        // The newline and two-space indent restrict the match to top-level keys, so a nested field
        // of the same name cannot satisfy it.
        const std::size_t at = j.find(std::string("\n  \"") + key + "\": ");
        ASSERT_NE(at, std::string::npos) << key;
        EXPECT_GT(at, last) << key;
        last = at;
    }
    EXPECT_NE(j.find("\"FileVersion\": \"V700\""), std::string::npos);
    EXPECT_NE(j.find("\"RadioModel\": \"8273\\u0000 \""), std::string::npos);
    EXPECT_NE(j.find("\"ProgDate\": \"20240229\""), std::string::npos);
    // The first message line is 32 bytes, a NUL and 31 spaces, printed as one JSON string.
    EXPECT_NE(j.find("\"EmbeddedMessage\": [\"\\u0000" + std::string(31, ' ') + "\", "), std::string::npos);
    // A whole channel is one line with its fields in this order, and frequencies as strings.
    EXPECT_NE(j.find("{\"ChNo\": 1, \"Used\": 1, \"RxFreq\": \"28145000\", \"TxFreq\": \"28145000\", \"Scan\": 1, "
                     "\"Busy\": 0, \"Echo\": 1, \"HiCut\": 0, \"Plus10kHz\": 0, \"NbAnl\": 0, \"RogerBeep\": 0, "
                     "\"RxFine\": 0, \"TxFine\": 0, \"DecType\": 0, \"EncType\": 0, \"DecCtcss\": 0, "
                     "\"DecDcs\": 0, \"EncCtcss\": 0, \"EncDcs\": 0}"),
              std::string::npos);
    EXPECT_EQ(j.back(), '\n');
}

TEST_F(CliTest, ShowJsonChannelsFollowTheCounts)
{
    DataFileRecord r = Defaults(0).SavedSnapshot;
    // Group B is emptied and group C gets three channels whose numbers fall as the positions rise.
    r.ChannelCount[1] = 0;
    r.ChannelCount[2] = 3;
    for (int p = 1; p <= 3; ++p) r.Record(2, p).ChNo = static_cast<std::int16_t>(10 - p);
    std::ostringstream out;
    cli::WriteRecordJson(r, out);
    const std::string j = out.str();
    // Groups not touched keep the default count of one each.
    EXPECT_NE(j.find("\"ChannelCount\": [1, 0, 3, 1, 1, 1]"), std::string::npos);
    // An empty group is still printed, as "[]", so the arrays stay aligned with ChannelCount.
    EXPECT_NE(j.find("    [],\n    [\n      {\"ChNo\": 9,"), std::string::npos) << j.substr(0, 2000);
    // Channels come out in position order, not sorted by ChNo: 9, 8, then 7.
    EXPECT_LT(j.find("{\"ChNo\": 9,"), j.find("{\"ChNo\": 8,"));
    EXPECT_LT(j.find("{\"ChNo\": 8,"), j.find("{\"ChNo\": 7,"));
}

TEST(RecordJson, TextEscapes)
{
    EXPECT_EQ(cli::JsonBytes(std::string("a\0\"\\\x01\x7f\x80\xe9\xff", 9)),
              "\"a\\u0000\\\"\\\\\\u0001\\u007f\\u0080\\u00e9\\u00ff\"");
}

// Every line of text fits width columns (the listing is ASCII).
void ExpectLinesWithin(const std::string& text, std::size_t width)
{
    std::istringstream lines(text);
    // getline strips the newline; counting bytes as columns holds only because the listing is
    // ASCII.
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), width) << line;
}

TEST_F(CliTest, ShowListing)
{
    NewFile("a.dat");
    const test::CliResult r = Run({"show", dir.File("a.dat")});
    ASSERT_EQ(r.Code, 0) << r.Err;
    // rfind at position 0 is a starts-with check: the header must be the first line.
    EXPECT_EQ(r.Out.rfind("8273[28.000000 - 29.700000 MHz][File Name:a.dat]\n", 0), 0u) << r.Out;
    for (const char* group : {"Group A", "Group B", "Group C", "Group D", "Group E", "Group F"})
        EXPECT_NE(r.Out.find(group), std::string::npos) << group;
    EXPECT_NE(r.Out.find("    1  28.015000  28.015000"), std::string::npos) << r.Out;
    EXPECT_NE(r.Out.find("    1  28.025000  28.025000"), std::string::npos) << r.Out;
    // Readable: the model, features by name as export writes them, list texts in the rows.
    for (const char* text : {"\nModel 8273 (type 248), band 28.000000 - 29.700000 MHz\n",
                             "\nProgrammed 20240229, firmware V6.00, area code C\n",
                             "\n  Time Out Timer(TOT)[s]: 60\n", "\n  Scan Mode: Squelch Scan\n",
                             "\n  A Emergency Channel: 1\n", "\n  MicType: EL\n",
                             "\n   Ch  RX MHz     TX MHz     Decode Encode Scan Settings\n",
                             "\n    1  28.015000  28.015000  Off    Off    Add  Echo\n"})
        EXPECT_NE(r.Out.find(text), std::string::npos) << text << "\n" << r.Out;
    // Field names of the raw record must not leak into the readable listing, and with both model
    // copies equal there is no "Second copy" line.
    for (const char* raw : {"OptFeatures", "DecCtcss", "RadioModel2", "Second copy"})
        EXPECT_EQ(r.Out.find(raw), std::string::npos) << raw;
    ExpectLinesWithin(r.Out, 80);
}

TEST_F(CliTest, ShowListingOfAChannelWithEverySetting)
{
    // One channel in group C of band 1 with every flag on, a transmit frequency of all F's, fine
    // offsets of both signs and an unknown encode tone kind.
    Document doc = Defaults(1);
    ChannelRecord& c = doc.Record.Record(2, 1);
    c.ChNo = 60;
    c.RxFreq.Assign("29578010");
    c.TxFreq.Assign("FFFFFFFF");
    for (std::int16_t* s : {&c.Busy, &c.Echo, &c.HiCut, &c.Plus10kHz, &c.NbAnl, &c.RogerBeep}) *s = 1;
    c.Scan = 0;
    c.RxFine = 10;
    c.TxFine = -20;
    const ToneTriple dec = ToneTripleFromPosition(9);  // 91.5
    c.DecType = dec.Kind; c.DecCtcss = dec.Ctcss; c.DecDcs = dec.Dcs;
    c.EncType = 3;  // damaged: no such tone kind
    // An out-of-range stored value is listed with a list name and "(stored 9)" so the raw value
    // stays visible.
    doc.Record.OptFeatures[opt::ScanMode] = 9;  // outside its list
    // With BandIndex2 differing from the first copy, the listing adds a "Second copy" line showing
    // that copy's model and band.
    doc.Record.ModelInfo.BandIndex2 = 0;
    StoreMessageLine(doc.Record.EmbeddedMessage[0], std::string(32, 'M'));
    TakeSnapshot(doc);
    const RecordBytes raw = SerializeRecord(doc.SavedSnapshot);
    test::WriteBytes(dir.File("c.dat"), std::string(raw.begin(), raw.end()));

    const test::CliResult r = Run({"show", dir.File("c.dat")});
    ASSERT_EQ(r.Code, 0) << r.Err;
    // A long settings list wraps inside 80 columns, continuation lines starting 48 spaces in,
    // under the Settings column; the damaged encode kind is shown as "?".
    EXPECT_NE(r.Out.find("\nGroup C: 1 channel\n   Ch  RX MHz     TX MHz     Decode Encode Scan Settings\n"
                         "   60  29.578010  FFFFFFFF   91.5   ?      Del  Busy, Echo, Hi-Cut, +10kHz,\n" +
                         std::string(48, ' ') + "NB/ANL, Roger Beep, RX Fine 10,\n" + std::string(48, ' ') +
                         "TX Fine -20\n"),
              std::string::npos)
        << r.Out;
    EXPECT_NE(r.Out.find("\n  Scan Mode: Squelch Scan (stored 9)\n"), std::string::npos) << r.Out;
    EXPECT_NE(r.Out.find("\nSecond copy: model 8273, band 28.000000 - 29.700000 MHz\n"), std::string::npos) << r.Out;
    // A message line that fills all 32 bytes is shown whole, in quotes.
    EXPECT_NE(r.Out.find("\nLocal information line 1: \"" + std::string(32, 'M') + "\"\n"), std::string::npos);
    ExpectLinesWithin(r.Out, 80);
}

TEST(RecordListing, FrequencyDisplay)
{
    EXPECT_EQ(cli::FrequencyDisplay("28015000"), "28.015000");
    // Eight digit characters are read as Hz and printed in MHz with six decimals.
    EXPECT_EQ(cli::FrequencyDisplay("24715000"), "24.715000");
    // The leading zeros of the MHz part go, but one zero stays before the point.
    EXPECT_EQ(cli::FrequencyDisplay("00000000"), "0.000000");
    EXPECT_EQ(cli::FrequencyDisplay("1505\0   "), "0.001505");
    // All spaces give an empty field, not "0.000000".
    EXPECT_EQ(cli::FrequencyDisplay("        "), "");
    // Text that already holds a point is passed through with its padding trimmed.
    EXPECT_EQ(cli::FrequencyDisplay("28.0150 "), "28.0150");
}

TEST_F(CliTest, ShowRefusesWhatFileOpenRefuses)
{
    const std::string good = NewFile("a.dat");
    struct Case {
        const char* name;
        std::string bytes;
        std::string message;
    };
    // Too short, too long, an unknown tag, bytes that are no file at all, and the older V600 tag;
    // the tag is judged before the size, since the 300-byte file gets the version message.
    const Case cases[] = {
        {"short.dat", good.substr(0, 10000), "file error.\n" + dir.File("short.dat") + ": 18863 bytes expected, 10000 found\n"},
        {"long.dat", good + "!", "file error.\n" + dir.File("long.dat") + ": 18863 bytes expected, 18864 found\n"},
        {"v70a.dat", "V70A" + good.substr(4), "Unknown version Of DataFile!\n"},
        {"garbage.dat", std::string(300, '\x01'), "Unknown version Of DataFile!\n"},
        {"v600.dat", "V600" + good.substr(4),
         "incompatible version. It may cause unknown error.To start the corresponding software version, or not?\n"
         "DataFile version is V6.00\nprogramming software is V7.00\n(answered No: not an interactive run)\n"},
    };
    for (const auto& c : cases) {
        test::WriteBytes(dir.File(c.name), c.bytes);
        // The listing and the JSON form refuse the same files with the same message, exit 1 and
        // nothing on stdout.
        for (const bool json : {false, true}) {
            std::vector<std::string> args = {"show", dir.File(c.name)};
            if (json) args.push_back("--json");
            const test::CliResult r = Run(args);
            EXPECT_EQ(r.Code, 1) << c.name;
            EXPECT_EQ(r.Err, c.message) << c.name;
            EXPECT_TRUE(r.Out.empty()) << c.name;
        }
    }
    const test::CliResult missing = Run({"show", dir.File("missing.dat")});
    EXPECT_EQ(missing.Code, 1);
    EXPECT_EQ(missing.Err, "file error.\n" + dir.File("missing.dat") + ": No such file or directory\n");
}

TEST_F(CliTest, ACutDataFileIsAFileErrorWhereverItIsOpened)
{
    test::WriteBytes(dir.File("cut.dat"), NewFile("a.dat").substr(0, 10000));
    // CRLF line ends, as import reads its CSV input.
    test::WriteBytes(dir.File("in.csv"), "Group,Channel,RX Frequency\r\nA,1,28.1\r\n");
    const std::vector<std::vector<std::string>> calls = {
        {"show", dir.File("cut.dat")},
        {"export", dir.File("cut.dat")},
        {"import", dir.File("in.csv"), "--into", dir.File("cut.dat"), "-o", dir.File("out.dat")},
    };
    // Language 1 and language 2 each give their own version of the size message.
    const std::pair<int, std::string> languages[] = {
        {1, "file error.\n" + dir.File("cut.dat") + ": 18863 bytes expected, 10000 found\n"},
        {2, "文件错误。\n" + dir.File("cut.dat") + ": 应为 18863 字节，实际为 10000 字节\n"},
    };
    for (const auto& [language, message] : languages) {
        env.LanguageIndex = language;
        for (const auto& args : calls) {
            SCOPED_TRACE(args.front());
            const test::CliResult r = Run(args);
            EXPECT_EQ(r.Code, 1);
            // Only the start is compared; commands may add lines after the shared message.
            EXPECT_EQ(r.Err.rfind(message, 0), 0u) << r.Err;
            EXPECT_TRUE(r.Out.empty());
        }
    }
    // The import was refused before any output was written.
    EXPECT_FALSE(std::filesystem::exists(dir.File("out.dat")));
}

TEST_F(CliTest, ShowInChinese)
{
    env.LanguageIndex = 2;
    // Four bytes with an unknown tag: the version message wins over the size one, here in the
    // Chinese text of language 2.
    test::WriteBytes(dir.File("x.dat"), "V70A");
    const test::CliResult r = Run({"show", dir.File("x.dat")});
    EXPECT_EQ(r.Err, "未能识别的数据版本!\n");
}

TEST_F(CliTest, HelpVersionAndUnknownCommands)
{
    const test::CliResult version = Run({"--version"});
    EXPECT_EQ(version.Code, 0);
    EXPECT_EQ(version.Out, "mv8273-cli 7.0.1\n");

    const test::CliResult help = Run({"--help"});
    EXPECT_EQ(help.Code, 0);
    for (const auto& entry : cli::CommandTable()) {
        // Every command is named at the start of an indented line of the overview.
        EXPECT_NE(help.Out.find("\n  " + entry.Declaration.Name + " "), std::string::npos) << entry.Declaration.Name;
        // Summaries are matched after OneLine, because the overview may wrap a summary over
        // several lines.
        EXPECT_NE(OneLine(help.Out).find(entry.Declaration.Summary), std::string::npos) << entry.Declaration.Name;
    }

    const test::CliResult showHelp = Run({"show", "--help"});
    EXPECT_EQ(showHelp.Code, 0);
    EXPECT_NE(showHelp.Out.find("\\u00XX"), std::string::npos);
    EXPECT_NE(showHelp.Out.find("Latin-1"), std::string::npos);
    EXPECT_EQ(Run({"help", "new"}).Out.rfind("Usage: mv8273-cli new", 0), 0u);

    // Every command's help comes from its declaration.
    const test::CliResult decodeHelp = Run({"decode", "--help"});
    EXPECT_EQ(decodeHelp.Code, 0);
    EXPECT_EQ(decodeHelp.Out.rfind("Usage: mv8273-cli decode IMAGE.bin", 0), 0u) << decodeHelp.Out;

    // No command, an unknown command, no data file and two data files are all usage errors, exit
    // 2.
    EXPECT_EQ(Run({}).Code, 2);
    EXPECT_EQ(Run({"frobnicate"}).Code, 2);
    EXPECT_EQ(Run({"show"}).Code, 2);
    EXPECT_EQ(Run({"show", "a.dat", "b.dat"}).Code, 2);
}

}  // namespace
}  // namespace mv
