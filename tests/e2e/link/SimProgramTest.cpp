// mv8273-sim as a user runs it: help, mistakes, the link and the memory file.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "support/SimHarness.h"

using namespace mv;
using namespace mv::e2e;

namespace {

// Code stays -1 when the simulator did not finish in time.
struct Finished {
    int Code = -1;
    QString Out;
    QString Err;
};

// Each call starts a separate simulator process and waits up to 10 seconds for it to exit.
Finished RunSim(const QStringList& args)
{
    App();
    QProcess p;
    p.start(QStringLiteral(MV_BIN_DIR "/mv8273-sim"), args);
    Finished f;
    if (!p.waitForFinished(10000)) {
        // A simulator that hangs is killed and waited for, so no child outlives the test. The
        // result then keeps Code -1 and empty output.
        p.kill();
        p.waitForFinished();
        return f;
    }
    // Output is read only after the process has ended, so nothing is missed.
    f.Code = p.exitCode();
    f.Out = QString::fromUtf8(p.readAllStandardOutput());
    f.Err = QString::fromUtf8(p.readAllStandardError());
    return f;
}

}  // namespace

TEST(SimProgram, HelpListsTheOptions)
{
    const Finished f = RunSim({"--help"});
    EXPECT_EQ(f.Code, 0);
    // Each option must appear in the help text. The option named in a failure is attached to it.
    for (const char* option : {"--link", "--image", "--pace", "--model", "--band", "--data-version", "--model-type",
                               "--silent", "--no-ack-after-ident", "--drop-block", "--corrupt-block", "--stale-address",
                               "--delay", "--vanish-after", "--garbage-before", "--split-replies"})
        EXPECT_TRUE(f.Out.contains(option)) << option;
}

TEST(SimProgram, MistakesExitWithTwoAndSayWhy)
{
    // An unknown option, a band that is not a number, block 8192 (past the last address, 8191) and
    // a model name that is too long all count as mistakes.
    EXPECT_EQ(RunSim({"--bogus"}).Code, 2);
    EXPECT_EQ(RunSim({"--band", "x"}).Code, 2);
    EXPECT_EQ(RunSim({"--drop-block", "8192"}).Code, 2);
    EXPECT_EQ(RunSim({"--model", "TOOLONG"}).Code, 2);

    QTemporaryDir dir;
    const QString image = dir.filePath("short.bin");
    QFile f(image);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 100 bytes of 0xFF is far short of the 8192 bytes an image must hold, and the error message
    // names that size.
    f.write(QByteArray(100, '\xFF'));
    f.close();
    const Finished wrong = RunSim({"--image", image});
    EXPECT_EQ(wrong.Code, 2);
    EXPECT_TRUE(wrong.Err.contains("8192")) << wrong.Err.toStdString();

    // A path that is a plain file is never replaced by the link.
    const Finished occupied = RunSim({"--link", image});
    EXPECT_EQ(occupied.Code, 2);
    // The file keeps its 100 bytes, so it was not touched.
    EXPECT_EQ(QFileInfo(image).size(), 100);
}

TEST(SimProgram, LinksThePortAndSavesABlankMemoryOnExit)
{
    QTemporaryDir dir;
    std::string path;
    {
        // The simulator is created in an inner scope so its destruction can be checked after the
        // block ends.
        SimProcess sim(dir.path(), std::nullopt, {});
        ASSERT_TRUE(sim.Started());
        path = sim.Path();
        // The port link is always "radio" inside the directory passed in.
        EXPECT_EQ(path, dir.filePath("radio").toStdString());
        EXPECT_TRUE(QFileInfo(QString::fromStdString(path)).isSymLink());
        const RadioImage memory = sim.StopAndReadMemory();
        // Blank, except for the radio's own identification copy.
        EXPECT_EQ(memory[0], 0xFF);
        // These two bytes are the start of the identification copy. Everything else stays 0xFF.
        EXPECT_EQ(memory[7568], 'P');
        EXPECT_EQ(memory[7569], '8');
        EXPECT_EQ(memory[8191], 0xFF);
    }
    // When the simulator is destroyed, its link is removed too.
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path)));
    EXPECT_FALSE(QFileInfo(QString::fromStdString(path)).isSymLink());
}
