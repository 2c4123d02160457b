#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "cli/Command.h"
#include "core/exchange/RandomDocument.h"
#include "core/radio/Codec.h"
#include "core/radio/CodePage.h"
#include "support/TempDir.h"

namespace mv {
namespace {

struct Result {
    int code;
    std::string out;
    std::string err;
};

class ExchangeCliTest : public ::testing::Test {
protected:
    ExchangeCliTest()
    {
        std::filesystem::create_directories(dir.Path() / "V700" / "Init");
        test::WriteBytes(dir.File("Version.ini"), "[Version]\nFirmVersionCount=1\n[Firm]\nFirm0=V700V700\n");
        env.Paths = InstallPathsFor(dir.File("V700"), true, "/unused");
        env.LanguageIndex = 1;
        env.Today = "20240229";
    }

    Result Run(const std::vector<std::string>& args, const std::string& input = {})
    {
        std::istringstream in(input);
        std::ostringstream out, err;
        const int code = cli::RunCli(args, env, in, out, err);
        return {code, out.str(), err.str()};
    }

    std::string Save(const std::string& name, const Document& doc)
    {
        const RecordBytes raw = SerializeRecord(doc.Record);
        test::WriteBytes(dir.File(name), std::string(raw.begin(), raw.end()));
        return dir.File(name);
    }

    test::TempDir dir;
    cli::Environment env;
};

TEST_F(ExchangeCliTest, ExportThenImportGivesTheSameDataFile)
{
    for (unsigned seed = 1; seed <= 6; ++seed) {
        const std::string dat = Save("a.dat", test::RandomDocument(seed, static_cast<int>(seed % 2)));
        const std::string bytes = test::ReadBytes(dat);
        for (const char* format : {"csv", "json"}) {
            const Result exported = Run({"export", dat, "--format", format});
            ASSERT_EQ(exported.code, 0) << exported.err;
            test::WriteBytes(dir.File("list"), exported.out);
            const Result imported = Run({"import", dir.File("list"), "--into", dat, "-o", dir.File("b.dat")});
            ASSERT_EQ(imported.code, 0) << imported.err;
            EXPECT_TRUE(test::ReadBytes(dir.File("b.dat")) == bytes) << format << " " << seed;
        }
        // The whole document needs no base.
        ASSERT_EQ(Run({"export", dat, "--format", "json", "-o", dir.File("a.json")}).code, 0);
        ASSERT_EQ(Run({"import", dir.File("a.json"), "-o", dir.File("c.dat")}).code, 0);
        EXPECT_TRUE(test::ReadBytes(dir.File("c.dat")) == bytes) << seed;
    }
}

TEST_F(ExchangeCliTest, MalformedInputWritesNothing)
{
    const std::string dat = Save("a.dat", test::NewDocument());
    test::WriteBytes(dir.File("out.dat"), "old");
    const std::string head = "Group,Channel,RX Frequency\r\n";
    const std::pair<std::string, std::string> cases[] = {
        {"Group,Chanel,RX Frequency\r\nA,1,28.1\r\n", "line 1, column 2 (Chanel): unknown column"},
        {head + "A,1,28.1\r\nA,x,28.2\r\nA,3,28.3,9\r\n", "line 3, column 2 (Channel): channel \"x\" is not a whole number"},
        {head + "A,1,28.1\r\nA,1,28.2\r\n", "line 3, column 2 (Channel): channel 1 of group A is already given on line 2"},
        {head + "A,1,\"28.1\r\n", "line 2, column 5: the quoted cell is not closed"},
        {head + "A,1,28.1\xFF\r\n", "line 2, column 9: the file is not UTF-8 text"},
    };
    for (const auto& [text, problem] : cases) {
        test::WriteBytes(dir.File("in.csv"), text);
        const Result r = Run({"import", dir.File("in.csv"), "--format", "csv", "--into", dat, "-o", dir.File("out.dat")});
        EXPECT_EQ(r.code, 1) << text;
        EXPECT_NE(r.err.find(dir.File("in.csv") + ": " + problem), std::string::npos) << r.err;
        EXPECT_EQ(test::ReadBytes(dir.File("out.dat")), "old");
    }
    // Every problem is listed, not just the first.
    test::WriteBytes(dir.File("in.csv"), head + "A,x,28.1\r\nB,2,y\r\n");
    const Result r = Run({"import", dir.File("in.csv"), "-o", dir.File("out.dat")});
    EXPECT_NE(r.err.find("line 2, column 2"), std::string::npos);
    EXPECT_NE(r.err.find("line 3, column 3"), std::string::npos);
}

TEST_F(ExchangeCliTest, RowsTheRadioCannotHoldAreListedAndTheRestImported)
{
    test::WriteBytes(dir.File("list.csv"), "Location,Frequency,Duplex,Offset,Tone,rToneFreq\r\n"
                                           "0,28.3,,0,Tone,69.3\r\n1,28.4,-,0.1,Tone,88.5\r\n70,28.5,,0,,88.5\r\n");
    const Result r = Run({"import", dir.File("list.csv"), "--group", "c", "-o", dir.File("out.dat")});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.err.find("line 2, column 6 (rToneFreq): skipped: tone \"69.3\""), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("line 4, column 1 (Location): skipped: channel 71 is past channel 60"), std::string::npos);
    EXPECT_NE(r.err.find("numbered from 1 (Location + 1)"), std::string::npos);
    const Result shown = Run({"export", dir.File("out.dat"), "--group", "C"});
    EXPECT_EQ(shown.out, "Group,Channel,RX Frequency,TX Frequency,Decode,Encode,Scan,Busy,Echo,Hi-Cut,+10kHz,NB/ANL,"
                         "Roger Beep,RX Fine,TX Fine\r\n"
                         "C,2,28.400000,28.300000,Off,88.5,Add,Disable,Enable,Disable,Disable,Disable,Disable,0,0\r\n");
}

TEST_F(ExchangeCliTest, DiffExitsLikeDiff)
{
    Document a = test::RandomDocument(3);
    const std::string fileA = Save("a.dat", a);
    Document b = a;
    b.Record.Record(1, 1).Scan = static_cast<std::int16_t>(1 - b.Record.Record(1, 1).Scan);
    const std::string fileB = Save("b.dat", b);

    EXPECT_EQ(Run({"diff", fileA, fileA}).code, 0);
    const Result d = Run({"diff", fileA, fileB});
    EXPECT_EQ(d.code, 1);
    EXPECT_EQ(d.out, "B " + std::to_string(b.Record.Record(1, 1).ChNo) + " Scan: " +
                         (a.Record.Record(1, 1).Scan ? "Add -> Del" : "Del -> Add") + "\n");
    const Result j = Run({"diff", fileA, fileB, "--json"});
    EXPECT_EQ(j.code, 1);
    EXPECT_NE(j.out.find("{\"Kind\": \"channel\", \"Group\": \"B\""), std::string::npos) << j.out;
    EXPECT_EQ(Run({"diff", fileA, dir.File("missing.dat")}).code, 2);
    EXPECT_EQ(Run({"diff", fileA}).code, 2);

    // A radio image made from the file holds the same data (in the image's own resolution).
    RadioImage image{};
    FillImage(image);
    EncodeDocument(a, image, Latin1CodePage());
    test::WriteBytes(dir.File("a.bin"), std::string(image.begin(), image.end()));
    const Result withImage = Run({"diff", fileA, dir.File("a.bin")});
    EXPECT_EQ(withImage.code, 0) << withImage.out;
    FillImage(image);
    EncodeDocument(b, image, Latin1CodePage());
    test::WriteBytes(dir.File("b.bin"), std::string(image.begin(), image.end()));
    EXPECT_EQ(Run({"diff", dir.File("a.bin"), dir.File("b.bin")}).out, d.out);
}

TEST_F(ExchangeCliTest, UsageMistakes)
{
    const std::string dat = Save("a.dat", test::NewDocument());
    EXPECT_EQ(Run({"export", dat, "--format", "xml"}).code, 2);
    EXPECT_EQ(Run({"export", dat, "--group", "G"}).code, 2);
    EXPECT_EQ(Run({"export", dat, "--format", "json", "--group", "A"}).code, 2);
    EXPECT_EQ(Run({"import", dat}).code, 2);
    test::WriteBytes(dir.File("x.txt"), "hello\n");
    EXPECT_EQ(Run({"import", dir.File("x.txt"), "-o", dir.File("o.dat")}).code, 1);
    EXPECT_FALSE(std::filesystem::exists(dir.File("o.dat")));
    // Standard input.
    const Result r = Run({"import", "-", "-o", dir.File("o.dat")}, "Group,Channel,RX Frequency\nF,9,29.1\n");
    EXPECT_EQ(r.code, 0) << r.err;
}

}  // namespace
}  // namespace mv
