/*
 * Drives the command-line tool through CliFixture::Run for export, import and diff, and checks
 * exit codes, the exact text on standard output and error, and the bytes of the files written.
 * Each test writes data files with Save, runs commands on them in the fixture's temporary
 * directory, and compares the results byte for byte. Round trips through csv, json and the CHIRP
 * layout must give back the original file. Malformed or out-of-range input exits 1 and leaves any
 * existing output as it was, and usage mistakes exit 2. diff keeps the diff convention: 0 when the
 * files are the same, 1 when they differ, 2 on trouble.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "cli/Command.h"
#include "core/exchange/RandomDocument.h"
#include "core/radio/Codec.h"
#include "core/radio/CodePage.h"
#include "support/CliFixture.h"

namespace mv {
namespace {

// Adds Save to the shared fixture so each test can start from data files on disk.
class ExchangeCliTest : public test::CliFixture {
protected:
    // Writes only the serialized record of doc, not the whole Document, to name in the temporary
    // directory and returns its path. Saving again under the same name overwrites the file, which
    // the seed loops rely on.
    std::string Save(const std::string& name, const Document& doc)
    {
        const RecordBytes raw = SerializeRecord(doc.Record);
        test::WriteBytes(dir.File(name), std::string(raw.begin(), raw.end()));
        return dir.File(name);
    }

};

TEST_F(ExchangeCliTest, ExportThenImportGivesTheSameDataFile)
{
    // Six random documents; the second argument to RandomDocument alternates 1, 0, 1, 0, … (seed %
    // 2), so both of those values are covered.
    for (unsigned seed = 1; seed <= 6; ++seed) {
        const std::string dat = Save("a.dat", test::RandomDocument(seed, static_cast<int>(seed % 2)));
        // The original bytes, which every re-imported file must equal.
        const std::string bytes = test::ReadBytes(dat);
        for (const char* format : {"csv", "json"}) {
            // With no -o the list comes back on standard output, so it is saved to a file to
            // import it.
            const test::CliResult exported = Run({"export", dat, "--format", format});
            ASSERT_EQ(exported.Code, 0) << exported.Err;
            test::WriteBytes(dir.File("list"), exported.Out);
            // --into dat is the base the list is applied to. The result goes to b.dat, so dat
            // stays unchanged for the next format.
            const test::CliResult imported = Run({"import", dir.File("list"), "--into", dat, "-o", dir.File("b.dat")});
            ASSERT_EQ(imported.Code, 0) << imported.Err;
            // Compared with == inside EXPECT_TRUE, so a failure reports only the format and seed
            // instead of printing both byte strings.
            EXPECT_TRUE(test::ReadBytes(dir.File("b.dat")) == bytes) << format << " " << seed;
        }
        // The whole document needs no base.
        ASSERT_EQ(Run({"export", dat, "--format", "json", "-o", dir.File("a.json")}).Code, 0);
        // No --into here: the json alone must rebuild every byte, as the check below shows.
        ASSERT_EQ(Run({"import", dir.File("a.json"), "-o", dir.File("c.dat")}).Code, 0);
        EXPECT_TRUE(test::ReadBytes(dir.File("c.dat")) == bytes) << seed;
    }
}

// Each malformed csv must exit 1, name the input path, line, column and (where known) the column's
// name, and leave out.dat holding "old".
TEST_F(ExchangeCliTest, MalformedInputWritesNothing)
{
    const std::string dat = Save("a.dat", test::NewDocument());
    // An existing output, so the test can show that a failed import does not replace it.
    test::WriteBytes(dir.File("out.dat"), "old");
    const std::string head = "Group,Channel,RX Frequency\r\n";
    const std::pair<std::string, std::string> cases[] = {
        {"Group,Chanel,RX Frequency\r\nA,1,28.1\r\n", "line 1, column 2 (Chanel): unknown column"},
        {head + "A,1,28.1\r\nA,x,28.2\r\nA,3,28.3,9\r\n", "line 3, column 2 (Channel): channel \"x\" is not a whole number"},
        {head + "A,1,28.1\r\nA,1,28.2\r\n", "line 3, column 2 (Channel): channel 1 of group A is already given on line 2"},
        {head + "A,1,\"28.1\r\n", "line 2, column 3: the quoted cell is not closed"},
        {head + "A,1,28.1\xFF\r\n", "line 2, column 3 (RX Frequency): the file is not UTF-8 text"},
    };
    for (const auto& [text, problem] : cases) {
        test::WriteBytes(dir.File("in.csv"), text);
        const test::CliResult r = Run({"import", dir.File("in.csv"), "--format", "csv", "--into", dat, "-o", dir.File("out.dat")});
        EXPECT_EQ(r.Code, 1) << text;
        // find needs only this substring somewhere in Err, so other messages may surround it.
        EXPECT_NE(r.Err.find(dir.File("in.csv") + ": " + problem), std::string::npos) << r.Err;
        // The output still holds the earlier contents after every case.
        EXPECT_EQ(test::ReadBytes(dir.File("out.dat")), "old");
    }
    // Every problem is listed, not just the first.
    test::WriteBytes(dir.File("in.csv"), head + "A,x,28.1\r\nB,2,y\r\n");
    const test::CliResult r = Run({"import", dir.File("in.csv"), "-o", dir.File("out.dat")});
    EXPECT_NE(r.Err.find("line 2, column 2"), std::string::npos);
    EXPECT_NE(r.Err.find("line 3, column 3"), std::string::npos);
}

// A document the data file's reader would refuse is never written.
TEST_F(ExchangeCliTest, JsonPastTheDataFileLimitsWritesNothing)
{
    // Valid json whose SelectedGroup is outside 0..5. Column 60 is the position of the 9 in this
    // one-line text: the opening brace is column 1 and the value follows "SelectedGroup": and a
    // space.
    test::WriteBytes(dir.File("x.json"), "{\"Format\": \"mv8273 document\", \"Members\": {\"SelectedGroup\": 9}}\n");
    const test::CliResult r = Run({"import", dir.File("x.json"), "-o", dir.File("out.dat")});
    EXPECT_EQ(r.Code, 1);
    EXPECT_NE(r.Err.find("line 1, column 60 (SelectedGroup): SelectedGroup is 9; a data file allows 0..5"), std::string::npos)
        << r.Err;
    // The value is refused before writing, so the output file is never created.
    EXPECT_FALSE(std::filesystem::exists(dir.File("out.dat")));
}

// A csv with CHIRP-style columns, where Location starts at 0. The first row's tone 69.3 is
// refused. Location 70 becomes channel 71, past 60. Only Location 1 is imported, as channel 2.
TEST_F(ExchangeCliTest, RowsTheRadioCannotHoldAreListedAndTheRestImported)
{
    test::WriteBytes(dir.File("list.csv"), "Location,Frequency,Duplex,Offset,Tone,rToneFreq\r\n"
                                           "0,28.3,,0,Tone,69.3\r\n1,28.4,-,0.1,Tone,88.5\r\n70,28.5,,0,,88.5\r\n");
    // The group is given as lowercase "c", and the export below finds it as C.
    const test::CliResult r = Run({"import", dir.File("list.csv"), "--group", "c", "-o", dir.File("out.dat")});
    // Skipped rows are reported on standard error, but the import still succeeds with exit 0.
    ASSERT_EQ(r.Code, 0) << r.Err;
    EXPECT_NE(r.Err.find("line 2, column 6 (rToneFreq): skipped: tone \"69.3\""), std::string::npos) << r.Err;
    EXPECT_NE(r.Err.find("line 4, column 1 (Location): skipped: channel 71 is past channel 60"), std::string::npos);
    EXPECT_NE(r.Err.find("numbered from 1 (Location + 1)"), std::string::npos);
    const test::CliResult shown = Run({"export", dir.File("out.dat"), "--group", "C"});
    // The imported row: RX 28.4 with Duplex "-" and Offset 0.1 gives TX 28.3. Tone with rToneFreq
    // 88.5 becomes Encode 88.5 with Decode Off. The columns the csv lacks are shown with the
    // values seen here.
    EXPECT_EQ(shown.Out, "Group,Channel,RX Frequency,TX Frequency,Decode,Encode,Scan,Busy,Echo,Hi-Cut,+10kHz,NB/ANL,"
                         "Roger Beep,RX Fine,TX Fine\r\n"
                         "C,2,28.400000,28.300000,Off,88.5,Add,Disable,Enable,Disable,Disable,Disable,Disable,0,0\r\n");
}

// The summary names what happened to which group; --strict refuses any skipped row.
TEST_F(ExchangeCliTest, TheSummaryNamesTheGroupsAndStrictRefusesSkippedRows)
{
    const std::string dat = Save("a.dat", test::NewDocument());
    // Rows for groups B and D. The last one, D 3 at 31.5, is out of range, so each run counts 2
    // channels and 1 skipped row.
    test::WriteBytes(dir.File("list.csv"), "Group,Channel,RX Frequency\r\nB,1,28.1\r\nD,2,28.2\r\nD,3,31.5\r\n");
    // Each option set and the summary it must print. Without options the named groups are
    // replaced. --group F sends every row into group F.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{}, "(2 channels, groups B, D replaced; 1 row skipped)"},
        {{"--append"}, "(2 channels, appended to groups B, D; 1 row skipped)"},
        {{"--merge"}, "(2 channels, merged into groups B, D; 1 row skipped)"},
        {{"--group", "F"}, "(2 channels, group F replaced; 1 row skipped)"},
    };
    for (const auto& [options, summary] : cases) {
        cli::Args args{"import", dir.File("list.csv"), "--into", dat, "-o", dir.File("out.dat")};
        // The options go after the fixed words, so each case runs the same base command.
        args.insert(args.end(), options.begin(), options.end());
        const test::CliResult r = Run(args);
        ASSERT_EQ(r.Code, 0) << r.Err;
        // Standard output is one line: input, arrow, output, then the summary.
        EXPECT_EQ(r.Out, "import: " + dir.File("list.csv") + " -> " + dir.File("out.dat") + " " + summary + "\n");
    }
    // Removed so the --strict run can show that it creates no output.
    std::filesystem::remove(dir.File("out.dat"));
    // Same list without --into; --strict turns the one skipped row into a failure.
    const test::CliResult strict = Run({"import", dir.File("list.csv"), "--strict", "-o", dir.File("out.dat")});
    EXPECT_EQ(strict.Code, 1);
    EXPECT_NE(strict.Err.find("line 4, column 3 (RX Frequency): skipped: Frequency is out of range."), std::string::npos)
        << strict.Err;
    EXPECT_NE(strict.Err.find("mv8273-cli import: --strict: 1 row skipped; nothing written"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.File("out.dat")));
    // --append and --merge together are a usage mistake, exit 2.
    EXPECT_EQ(Run({"import", dir.File("list.csv"), "--append", "--merge", "-o", dir.File("out.dat")}).Code, 2);
}

// A group exported to the CHIRP layout, saved again as that program saves it
// (LF line ends, more columns) and merged back into the
// original gives the same data file: the settings the layout lacks stay.
TEST_F(ExchangeCliTest, ChirpExportMergedBackGivesTheSameDataFile)
{
    for (unsigned seed = 1; seed <= 6; ++seed) {
        const std::string dat = Save("a.dat", test::RandomDocument(seed, static_cast<int>(seed % 2)));
        for (const char* group : {"A", "E"}) {
            // With no -o the CHIRP export arrives on standard output as text.
            const test::CliResult exported = Run({"export", dat, "--format", "chirp", "--group", group});
            ASSERT_EQ(exported.Code, 0) << exported.Err;
            std::string resaved;
            std::istringstream lines(exported.Out);
            bool header = true;
            for (std::string line; std::getline(lines, line);) {
                // getline splits on LF only, so a trailing CR is stripped and the file is
                // rewritten with LF ends.
                if (!line.empty() && line.back() == '\r') line.pop_back();
                // The header gains four more column names, and each data row gains four empty
                // cells to match.
                resaved += line + (header ? ",URCALL,RPT1CALL,RPT2CALL,DVCODE\n" : ",,,,\n");
                header = false;
            }
            test::WriteBytes(dir.File("list.csv"), resaved);
            // --merge keeps the base's settings that the CHIRP columns do not carry, so b.dat must
            // equal dat.
            const test::CliResult merged = Run({"import", dir.File("list.csv"), "--merge", "--group", group, "--into",
                                                dat, "-o", dir.File("b.dat")});
            ASSERT_EQ(merged.Code, 0) << merged.Err;
            EXPECT_TRUE(test::ReadBytes(dir.File("b.dat")) == test::ReadBytes(dat)) << group << " " << seed;
            // Replacing the group instead resets what the layout lacks.
            ASSERT_EQ(Run({"import", dir.File("list.csv"), "--group", group, "--into", dat, "-o", dir.File("c.dat")}).Code, 0);
            // For every seed and both groups the replaced result must differ from dat.
            EXPECT_FALSE(test::ReadBytes(dir.File("c.dat")) == test::ReadBytes(dat)) << group << " " << seed;
        }
    }
}

TEST_F(ExchangeCliTest, DiffExitsLikeDiff)
{
    // Random document for seed 3; b is a copy that differs from it in a single field.
    Document a = test::RandomDocument(3);
    const std::string fileA = Save("a.dat", a);
    Document b = a;
    // Flips Scan of the first record of group index 1 between 0 and 1. diff reports that record as
    // group B.
    b.Record.Record(1, 1).Scan = static_cast<std::int16_t>(1 - b.Record.Record(1, 1).Scan);
    const std::string fileB = Save("b.dat", b);

    // A file compared with itself exits 0.
    EXPECT_EQ(Run({"diff", fileA, fileA}).Code, 0);
    const test::CliResult d = Run({"diff", fileA, fileB});
    EXPECT_EQ(d.Code, 1);
    // One line per difference: group letter, channel number, field name, old -> new. A nonzero
    // Scan in a is shown as Add.
    EXPECT_EQ(d.Out, "B " + std::to_string(b.Record.Record(1, 1).ChNo) + " Scan: " +
                         (a.Record.Record(1, 1).Scan ? "Add -> Del" : "Del -> Add") + "\n");
    const test::CliResult j = Run({"diff", fileA, fileB, "--json"});
    EXPECT_EQ(j.Code, 1);
    EXPECT_NE(j.Out.find("{\"Kind\": \"channel\", \"Group\": \"B\""), std::string::npos) << j.Out;
    // An unreadable operand and a missing operand both exit 2, which is diff's trouble code, not
    // 1.
    EXPECT_EQ(Run({"diff", fileA, dir.File("missing.dat")}).Code, 2);
    EXPECT_EQ(Run({"diff", fileA}).Code, 2);

    // A radio image made from the file holds the same data (in the image's own resolution).
    RadioImage image{};
    // FillImage is called before each encoding, so both images go through the same steps.
    FillImage(image);
    EncodeDocument(a, image, Latin1CodePage());
    test::WriteBytes(dir.File("a.bin"), std::string(image.begin(), image.end()));
    // A data file and an image encoded from it compare as equal, exit 0.
    const test::CliResult withImage = Run({"diff", fileA, dir.File("a.bin")});
    EXPECT_EQ(withImage.Code, 0) << withImage.Out;
    FillImage(image);
    EncodeDocument(b, image, Latin1CodePage());
    test::WriteBytes(dir.File("b.bin"), std::string(image.begin(), image.end()));
    // Two images must produce the same difference text as their two data files.
    EXPECT_EQ(Run({"diff", dir.File("a.bin"), dir.File("b.bin")}).Out, d.Out);
}

TEST_F(ExchangeCliTest, UsageMistakes)
{
    const std::string dat = Save("a.dat", test::NewDocument());
    // Unknown format, a group letter past F, and --group with json (which exports whole documents)
    // are usage mistakes, exit 2.
    EXPECT_EQ(Run({"export", dat, "--format", "xml"}).Code, 2);
    EXPECT_EQ(Run({"export", dat, "--group", "G"}).Code, 2);
    EXPECT_EQ(Run({"export", dat, "--format", "json", "--group", "A"}).Code, 2);
    // import without -o is a usage mistake, exit 2.
    EXPECT_EQ(Run({"import", dat}).Code, 2);
    test::WriteBytes(dir.File("x.txt"), "hello\n");
    // Text that is neither csv nor json is bad input, exit 1, not a usage mistake, and nothing is
    // written.
    EXPECT_EQ(Run({"import", dir.File("x.txt"), "-o", dir.File("o.dat")}).Code, 1);
    EXPECT_FALSE(std::filesystem::exists(dir.File("o.dat")));
    // Standard input.
    const test::CliResult r = Run({"import", "-", "-o", dir.File("o.dat")}, "Group,Channel,RX Frequency\nF,9,29.1\n");
    EXPECT_EQ(r.Code, 0) << r.Err;
}

}  // namespace
}  // namespace mv
