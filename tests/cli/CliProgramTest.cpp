// The built program itself, run from the build tree's installation.

#include <gtest/gtest.h>

#include <QProcess>
#include <filesystem>

#include "support/TempDir.h"

namespace mv {
namespace {

// The outcome of one run of the installed binary: exit code, stdout and stderr.
struct CliRun {
    int code;
    std::string out;
    std::string err;
};

CliRun RunCliProgram(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(MV_BIN_DIR "/mv8273-cli"), args);
    // After 60 seconds the run counts as lost: code -1 with "did not finish" as the stderr text.
    if (!p.waitForFinished(60000)) return {-1, {}, "did not finish"};
    return {p.exitCode(), p.readAllStandardOutput().toStdString(), p.readAllStandardError().toStdString()};
}

TEST(CliProgram, NewThenShow)
{
    // Skipped rather than failed when the build did not produce the binary.
    if (!std::filesystem::exists(MV_BIN_DIR "/mv8273-cli")) GTEST_SKIP() << "mv8273-cli not built";
    test::TempDir dir;
    const QString file = QString::fromStdString(dir.File("a.dat"));
    const CliRun made = RunCliProgram({"new", "-o", file});
    ASSERT_EQ(made.code, 0) << made.err;
    const std::string bytes = test::ReadBytes(dir.File("a.dat"));
    ASSERT_EQ(bytes.size(), 18863u);
    EXPECT_EQ(bytes.substr(0, 4), "V700");

    const CliRun shown = RunCliProgram({"show", file, "--json"});
    EXPECT_EQ(shown.code, 0) << shown.err;
    // The JSON starts with the brace and FileVersion as its first key.
    EXPECT_EQ(shown.out.rfind("{\n  \"FileVersion\": \"V700\",", 0), 0u);

    // One byte short of 18863, so the size check must report 18862 found.
    test::WriteBytes(dir.File("b.dat"), bytes.substr(0, 18862));
    const CliRun refused = RunCliProgram({"show", QString::fromStdString(dir.File("b.dat"))});
    EXPECT_NE(refused.code, 0);
    EXPECT_NE(refused.err.find("file error.\n" + dir.File("b.dat") + ": 18863 bytes expected, 18862 found"),
              std::string::npos) << refused.err;

    const CliRun version = RunCliProgram({"--version"});
    EXPECT_EQ(version.out, "mv8273-cli 7.0.1\n");
}

}  // namespace
}  // namespace mv
