// The recovery copy: kept while the document is modified, removed by a save or
// a clean end, and offered at the next start after a run that was killed.

#include <QDir>
#include <QProcess>

#include <cstdio>

#include "GridFixture.h"
#include "platform/RecoveryFile.h"

namespace mv::gui::test {
namespace {

constexpr const char* ChildVariable = "MV_RECOVERY_TEST_CHILD";

class RecoveryTest : public GridTest {
protected:
    // A main window keeping its copies in folder.
    void StartMain(const QString& folder)
    {
        main.reset();
        ctx.RecoveryFolder = folder;
        main = std::make_unique<frmMain>(ctx);
        main->Load();
        main->show();
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
        ASSERT_TRUE(Settle());
    }
    static QStringList Copies(const QString& folder)
    {
        return QDir(folder).entryList({QStringLiteral("recovery-*.copy")}, QDir::Files);
    }
    void EditChannelOne(const char* freq)
    {
        Click(1, 1);
        ClearEditor();
        Type(freq);
        Key(Qt::Key_Return);
    }

    // Runs EditsAndWaitsToBeKilled in a child process keeping its copy in
    // folder, kills it (SIGKILL) once the copy is written, and returns the
    // name of the copy it left.
    QString KilledChildCopy(const QString& folder)
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(ChildVariable), folder);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // The child's own temporary folders go where this test removes them.
        QDir(folder).mkpath(QStringLiteral("tmp"));
        env.insert(QStringLiteral("TMPDIR"), folder + QStringLiteral("/tmp"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=RecoveryTest.EditsAndWaitsToBeKilled")});
        EXPECT_TRUE(child.waitForStarted());
        QByteArray out;
        while (!out.contains("COPY WRITTEN") && child.state() == QProcess::Running) {
            child.waitForReadyRead(1000);
            out += child.readAllStandardOutput();
        }
        EXPECT_TRUE(out.contains("COPY WRITTEN")) << out.toStdString();
        child.kill();  // SIGKILL: no destructor, no clean end
        child.waitForFinished();
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
        const QStringList left = Copies(folder);
        EXPECT_EQ(left.size(), 1);
        return left.value(0);
    }

    // Outlives the main window, whose lock file lies in it.
    QTemporaryDir state;
};

// The child's part of the crash tests; skipped in an ordinary run.
TEST_F(RecoveryTest, EditsAndWaitsToBeKilled)
{
    const QString folder = qEnvironmentVariable(ChildVariable);
    if (folder.isEmpty()) GTEST_SKIP() << "run by the crash tests only";
    StartMain(folder);
    EditChannelOne("28.7");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Copies(folder).isEmpty(); }, 30000));
    std::printf("COPY WRITTEN\n");
    std::fflush(stdout);
    [[maybe_unused]] const bool never = QTest::qWaitFor([] { return false; }, 60000);
}

TEST_F(RecoveryTest, AfterAKillTheOfferRestoresTheEdit)
{
    const QString left = KilledChildCopy(state.path());
    ASSERT_FALSE(left.isEmpty());

    prompt.Then(PromptAnswer::Yes);
    StartMain(state.path());
    ASSERT_EQ(prompt.Messages.size(), 1u);
    EXPECT_EQ(prompt.Messages[0].Buttons, PromptButtons::RestoreDiscard);
    EXPECT_NE(prompt.Messages[0].Text.find("\"new.dat\""), std::string::npos);
    ASSERT_NE(Channel(0, 1), nullptr);
    EXPECT_EQ(Channel(0, 1)->RxFreq.Str(), "28700000");
    EXPECT_EQ(Win()->CellText(1, 1), QStringLiteral("28.700000"));
    EXPECT_TRUE(IsDocumentModified(ctx.Doc));
    EXPECT_TRUE(main->windowTitle().endsWith(QStringLiteral(":new.dat]")));
    // The killed run's copy is gone; this run keeps its own.
    EXPECT_FALSE(Copies(state.path()).contains(left));
}

TEST_F(RecoveryTest, AfterAKillDiscardRemovesTheCopy)
{
    ASSERT_FALSE(KilledChildCopy(state.path()).isEmpty());

    prompt.Then(PromptAnswer::No);
    StartMain(state.path());
    ASSERT_EQ(prompt.Messages.size(), 1u);
    EXPECT_NE(Channel(0, 1)->RxFreq.Str(), "28700000");
    EXPECT_FALSE(IsDocumentModified(ctx.Doc));
    EXPECT_TRUE(Copies(state.path()).isEmpty());

    // Nothing is offered again.
    StartMain(state.path());
    EXPECT_EQ(prompt.Messages.size(), 1u);
}

TEST_F(RecoveryTest, CopyIsKeptWhileModifiedAndGoesWithASaveOrACleanEnd)
{
    StartMain(state.path());
    EXPECT_TRUE(prompt.Messages.empty());
    EditChannelOne("28.8");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Copies(state.path()).isEmpty(); }));

    dialogs.SaveAnswers.push_back(TempFile(QStringLiteral("saved.dat")));
    main->FileSave();
    EXPECT_TRUE(Copies(state.path()).isEmpty());

    EditChannelOne("28.9");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Copies(state.path()).isEmpty(); }));
    // Undo back to the saved state: nothing is left to recover.
    Key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_FALSE(IsDocumentModified(ctx.Doc));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Copies(state.path()).isEmpty(); }));

    EditChannelOne("29.1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Copies(state.path()).isEmpty(); }));
    prompt.Then(PromptAnswer::No);  // exit without saving
    main->close();
    EXPECT_TRUE(Copies(state.path()).isEmpty());
    main.reset();
    EXPECT_TRUE(QDir(state.path()).entryList({QStringLiteral("*.lock")}, QDir::Files).isEmpty());
}

}  // namespace
}  // namespace mv::gui::test
