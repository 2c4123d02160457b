// Read from Radio, Write to Radio and Embedded Message through the main window,
// against the radio simulator on a pseudo-terminal.

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>

#include <QFileInfo>

#include "platform/JobRunner.h"
#include "gui/app/DemoRadio.h"
#include "gui/MainFixture.h"
#include "gui/app/DocumentEdits.h"
#include "gui/main/RadioCommands.h"
#include "core/radio/CodePage.h"

namespace mv::gui::test {
namespace {

// Upper bound for waiting on a read or write job against the simulator.
constexpr int JobLimitMs = 30000;

class RadioCommandsTest : public MainWindowFixture {
protected:
    // Only GuiTest::SetUp runs; this fixture builds the main window itself after pointing the port
    // setting, the port list and the code page at the simulator. The simulator prints its port
    // name as the first line on standard output, and its standard error is discarded.
    void SetUp() override
    {
        GuiTest::SetUp();
        sim.setProgram(QStringLiteral(MV_BIN_DIR "/mv8273-sim"));
        sim.setStandardErrorFile(QProcess::nullDevice());
        sim.start();
        ASSERT_TRUE(sim.waitForStarted());
        while (!sim.canReadLine()) ASSERT_TRUE(sim.waitForReadyRead(5000));
        port = QString::fromLocal8Bit(sim.readLine()).trimmed();
        ASSERT_FALSE(port.isEmpty());
        ctx.Settings.PortName = U(port);
        // Only the simulator's port is offered as an available port.
        ctx.ListPorts = [this] { return QStringList{port}; };
        ctx.Codes = &codes;
        main = std::make_unique<frmMain>(ctx);
        main->Load();
        main->show();
        // Records every progress value shown, for the checks on order and final value.
        QObject::connect(&main->Radio(), &RadioCommands::progressShown, [this](int p) { shown << p; });
    }
    // The window is destroyed before the simulator is terminated and awaited.
    void TearDown() override
    {
        main.reset();
        sim.terminate();
        sim.waitForFinished();
    }
    // False when the job is still running after JobLimitMs.
    bool WaitForJobEnd()
    {
        return QTest::qWaitFor([this] { return !main->Radio().JobRunning(); }, JobLimitMs);
    }

    QProcess sim;
    QString port;
    Latin1CodePage codes;
    QList<int> shown;
};

// The job starts synchronously with a modal progress window. Its recorded values never decrease
// and end at 100. Afterwards the progress window is gone or hidden, and the document stays
// untitled with the same caption and editors.
TEST_F(RadioCommandsTest, ReadReaches100PercentAndSaysCompleted)
{
    prompt.Then(PromptAnswer::Ok);  // "Read data from radio." / "Do you wish continue?"
    main->Action(QStringLiteral("mnuReadFromRadio"))->trigger();
    ASSERT_TRUE(main->Radio().JobRunning());
    ASSERT_NE(main->Radio().Progress(), nullptr);
    EXPECT_EQ(main->Radio().Progress()->windowTitle(), QStringLiteral("Read data from radio"));
    EXPECT_TRUE(main->Radio().Progress()->isModal());
    ASSERT_TRUE(WaitForJobEnd());

    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.last(), 100);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_EQ(prompt.Messages.front().Text, "Read data from radio.\r\nDo you wish continue?");
    EXPECT_EQ(prompt.Messages.back().Text, "Read Data Completed.");
    EXPECT_TRUE(main->Radio().Progress() == nullptr || !main->Radio().Progress()->isVisible());
    EXPECT_TRUE(ctx.Doc.IsUntitled);
    EXPECT_EQ(main->windowTitle(), QStringLiteral("8273[28.000000 - 29.700000 MHz][File Name:new.dat]"));
    EXPECT_EQ(SubWindowNames(), QStringList{QStringLiteral("frmCommChInfo")});
}

// The toolbar write goes through TimerWrite, so the job starts only after the timer fires; hence
// the wait of up to 2 s before checking the progress title.
TEST_F(RadioCommandsTest, WriteFromTheToolbarReaches100PercentAndSaysCompleted)
{
    prompt.Then(PromptAnswer::Ok);  // the write question
    main->ToolButton(QStringLiteral("WriteRadio"))->trigger();
    EXPECT_TRUE(main->TimerWrite().isActive());
    ASSERT_TRUE(QTest::qWaitFor([this] { return main->Radio().JobRunning(); }, 2000));
    EXPECT_EQ(main->Radio().Progress()->windowTitle(), QStringLiteral("Write data to radio"));
    ASSERT_TRUE(WaitForJobEnd());
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.last(), 100);
    EXPECT_EQ(prompt.Messages.front().Text, "Write data to radio.\r\nDo you wish continue?");
    EXPECT_EQ(prompt.Messages.back().Text, "Write Data Completed.");
}

// A read replaces the document: a modified one asks first (before the read
// question), and the completed read is one undo step back to it.
TEST_F(RadioCommandsTest, ReadOfAModifiedDocumentAsksFirstAndUndoesAsOneStep)
{
    // The edit is made through ChangeDocument and its serialized record is kept for the
    // comparisons after the read and after the undo.
    ChangeDocument(ctx, QStringLiteral("edit"), [this] { ctx.Doc.Record.Record(0, 1).EncCtcss = 5; });
    const RecordBytes edited = SerializeRecord(ctx.Doc.Record);
    // With no answer scripted, the prompt gives Cancel: only the save question appears and no job
    // starts.
    main->Action(QStringLiteral("mnuReadFromRadio"))->trigger();  // Cancel
    ASSERT_EQ(prompt.Messages.size(), 1u);
    EXPECT_EQ(prompt.Messages[0].Text, "File has been modify,save it now?");
    EXPECT_FALSE(main->Radio().JobRunning());

    // Messages[0] is the first save question, [1] the second, and [2] the read question that
    // follows the No.
    prompt.Then(PromptAnswer::No);  // not saved
    prompt.Then(PromptAnswer::Ok);  // the read question
    main->Action(QStringLiteral("mnuReadFromRadio"))->trigger();
    ASSERT_TRUE(WaitForJobEnd());
    EXPECT_EQ(prompt.Messages[2].Text, "Read data from radio.\r\nDo you wish continue?");
    // The read must change the record, otherwise the undo check that follows would prove nothing.
    ASSERT_NE(SerializeRecord(ctx.Doc.Record), edited);
    EXPECT_EQ(main->Action(QStringLiteral("mnuUndo"))->text(), QStringLiteral("&Undo Read from Radio"));
    main->UndoEdit();
    EXPECT_EQ(SerializeRecord(ctx.Doc.Record), edited);
}

TEST_F(RadioCommandsTest, CancelAtTheQuestionStartsNothing)
{
    main->Action(QStringLiteral("mnuReadFromRadio"))->trigger();  // the script answers Cancel
    EXPECT_FALSE(main->Radio().JobRunning());
    EXPECT_EQ(prompt.Messages.size(), 1u);
    EXPECT_EQ(main->Radio().Progress(), nullptr);
}

// Resizing the main window while a read runs must leave the link's reply timeout armed, and the
// read still completes.
TEST_F(RadioCommandsTest, AResizeLeavesTheReplyTimeoutOfARunningJobArmed)
{
    prompt.Then(PromptAnswer::Ok);
    main->Action(QStringLiteral("mnuReadFromRadio"))->trigger();
    ASSERT_TRUE(main->Radio().JobRunning());
    ASSERT_TRUE(main->Radio().Runner().Link().TimeoutActive());
    main->resize(main->width() + 40, main->height() + 30);
    EXPECT_TRUE(main->Radio().Runner().Link().TimeoutActive());
    ASSERT_TRUE(WaitForJobEnd());
    EXPECT_EQ(prompt.Messages.back().Text, "Read Data Completed.");
}

// FrmEMG opens from within the job, so a 10 ms timer polls for it as the active modal widget. It
// reads the radio type shown and closes the window. No question is asked, and the type comes from
// the simulator.
TEST_F(RadioCommandsTest, EmbeddedMessageReadsTheRadioInformationThenShowsFrmEMG)
{
    QString shownType;
    bool seen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w->objectName() != QLatin1String("FrmEMG")) return;
        seen = true;
        shownType = w->findChild<QComboBox*>(QStringLiteral("ComboRadioType"))->currentText();
        w->close();
    });
    poll.start(10);
    main->Action(QStringLiteral("mnuEMG"))->trigger();
    EXPECT_TRUE(prompt.Messages.empty());  // no question
    ASSERT_TRUE(WaitForJobEnd());
    EXPECT_TRUE(seen);
    EXPECT_EQ(shownType, QStringLiteral("8273"));
}

}  // namespace
}  // namespace mv::gui::test

namespace mv::gui::test {
namespace {

// Start returns the path of the simulator's pseudo-terminal, which exists; after Stop the path
// disappears within 3 s.
TEST(DemoRadioTest, StartsTheSimulatorOnAPseudoTerminalAndStopsIt)
{
    App();
    DemoRadio demo;
    QString error;
    const QString port = demo.Start(QStringLiteral(MV_BIN_DIR), error);
    ASSERT_FALSE(port.isEmpty()) << error.toStdString();
    EXPECT_TRUE(QFileInfo::exists(port));
    demo.Stop();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !QFileInfo::exists(port); }, 3000));
}

// A folder without the simulator gives an empty port and a non-empty error text.
TEST(DemoRadioTest, MissingSimulatorIsReported)
{
    App();
    DemoRadio demo;
    QString error;
    EXPECT_TRUE(demo.Start(QStringLiteral("/nonexistent"), error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace
}  // namespace mv::gui::test
