/*
 * These tests drive OpenDataFile and SaveDataFile against real files in a temporary folder. They
 * check the exact bytes written and the exact prompt texts shown. They also check that a refused
 * open or a failed save leaves the Document as it was. The fixture loads a version list with one
 * firmware entry, builds fresh documents through ResetDocument, and keeps every prompt in a
 * FakePrompt so that messages can be compared word for word. NewFileBytes saves a new document
 * once, and most cases then cut, lengthen or re-tag those reference bytes; language 1 gives the
 * English texts and 2 the Chinese ones.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "core/document/DocumentOps.h"
#include "support/FakePrompt.h"
#include "support/TempDir.h"

namespace mv {
namespace {

// The message when the four-byte tag is not a known version, whatever the file's length.
constexpr const char* UnknownVersion = "Unknown version Of DataFile!";
constexpr const char* FileError = "file error.";

// "file error." and its second line: the file and the reason.
std::string FileErrorFor(const std::string& path, const std::string& reason)
{
    // Lines are joined by CRLF: path /t/a.dat with reason "Is a directory" gives "file
    // error.\r\n/t/a.dat: Is a directory".
    return std::string(FileError) + "\r\n" + path + ": " + reason;
}

class DataFileTest : public ::testing::Test {
protected:
    // Only V700 is listed, so another well-formed tag such as V600 counts as an incompatible
    // version; CompatibleOtherVersionIsReadAsV700 loads a longer list.
    DataFileTest() { versions.LoadVersionListText("[Version]\nFirmVersionCount=1\n[Firm]\nFirm0=V700V700\n"); }

    Document NewDocument()
    {
        Document doc;
        // An empty template folder and a fixed programming date, so every new document serialises
        // to the same bytes and files can be compared exactly.
        ResetDocument(doc, {}, "20240101");
        return doc;
    }

    std::string NewFileBytes()
    {
        Document doc = NewDocument();
        doc.DocumentPath = dir.File("new-bytes.dat");
        // EXPECT rather than ASSERT, because gtest's ASSERT cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(SaveDataFile(doc, prompt, 1));
        return test::ReadBytes(doc.DocumentPath);
    }

    // The second member is left null; language 1 gives the English texts.
    bool Open(Document& doc, const std::string& path) { return OpenDataFile(doc, path, {versions, nullptr, prompt, 1}); }

    // Opening must fail with exactly this message and leave doc as it was.
    void ExpectRefused(const std::string& bytes, const std::string& message)
    {
        const std::string path = dir.File("refused.dat");
        test::WriteBytes(path, bytes);
        Document doc = NewDocument();
        // Makes the live record differ from its snapshot, so a refused open that reset or reloaded
        // the document would fail the comparisons below.
        doc.Record.OptFeatures[0] = 5;  // an unsaved edit that must survive
        doc.DocumentPath = "/previous/choice.dat";
        // Comparing serialised forms covers every written member in one equality check.
        const RecordBytes live = SerializeRecord(doc.Record);
        const RecordBytes saved = SerializeRecord(doc.SavedSnapshot);
        // Drops messages from NewFileBytes and earlier cases, so the check sees only this open's
        // prompt.
        prompt.Messages.clear();
        EXPECT_FALSE(Open(doc, path));
        ASSERT_EQ(prompt.Texts(), std::vector<std::string>{message});
        EXPECT_EQ(SerializeRecord(doc.Record), live);
        EXPECT_EQ(SerializeRecord(doc.SavedSnapshot), saved);
        EXPECT_EQ(doc.DocumentPath, "/previous/choice.dat");
        // ResetDocument leaves the document untitled, and a refused open must not clear that flag.
        EXPECT_TRUE(doc.IsUntitled);
    }

    test::TempDir dir;
    test::FakePrompt prompt;
    VersionManager versions;
};

TEST_F(DataFileTest, NewDocumentRoundTripsByteForByte)
{
    const std::string bytes = NewFileBytes();
    // 18863 is the length the open demands, as the length messages in
    // RefusedFilesLeaveTheDocumentAlone show, and the file starts with the V700 tag.
    ASSERT_EQ(bytes.size(), 18863u);
    EXPECT_EQ(bytes.substr(0, 4), "V700");
    // The slice holds a NUL, so the expected string is built with an explicit length rather than
    // stopping at the NUL.
    EXPECT_EQ(bytes.substr(18018, 6), std::string("8273\0 ", 6));

    Document doc = NewDocument();
    const std::string path = dir.File("copy.dat");
    test::WriteBytes(path, bytes);
    ASSERT_TRUE(Open(doc, path));
    // A successful open adopts the opened path and marks the document titled.
    EXPECT_EQ(doc.DocumentPath, path);
    EXPECT_FALSE(doc.IsUntitled);
    doc.DocumentPath = dir.File("again.dat");
    ASSERT_TRUE(SaveDataFile(doc, prompt, 1));
    // Open followed by save gives back the original bytes exactly, with no prompt along the way.
    EXPECT_EQ(test::ReadBytes(doc.DocumentPath), bytes);
    EXPECT_TRUE(prompt.Messages.empty());
}

TEST_F(DataFileTest, RefusedFilesLeaveTheDocumentAlone)
{
    const std::string good = NewFileBytes();
    // A file of another length names itself and both lengths.
    const auto length = [this](const char* found) {
        // A 10000-byte cut, for example, gives "file error.\r\n<dir>/refused.dat: 18863 bytes
        // expected, 10000 found".
        return FileErrorFor(dir.File("refused.dat"), std::string("18863 bytes expected, ") + found + " found");
    };
    struct Case {
        const char* what;
        std::string bytes;
        std::string message;
    };
    // The tag is checked before the length. A bad tag gives the version message even for a 3-byte,
    // empty or full-length garbage file, while a good tag with a wrong length gives the length
    // message, even for the bare 4-byte tag.
    const Case cases[] = {
        {"cut short", good.substr(0, 10000), length("10000")},
        {"one byte short", good.substr(0, 18862), length("18862")},
        {"one byte long", good + "x", length("18864")},
        {"much longer", good + std::string(100000, 'x'), length("118863")},
        {"tag V70A", "V70A" + good.substr(4), UnknownVersion},
        {"tag X700", "X700" + good.substr(4), UnknownVersion},
        {"tag V7 with NUL", std::string("V7\0\0", 4) + good.substr(4), UnknownVersion},
        {"truncated to 3 bytes", "V70", UnknownVersion},
        {"empty file", "", UnknownVersion},
        {"garbage", std::string(18863, '\xA5'), UnknownVersion},
        {"tag only", "V700", length("4")},
    };
    for (const auto& c : cases) {
        // Names the case in any failure, since all cases run in one test.
        SCOPED_TRACE(c.what);
        ExpectRefused(c.bytes, c.message);
    }
}

TEST_F(DataFileTest, AWrongLengthInChinese)
{
    const std::string path = dir.File("cut.dat");
    test::WriteBytes(path, NewFileBytes().substr(0, 10000));
    Document doc = NewDocument();
    // Language 2 translates both the heading and the length reason, while the path stays as given.
    EXPECT_FALSE(OpenDataFile(doc, path, {versions, nullptr, prompt, 2}));
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"文件错误。\r\n" + path + ": 应为 18863 字节，实际为 10000 字节"});
}

TEST_F(DataFileTest, IncompatibleVersionAsksAndStopsWhenNotStarted)
{
    const std::string good = NewFileBytes();
    const std::string question =
        "incompatible version. It may cause unknown error.To start the corresponding software version, or not?"
        "\r\nDataFile version is V6.00\r\nprogramming software is V7.00";
    // V600 is well formed but not in the list, so the user is asked about starting the matching
    // software; with FakePrompt's answer the open is refused and the document left alone.
    ExpectRefused("V600" + good.substr(4), question);
    // The question offers Yes and No, not just OK.
    EXPECT_EQ(prompt.Messages.front().Buttons, PromptButtons::YesNo);
    // A tag with trailing spaces is trimmed before the checks: "V6  " is too short.
    ExpectRefused("V6  " + good.substr(4), UnknownVersion);
}

TEST_F(DataFileTest, CompatibleOtherVersionIsReadAsV700)
{
    // The second entry lists V690 beside V700, so a V690 file is accepted; it is then held and
    // saved as V700.
    versions.LoadVersionListText("[Version]\nFirmVersionCount=2\n[Firm]\nFirm0=V700V700\nFirm1=V700V690\n");
    const std::string path = dir.File("old.dat");
    test::WriteBytes(path, "V690" + NewFileBytes().substr(4));
    Document doc = NewDocument();
    ASSERT_TRUE(Open(doc, path));
    EXPECT_EQ(doc.Record.FileVersion.Str(), "V700");
    EXPECT_EQ(doc.DataVersion, "V700");
    doc.DocumentPath = dir.File("saved.dat");
    ASSERT_TRUE(SaveDataFile(doc, prompt, 1));
    // Save rewrites the tag, so the old version does not survive a round trip.
    EXPECT_EQ(test::ReadBytes(doc.DocumentPath).substr(0, 4), "V700");
}

TEST_F(DataFileTest, MissingFileOrFolderIsAFileError)
{
    Document doc = NewDocument();
    EXPECT_FALSE(Open(doc, dir.File("no-such.dat")));
    // A folder path fails with the system's error text, in the same way as a missing file.
    EXPECT_FALSE(Open(doc, dir.Path().string()));
    EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{FileErrorFor(dir.File("no-such.dat"), "No such file or directory"),
                                                        FileErrorFor(dir.Path().string(), "Is a directory")}));
    // Neither failure changed the untitled path that NewDocument set.
    EXPECT_EQ(doc.DocumentPath, "new.dat");
    prompt.Messages.clear();
    EXPECT_FALSE(OpenDataFile(doc, dir.File("no-such.dat"), {versions, nullptr, prompt, 2}));
    // In Chinese only the heading is translated; the system's reason stays in English, unlike the
    // length reason in AWrongLengthInChinese.
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"文件错误。\r\n" + dir.File("no-such.dat") + ": No such file or directory"});
}

TEST_F(DataFileTest, NamedPipeOrDeviceIsRefusedAtOnce)
{
    // A writer holds the pipe open and has put a whole record and more in it:
    // a reader that took it for a file would either wait for the end or read it.
    const std::string fifo = dir.File("pipe.dat");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Read-write and non-blocking, so this open does not wait for another party, and the writer
    // keeps the pipe open while the test runs.
    const int writer = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    const std::string bytes = NewFileBytes() + "x";
    // The whole record plus one byte must go into the pipe in one write, or the test stops.
    ASSERT_EQ(::write(writer, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    Document doc = NewDocument();
    EXPECT_FALSE(Open(doc, fifo));
    // A character device gets the same refusal.
    EXPECT_FALSE(Open(doc, "/dev/null"));
    ::close(writer);
    EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{FileErrorFor(fifo, "Not a regular file"),
                                                        FileErrorFor("/dev/null", "Not a regular file")}));
    // The failed opens kept the path from NewDocument.
    EXPECT_EQ(doc.DocumentPath, "new.dat");

    // Nor is one replaced by a save.
    doc.DocumentPath = fifo;
    prompt.Messages.clear();
    // Save checks the kind of the target as well and does not write into the pipe or replace it.
    EXPECT_FALSE(SaveDataFile(doc, prompt, 1));
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{FileErrorFor(fifo, "Not a regular file")});
    struct stat st {};
    ASSERT_EQ(::stat(fifo.c_str(), &st), 0);
    // The path is still a FIFO afterwards, so no regular file was put in its place.
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(DataFileTest, CountsOutsideTheirTablesAreAFileError)
{
    Document damaged = NewDocument();
    // 200 lies outside the channel table; the record still serialises, but opening it must report
    // damage.
    damaged.Record.ChannelCount[4] = 200;
    // The bytes come from the snapshot, so TakeSnapshot must copy the damaged record first.
    TakeSnapshot(damaged);
    const RecordBytes bytes = SerializeRecord(damaged.SavedSnapshot);
    ExpectRefused(std::string(bytes.begin(), bytes.end()), FileErrorFor(dir.File("refused.dat"), "The contents are damaged"));
}

TEST_F(DataFileTest, AChannelTwiceInAGroupIsAFileError)
{
    Document damaged = NewDocument();
    damaged.Record.ChannelCount[4] = 2;
    // Copying channel 1 over channel 2 gives both the same ChNo, which the open treats as damage.
    damaged.Record.Record(4, 2) = damaged.Record.Record(4, 1);  // ChNo 1 twice in group E
    TakeSnapshot(damaged);
    const RecordBytes bytes = SerializeRecord(damaged.SavedSnapshot);
    ExpectRefused(std::string(bytes.begin(), bytes.end()), FileErrorFor(dir.File("refused.dat"), "The contents are damaged"));
}

TEST_F(DataFileTest, OpenAnswersInTheCurrentLanguage)
{
    // A bad tag is reported before the length check, so this four-byte file gets the version
    // message, here in Chinese.
    test::WriteBytes(dir.File("x.dat"), "V70A");
    Document doc = NewDocument();
    EXPECT_FALSE(OpenDataFile(doc, dir.File("x.dat"), {versions, nullptr, prompt, 2}));
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"未能识别的数据版本!"});
}

TEST_F(DataFileTest, SavingOverALongerFileLeavesExactlyOneRecord)
{
    const std::string path = dir.File("long.dat");
    // 50000 bytes, longer than one record, to show that a save leaves no old tail behind.
    test::WriteBytes(path, std::string(50000, 'z'));
    Document doc = NewDocument();
    doc.DocumentPath = path;
    ASSERT_TRUE(SaveDataFile(doc, prompt, 1));
    EXPECT_EQ(std::filesystem::file_size(path), 18863u);
    Document reopened = NewDocument();
    // The result must also pass the open's length and content checks.
    EXPECT_TRUE(Open(reopened, path));
}

TEST_F(DataFileTest, FailedSaveKeepsTheOldFileAndTheModifiedState)
{
    const std::string path = dir.File("keep.dat");
    test::WriteBytes(path, "previous contents");
    Document doc = NewDocument();
    doc.DocumentPath = path;
    // An unsaved edit, so the document starts out modified.
    doc.Record.OptFeatures[1] = 99;
    ASSERT_TRUE(IsDocumentModified(doc));

    // A full disk: the file-size limit makes every write beyond 1 KiB fail.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 1024;
    // 1024 bytes is less than one record, so the save cannot finish writing.
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = SaveDataFile(doc, prompt, 1);
    // Restored straight after the save, before any check, so later tests can write freely.
    setrlimit(RLIMIT_FSIZE, &old);

    EXPECT_FALSE(saved);
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{FileErrorFor(path, "File too large")});
    // The old contents survive the failed save.
    EXPECT_EQ(test::ReadBytes(path), "previous contents");
    // A failed save neither titles the document nor clears its modified state.
    EXPECT_TRUE(doc.IsUntitled);
    EXPECT_TRUE(IsDocumentModified(doc));
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()), 1);
}

TEST_F(DataFileTest, SaveIntoAMissingFolderFails)
{
    Document doc = NewDocument();
    doc.DocumentPath = dir.File("no/such/folder/x.dat");
    EXPECT_FALSE(SaveDataFile(doc, prompt, 1));
    // The reason is the system's text for the missing parent folder.
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{FileErrorFor(doc.DocumentPath, "No such file or directory")});
    EXPECT_TRUE(doc.IsUntitled);
}

TEST_F(DataFileTest, SaveThroughALinkKeepsTheLink)
{
    const std::string target = dir.File("target.dat");
    const std::string link = dir.File("link.dat");
    test::WriteBytes(target, "old");
    // A relative target, resolved against the link's folder.
    std::filesystem::create_symlink("target.dat", link);
    Document doc = NewDocument();
    doc.DocumentPath = link;
    ASSERT_TRUE(SaveDataFile(doc, prompt, 1));
    // The link stays a link, and the record lands in the file it points to.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(std::filesystem::file_size(target), 18863u);
}

}  // namespace
}  // namespace mv

namespace mv {
namespace {

// 251 "n"s plus ".dat" make a 255-character name, the common limit for one path component; the
// save must still write a full record under that name.
TEST(WriteFileAtomically, LongestFileNameStillSaves)
{
    test::TempDir dir;
    const std::string path = dir.File(std::string(251, 'n') + ".dat");
    Document doc;
    ResetDocument(doc, {}, "20240101");
    doc.DocumentPath = path;
    test::FakePrompt prompt;
    EXPECT_TRUE(SaveDataFile(doc, prompt, 1));
    EXPECT_EQ(std::filesystem::file_size(path), 18863u);
}

}  // namespace
}  // namespace mv
