/*
 * Checks the document's JSON form. WriteDocumentJson followed by ReadDocumentJson must give the
 * same data file bytes, even for raw values no readable text can express. The written JSON uses
 * readable texts for tones, features and message lines, and those texts override the raw members
 * when the file is edited by hand. Read problems name the line, the column and the member. Counts
 * and indexes outside their tables are refused. Last, every fuzz seed the importer accepts as JSON
 * must save as a data file that opens again without a message. Every read starts from a default
 * DataFileRecord, with one Latin-1 code page shared by writer and reader.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "RandomDocument.h"
#include "core/app/VersionList.h"
#include "core/exchange/DocumentJson.h"
#include "core/exchange/Importer.h"
#include "core/features/OptFeatureTable.h"
#include "core/radio/CodePage.h"
#include "support/FakePrompt.h"
#include "support/TempDir.h"

namespace mv {
namespace {

// One code page for writing and reading, so texts convert the same way in both directions.
const Latin1CodePage Latin1;

// Writes the document, reads it back onto a default DataFileRecord, and requires no errors and
// identical serialized bytes. Because gtest streams the message only when the assertion fails,
// Errors.front() is reached only when there is an error. An ASSERT here returns from this helper
// only.
void ExpectRoundTrip(const Document& doc, const std::string& what)
{
    const std::string json = WriteDocumentJson(doc, Latin1);
    const DocumentJsonRead back = ReadDocumentJson(json, DataFileRecord{}, Latin1);
    ASSERT_TRUE(back.Errors.empty()) << what << ": " << FormatProblem(back.Errors.front());
    EXPECT_EQ(SerializeRecord(back.Record), SerializeRecord(doc.Record)) << what << "\n" << json;
}

TEST(DocumentJson, AnyDataFileComesBackByteForByte)
{
    // Twenty random documents, alternating band 0 and band 1.
    for (unsigned seed = 1; seed <= 20; ++seed) ExpectRoundTrip(test::RandomDocument(seed, static_cast<int>(seed % 2)), "seed");

    // What the texts cannot say: raw members beside them.
    Document doc = test::RandomDocument(99);
    ChannelRecord& c = doc.Record.Record(0, 1);
    c.DecCtcss = 5;                      // unused position of an off tone
    c.RxFreq.Assign("2801500");          // another stored form of a frequency
    doc.Record.Record(1, 1).Busy = 7;    // outside its list
    doc.Record.OptFeatures[opt::ScanMode] = 9;
    // A negative feature value must survive too.
    doc.Record.OptFeatures[opt::CommonOption] = -2;
    doc.Record.EmbeddedMessage[0].Assign("no terminator\x01\xE9");
    doc.Record.ChannelTable[2][59].ChNo = 12;  // a stale record past the count
    doc.Record.ChannelTable[2][58].TxFine = 7;  // and fine offsets, one negative, past it
    doc.Record.ChannelTable[2][58].RxFine = -3;
    // A DTMF code holding non-text bytes.
    doc.Record.DtmfSettings.StunCode.Assign("\xFF\x00 9");
    ExpectRoundTrip(doc, "damaged");
}

TEST(DocumentJson, ReadableTextsAndEditsByHand)
{
    Document doc = test::NewDocument();
    doc.Record.ChannelCount = {1, 1, 1, 1, 1, 1};
    ChannelRecord& c = doc.Record.Record(0, 1);
    c.DecType = 1; c.DecCtcss = 7; c.DecDcs = 3;  // 88.5, with a stray DCS position
    doc.Record.OptFeatures[opt::ScanMode] = 1;
    StoreMessageLine(doc.Record.EmbeddedMessage[0], "CQ CQ");
    std::string json = WriteDocumentJson(doc, Latin1);
    // The decode tone is written as its text 88.5, while the stray DCS position 3 still appears as
    // the raw member DecDcs.
    EXPECT_NE(json.find("\"Decode\": \"88.5\""), std::string::npos);
    EXPECT_NE(json.find("\"DecDcs\": 3"), std::string::npos);
    EXPECT_NE(json.find("\"Scan Mode\": \"Time Scan\""), std::string::npos);
    EXPECT_NE(json.find("\"MessageLines\": [\"CQ CQ\""), std::string::npos);
    // This document's JSON has no FeatureRaw member.
    EXPECT_EQ(json.find("FeatureRaw"), std::string::npos);

    // Edits replace what the raw members said.
    const auto edit = [&](const std::string& from, const std::string& to) {
        const auto at = json.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        json.replace(at, from.size(), to);
    };
    // D023N is a DCS tone, so DecType becomes 2 and DecDcs becomes 0, replacing the raw 3 written
    // above.
    edit("\"Decode\": \"88.5\"", "\"Decode\": \"D023N\"");
    edit("\"Scan Mode\": \"Time Scan\"", "\"Scan Mode\": \"Squelch Scan\"");
    edit("\"CQ CQ\"", "\"73\"");
    const DocumentJsonRead back = ReadDocumentJson(json, DataFileRecord{}, Latin1);
    ASSERT_TRUE(back.Errors.empty()) << FormatProblem(back.Errors.front());
    EXPECT_EQ(back.Record.Record(0, 1).DecType, 2);
    EXPECT_EQ(back.Record.Record(0, 1).DecDcs, 0);
    EXPECT_EQ(back.Record.OptFeatures[opt::ScanMode], 0);
    EXPECT_EQ(ShowMessageLine(back.Record.EmbeddedMessage[0]), "73");
}

TEST(DocumentJson, ProblemsNameLineAndColumn)
{
    const std::string head = "{\"Format\": \"mv8273 document\",\n";
    const std::pair<std::string, std::string> cases[] = {
        {"{\"Format\": \"x\"}", "line 1, column 1: not a document in this program's JSON form (\"Format\": \"mv8273 document\")"},
        {head + "\"Groups\": {\"A\": [{\"Channel\": 1, \"RX Frequency\": \"abc\"}]}}",
         "line 2, column 49 (RX Frequency): \"abc\" is not a number"},
        {head + "\"Features\": {\"Scan Mode\": \"Fast\"}}",
         "line 2, column 27 (Scan Mode): Scan Mode: \"Fast\" is not an item of the list"},
        {head + "\"Members\": {\"SelectedGroup\": 70000}}",
         "line 2, column 30 (SelectedGroup): expected a whole number that fits the member"},
        {head + "\"Groups\": [}", "line 2, column 12: not a JSON value"},
        {head + "\"Colour\": 1}", "line 2, column 11 (Colour): unknown member"},
    };
    for (const auto& [text, problem] : cases) {
        const DocumentJsonRead r = ReadDocumentJson(text, DataFileRecord{}, Latin1);
        ASSERT_FALSE(r.Errors.empty()) << text;
        EXPECT_EQ(FormatProblem(r.Errors.front()), problem) << text;
    }
}

// A channel object of a group given by its raw members alone.
std::string RawOnlyChannel(int chNo)
{
    std::string raw = "{\"Raw\": {\"ChNo\": " + std::to_string(chNo) +
                      ", \"Used\": 1, \"RxFreq\": \"28.50000\", \"TxFreq\": \"28.50000\"";
    for (const char* m : {"Scan", "Busy", "Echo", "HiCut", "Plus10kHz", "NbAnl", "RogerBeep", "RxFine", "TxFine",
                          "DecType", "EncType", "DecCtcss", "DecDcs", "EncCtcss", "EncDcs"})
        raw += std::string(", \"") + m + "\": 0";
    return raw + "}}";
}

// What the data file's reader refuses, the import refuses too, naming the
// member and its range where the value stands.
TEST(DocumentJson, CountsAndIndexesOutsideTheirTablesAreRefused)
{
    const std::string head = "{\"Format\": \"mv8273 document\",\n";
    const std::pair<std::string, std::string> cases[] = {
        {head + "\"Members\": {\"SelectedGroup\": 9}}",
         "line 2, column 30 (SelectedGroup): SelectedGroup is 9; a data file allows 0..5"},
        {head + "\"Members\": {\"DtmfMemoryCount\": 100}}",
         "line 2, column 32 (DtmfMemoryCount): DtmfMemoryCount is 100; a data file allows 0..8"},
        {head + "\"Groups\": {\"A\": [\n" + RawOnlyChannel(0) + "]}}",
         "line 3, column 1 (ChNo): ChNo of record 1 of group A is 0; a data file allows 1..60"},
        {head + "\"Groups\": {\"A\": [\n" + RawOnlyChannel(1) + ",\n" + RawOnlyChannel(61) + "]}}",
         "line 4, column 1 (ChNo): ChNo of record 2 of group A is 61; a data file allows 1..60"},
    };
    for (const auto& [text, problem] : cases) {
        const DocumentJsonRead r = ReadDocumentJson(text, DataFileRecord{}, Latin1);
        // Exactly one error per case, so the range check does not add a second, vaguer problem.
        ASSERT_EQ(r.Errors.size(), 1u) << text;
        EXPECT_EQ(FormatProblem(r.Errors.front()), problem) << text;
    }
}

// Whatever the import accepts, saved as the command line saves it, opens again:
// every seed of the fuzz harnesses, whatever layout it has.
TEST(DocumentJson, WhatTheImportAcceptsOpensAsADataFile)
{
    test::TempDir dir;
    VersionManager versions;
    // A version list with one firmware entry, which OpenDataFile is given below.
    versions.LoadVersionListText("[Version]\nFirmVersionCount=1\n[Firm]\nFirm0=V700V700\n");
    int accepted = 0;
    // Every subdirectory of the fuzz folder is a harness, and every file in it is a seed.
    for (const auto& harness : std::filesystem::directory_iterator(std::string(MV_TEST_DATA_DIR) + "/../fuzz"))
        for (const auto& seed : std::filesystem::directory_iterator(harness.path())) {
            Document doc = test::NewDocument();
            // JSON is forced, so each seed is read as a document in Replace mode with no group.
            Importer import({ExchangeFormat::Json, ImportMode::Replace, std::nullopt, nullptr});
            // Seeds the importer refuses are skipped; only accepted ones must round trip through a
            // data file.
            if (!import.LoadFile(seed.path().string()) || !import.Read(doc)) continue;
            ASSERT_TRUE(import.Apply(doc));
            ++accepted;
            test::FakePrompt prompt;
            // The save writes into the temporary directory through DocumentPath.
            doc.DocumentPath = dir.File("imported.dat");
            ASSERT_TRUE(SaveDataFile(doc, prompt, 1)) << seed.path();
            Document opened = test::NewDocument();
            EXPECT_TRUE(OpenDataFile(opened, doc.DocumentPath, {versions, nullptr, prompt, 1})) << seed.path();
            // The streamed text is evaluated only on failure, that is, when Messages holds
            // something, so front() is safe to reach there.
            EXPECT_TRUE(prompt.Messages.empty()) << seed.path() << ": " << prompt.Messages.front().Text;
        }
    // At least one seed must be accepted, or the loop would prove nothing.
    EXPECT_GT(accepted, 0);
}

}  // namespace
}  // namespace mv
