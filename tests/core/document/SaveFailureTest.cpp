// A save that is cut short at any point, by a full disk or by the process
// being killed, leaves the previous file whole: the reader finds either the
// old document or the new one, never a mixture or a short file.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include "core/app/IniText.h"
#include "core/app/Settings.h"
#include "core/document/DocumentOps.h"
#include "support/TempDir.h"

namespace mv {
namespace {

class QuietPrompt : public UserPrompt {
public:
    PromptAnswer Ask(const std::string&, PromptButtons, PromptIcon, QuestionId /*id*/) override { return PromptAnswer::Ok; }
};

Document MakeDocument(std::int16_t tot)
{
    Document doc;
    ResetDocument(doc, {}, "20240101");
    doc.Record.OptFeatures[0] = tot;
    return doc;
}

std::string BytesOf(Document doc)
{
    TakeSnapshot(doc);
    const RecordBytes raw = SerializeRecord(doc.SavedSnapshot);
    return std::string(raw.begin(), raw.end());
}

// Runs body in a child process limited to fileSizeLimit bytes per file, as a
// disk that fills up after that many bytes; returns the child's exit code.
template <class Body>
int InChildWithFullDisk(rlim_t fileSizeLimit, Body body)
{
    const pid_t pid = fork();
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = fileSizeLimit;
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(body() ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::size_t FilesIn(const std::filesystem::path& dir)
{
    return static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()));
}

TEST(SaveUnderFailure, DiskFullAtAnyByteKeepsThePreviousFile)
{
    test::TempDir dir;
    const std::string path = dir.File("radio.dat");
    const std::string previous = BytesOf(MakeDocument(3));
    test::WriteBytes(path, previous);
    const Document next = MakeDocument(7);
    const std::string nextBytes = BytesOf(next);
    ASSERT_NE(previous, nextBytes);

    // Every byte offset of the record in steps, and the edges around the end.
    std::vector<rlim_t> limits;
    for (rlim_t k = 0; k < RecordFileSize; k += 61) limits.push_back(k);
    for (rlim_t k : {rlim_t{1}, rlim_t{4095}, rlim_t{4096}, rlim_t{4097}, rlim_t{RecordFileSize - 1}})
        limits.push_back(k);
    for (const rlim_t limit : limits) {
        const int code = InChildWithFullDisk(limit, [&] {
            Document doc = next;
            doc.DocumentPath = path;
            QuietPrompt prompt;
            return SaveDataFile(doc, prompt, 1);
        });
        EXPECT_EQ(code, 1) << "a save with room for " << limit << " bytes reported success";
        ASSERT_EQ(test::ReadBytes(path), previous) << "disk full after " << limit << " bytes";
        ASSERT_EQ(FilesIn(dir.Path()), 1u) << "a temporary file was left after " << limit << " bytes";
    }

    // With room for the whole record the save goes through.
    EXPECT_EQ(InChildWithFullDisk(RecordFileSize, [&] {
                  Document doc = next;
                  doc.DocumentPath = path;
                  QuietPrompt prompt;
                  return SaveDataFile(doc, prompt, 1);
              }),
              0);
    EXPECT_EQ(test::ReadBytes(path), nextBytes);
}

TEST(SaveUnderFailure, SettingsFileSurvivesAFullDisk)
{
    test::TempDir dir;
    const std::string path = dir.File("mysetup.ini");
    const std::string previous = "; kept by hand\n[language]\nIsFirstRun=0\nCurrentLanguage=2\ncomPort=3\n"
                                 "Handshaking=0\nStopBit=1\n";
    test::WriteBytes(path, previous);
    AppSettings settings;
    settings.PortName = "/dev/ttyUSB1";
    settings.HandshakeMode = 2;
    settings.StopBits = 2;
    // Every few bytes, until there is room for the whole new text.
    bool written = false;
    for (rlim_t limit = 0; !written && limit < 4096; limit += 7) {
        written = InChildWithFullDisk(limit, [&] { return WritePortSettings(path, settings); }) == 0;
        ASSERT_EQ(FilesIn(dir.Path()), 1u) << limit;
        if (!written) {
            ASSERT_EQ(test::ReadBytes(path), previous) << "disk full after " << limit << " bytes";
        } else {
            EXPECT_LE(test::ReadBytes(path).size(), limit);
        }
    }
    ASSERT_TRUE(written);
    const IniText now(test::ReadBytes(path));
    EXPECT_EQ(now.Value(SettingsSection, KeyComPort), "/dev/ttyUSB1");
    EXPECT_EQ(now.Value(SettingsSection, KeyCurrentLanguage), "2");
}

// A process killed while it saves, again and again at different moments: the
// file is always one whole document, the old or the new.
TEST(SaveUnderFailure, KilledProcessLeavesAWholeFile)
{
    test::TempDir dir;
    const std::string path = dir.File("radio.dat");
    const Document first = MakeDocument(3);
    const Document second = MakeDocument(7);
    const std::string firstBytes = BytesOf(first);
    const std::string secondBytes = BytesOf(second);
    test::WriteBytes(path, firstBytes);

    std::mt19937 rng(20240101);
    int sawSecond = 0;
    for (int round = 0; round < 40; ++round) {
        const pid_t pid = fork();
        if (pid == 0) {
            // Saves the two documents in turn until it is killed.
            QuietPrompt prompt;
            for (unsigned n = 0;; ++n) {
                Document doc = n % 2 == 0 ? second : first;
                doc.DocumentPath = path;
                SaveDataFile(doc, prompt, 1);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200 + rng() % 20000));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);

        const std::string now = test::ReadBytes(path);
        ASSERT_TRUE(now == firstBytes || now == secondBytes)
            << "round " << round << ": the file holds " << now.size() << " bytes of neither document";
        sawSecond += now == secondBytes;
        Document reopened;
        ResetDocument(reopened, {}, "20240101");
        VersionManager versions;
        versions.LoadVersionListText("");
        QuietPrompt prompt;
        ASSERT_TRUE(OpenDataFile(reopened, path, {versions, nullptr, prompt, 1})) << "round " << round;
        // A killed save may leave its temporary file behind, never in place of the document.
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
            if (entry.path().filename() != "radio.dat") std::filesystem::remove(entry.path());
    }
    EXPECT_GT(sawSecond, 0) << "no save ever completed before the kill";
}

}  // namespace
}  // namespace mv
