// Cancel in the progress window, the restore list, the compare dialog and the
// Program menu's transfer items, against the radio simulator.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

#include <csignal>

#include "gui/app/QtText.h"
#include "gui/dialogs/FrmCompare.h"
#include "gui/dialogs/FrmRestoreBackup.h"
#include "core/document/DataFileRecord.h"
#include "gui/MainFixture.h"
#include "gui/main/RadioCommands.h"
#include "core/radio/Codec.h"
#include "core/radio/CodePage.h"
#include "core/text/TransferTexts.h"
#include "core/transfer/WriteCheck.h"
#include "platform/JobRunner.h"

namespace mv::gui::test {
namespace {

// Upper bound in milliseconds for every wait that depends on a transfer job, the windows it opens
// or the program closing.
constexpr int JobLimitMs = 30000;

// Runs the radio simulator as a child process and builds the main window on the port it announces;
// nothing starts in SetUp, so each test calls Start, and looping tests call it once per round.
class TransferWindowsTest : public MainWindowFixture {
protected:
    // Calls GuiTest::SetUp directly; the main window is built later by Start, once the simulator's
    // port is known.
    void SetUp() override { GuiTest::SetUp(); }
    // The looping tests call this at the end of each round and gtest calls it again at the end;
    // the state check makes the second call stop nothing. The window goes first, then the
    // simulator.
    void TearDown() override
    {
        main.reset();
        // The simulator may never have been started, or may already be stopped by an earlier call.
        if (sim.state() != QProcess::NotRunning) {
            sim.terminate();
            sim.waitForFinished();
        }
    }
    // The simulator with this memory (blank when none), then a fresh main window on its port.
    void Start(const QStringList& options, const std::optional<RadioImage>& memory = std::nullopt)
    {
        // When an image is given it is written to a temporary file and passed with --image;
        // without one the simulator keeps its blank memory.
        QStringList args = options;
        if (memory) {
            const QString image = TempFile(QStringLiteral("radio.bin"));
            QFile f(image);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(reinterpret_cast<const char*>(memory->data()), static_cast<qint64>(memory->size()));
            f.close();
            args << QStringLiteral("--image") << image;
        }
        sim.setProgram(QStringLiteral(MV_BIN_DIR "/mv8273-sim"));
        sim.setArguments(args);
        sim.setStandardErrorFile(QProcess::nullDevice());
        sim.start();
        ASSERT_TRUE(sim.waitForStarted());
        while (!sim.canReadLine()) ASSERT_TRUE(sim.waitForReadyRead(5000));
        port = QString::fromLocal8Bit(sim.readLine()).trimmed();
        // Both the saved port and the port list name only the simulator's port, so the window can
        // open no other.
        ctx.Settings.PortName = U(port);
        ctx.ListPorts = [this] { return QStringList{port}; };
        // The window keeps this pointer, so the code page lives in the fixture, which outlives the
        // window.
        ctx.Codes = &codes;
        main = std::make_unique<frmMain>(ctx);
        // Load runs before show, as in every test that builds a window.
        main->Load();
        main->show();
    }
    // True once no transfer job runs; false if one is still running after JobLimitMs.
    bool WaitForEnd()
    {
        return QTest::qWaitFor([this] { return !main->Radio().JobRunning(); }, JobLimitMs);
    }
    // Names of the .img files in the backup folder, used to check whether a transfer kept a backup
    // of the radio.
    QStringList BackupFiles() const
    {
        return QDir(ctx.BackupFolder).entryList({QStringLiteral("*.img")}, QDir::Files);
    }

    QProcess sim;
    QString port;
    Latin1CodePage codes;
};

// Runs twice, once cancelling with the button and once with Escape; each round starts its own
// simulator and window and ends with TearDown.
TEST_F(TransferWindowsTest, CancelMidReadLeavesTheDocumentUnchanged)
{
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Cancel");
        // The delay option keeps the read running long enough for the bar to pass 10 before the
        // cancel arrives.
        Start({QStringLiteral("--delay"), QStringLiteral("3")});
        ctx.Doc.DocumentPath = "mine.dat";
        // A serialized snapshot of the record, compared after the cancel to show the read changed
        // nothing.
        const auto before = SerializeRecord(ctx.Doc.Record);
        // Queues Ok for the prompt that comes before the read starts.
        prompt.Then(PromptAnswer::Ok);
        main->Action(QStringLiteral("mnuReadFromRadio"))->trigger();
        FrmProgress* progress = main->Radio().Progress();
        ASSERT_NE(progress, nullptr);
        // Waiting for at least 10 on the bar makes sure the cancel lands mid-transfer, not before
        // the first block.
        ASSERT_TRUE(QTest::qWaitFor([&] { return progress->Bar()->value() >= 10; }, JobLimitMs));
        EXPECT_TRUE(progress->TransferLabel()->text().contains(QStringLiteral("left")))
            << progress->TransferLabel()->text().toStdString();
        if (escape) QTest::keyClick(progress, Qt::Key_Escape);
        else QTest::mouseClick(progress->CancelButton(), Qt::LeftButton);
        // The cancel only asks the job to stop, so the checks wait until it has ended.
        ASSERT_TRUE(WaitForEnd());
        EXPECT_TRUE(SerializeRecord(ctx.Doc.Record) == before);
        EXPECT_EQ(ctx.Doc.DocumentPath, "mine.dat");
        EXPECT_EQ(prompt.Messages.back().Text, texts::MsgReadCancelled.In(1));
        // A cancelled read keeps no backup of the radio.
        EXPECT_TRUE(BackupFiles().isEmpty());
        TearDown();
        // Clears the messages so that back() in the next round is that round's own message.
        prompt.Messages.clear();
    }
}

TEST_F(TransferWindowsTest, RestoreListShowsTheBackupsNewestFirstAndWritesTheChosenOne)
{
    // Builds an image with channels 1 to 3 filled, so the list's last column shows 3.
    RadioImage image;
    FillImage(image);
    const std::uint8_t slot[] = {0x28, 0x12, 0x50, 0x00, 0x00, 0x28, 0x12, 0x50, 0x00, 0x00};
    // Channel ch starts at 16 + (ch - 1) * 18; for example, channel 3 starts at 52.
    for (int ch : {1, 2, 3}) std::copy(std::begin(slot), std::end(slot), image.begin() + 16 + (ch - 1) * 18);
    image[7424] = 0x07;
    QDir().mkpath(ctx.BackupFolder);
    // Two copies of the same image whose names differ only in time; the later one must head the
    // list and be the one restored.
    for (const char* name : {"2026-12-01_080000_8273_band0.img", "2026-12-13_150245_8273_band0.img"}) {
        QFile f(ctx.BackupFolder + QLatin1Char('/') + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char*>(image.data()), static_cast<qint64>(image.size()));
    }
    Start({});
    QStringList rows;
    // Ignores every modal except the restore window; records each row as its cells joined by '|',
    // then clicks Restore with the default selection.
    WhenModal([&rows](QWidget* w) {
        auto* window = qobject_cast<FrmRestoreBackup*>(w);
        if (!window) return;
        QTableWidget* t = window->Table();
        for (int r = 0; r < t->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < t->columnCount(); ++c) cells << t->item(r, c)->text();
            rows << cells.join(QLatin1Char('|'));
        }
        QTest::mouseClick(window->RestoreButton(), Qt::LeftButton);
    });
    prompt.Then(PromptAnswer::Ok);  // the write question
    main->Action(QStringLiteral("mnuRestoreBackup"))->trigger();
    ASSERT_TRUE(WaitForEnd());
    // Each row gives the time, the model, the band's range and the count of channels in use.
    EXPECT_EQ(rows, (QStringList{QStringLiteral("2026-12-13 15:02:45|8273|28.000000 - 29.700000 MHz|3"),
                                 QStringLiteral("2026-12-01 08:00:00|8273|28.000000 - 29.700000 MHz|3")}));
    // The question names what goes into the radio.
    EXPECT_EQ(prompt.Messages.front().Text,
              "Restore the backup of 2026-12-13 15:02:45 (MV-8273, 28.000000 - 29.700000 MHz) into the radio.\r\n"
              "Do you wish continue?");
    // The last message shows the chosen backup was written.
    EXPECT_EQ(prompt.Messages.back().Text, "Write Data Completed.");
}

// A write that stops midway names this radio's newest backup (same model and
// band) and opens Program > Restore Backup with it selected.
TEST_F(TransferWindowsTest, AWriteThatFailsMidwayOffersThisRadiosBackup)
{
    // Two backups of the same model, band 0 and band 1; only the band-0 one matches the document
    // and may be offered.
    QDir().mkpath(ctx.BackupFolder);
    const QString own = ctx.BackupFolder + QStringLiteral("/2026-12-13_150245_8273_band0.img");
    for (const QString& path : {own, ctx.BackupFolder + QStringLiteral("/2026-12-14_090000_8273_band1.img")}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8192, '\xFF'));
    }
    // The vanish option makes the simulator stop answering partway, so the write fails midway.
    Start({QStringLiteral("--vanish-after"), QStringLiteral("40")});
    QString selected;
    // A timer rather than WhenModal: the restore window opens after the failed job. It records the
    // selected path, then rejects, so nothing is restored.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&selected] {
        auto* window = qobject_cast<FrmRestoreBackup*>(QApplication::activeModalWidget());
        if (!window) return;
        selected = window->ChosenPath();
        window->reject();
    });
    poll.start(10);
    prompt.Then(PromptAnswer::Ok);  // the write question; Cancel to "Check Connection"
    main->Action(QStringLiteral("mnuWriteToRadio"))->trigger();
    // Waiting for the job to start first keeps WaitForEnd from passing before the write has begun.
    ASSERT_TRUE(QTest::qWaitFor([this] { return main->Radio().JobRunning(); }, 2000));
    ASSERT_TRUE(WaitForEnd());
    // The restore window opens only after the job has ended, so a separate wait covers it.
    ASSERT_TRUE(QTest::qWaitFor([&selected] { return !selected.isEmpty(); }, JobLimitMs));
    EXPECT_EQ(selected, own);
    // The message names the backup by its full path.
    EXPECT_TRUE(prompt.AskedText(
        "The write did not complete, and the radio holds a partly written set-up: write again, or restore the "
        "backup taken from this radio, " + U(own) + ": Program > Restore Backup opens with it selected."))
        << ::testing::PrintToString(prompt.Texts());
}

// SIGTERM or SIGHUP during a job: the job ends cleanly (cancelled, the radio out
// of programming mode), then the program closes as File > Exit would, without the
// unsaved-changes question, keeping the recovery copy of the modified document.
TEST_F(TransferWindowsTest, ASignalDuringAJobEndsItThenClosesKeepingTheRecoveryCopy)
{
    const QString state = TempFile(QStringLiteral("state"));
    // A temporary recovery folder, so the copies left behind can be counted.
    ctx.RecoveryFolder = state;
    Start({QStringLiteral("--delay"), QStringLiteral("4")});
    // A modified document is what makes a recovery copy due and an ordinary close ask the
    // unsaved-changes question.
    ModifyDocument();
    int shownPercent = 0;
    // progressShown reports the percent shown; the signal is raised only once it reaches 5, so it
    // arrives mid-write.
    QObject::connect(&main->Radio(), &RadioCommands::progressShown, [&shownPercent](int p) { shownPercent = p; });
    prompt.Then(PromptAnswer::Ok);  // the write question
    main->Action(QStringLiteral("mnuWriteToRadio"))->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&shownPercent] { return shownPercent >= 5; }, JobLimitMs));
    // Messages asked so far; the signal must add exactly one.
    const std::size_t asked = prompt.Messages.size();
    ::raise(SIGTERM);
    // The window hides only after the cancelled job has ended, so the checks below see the
    // finished job.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !main->isVisible(); }, JobLimitMs));
    EXPECT_FALSE(main->Radio().JobRunning());
    EXPECT_EQ(main->Radio().Runner().Job().Outcome(), JobOutcome::Cancelled);
    ASSERT_EQ(prompt.Messages.size(), asked + 1);  // the closing message only, no unsaved-changes question
    // rfind with position 0 checks only that the text starts with this sentence.
    EXPECT_EQ(prompt.Messages.back().Text.rfind("The write was cancelled, and the radio holds a partly written", 0),
              0u);
    // Destroys the window before the folder is counted, so the count is taken after the window's
    // shutdown.
    main.reset();
    EXPECT_EQ(QDir(state).entryList({QStringLiteral("recovery-*.copy")}, QDir::Files).size(), 1);
}

// Outside a job the same way out: the recovery copy stays only for a modified document.
TEST_F(TransferWindowsTest, ASignalOutsideAJobClosesAsExitWould)
{
    // A modified document must leave one recovery copy; a saved one must leave none.
    for (const bool modified : {true, false}) {
        const QString state = TempFile(modified ? QStringLiteral("modified") : QStringLiteral("saved"));
        ctx.RecoveryFolder = state;
        Start({});
        if (modified) ModifyDocument();
        ::raise(SIGHUP);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !main->isVisible(); }, JobLimitMs));
        // Not even the unsaved-changes question: the signal closes without asking.
        EXPECT_TRUE(prompt.Messages.empty()) << ::testing::PrintToString(prompt.Texts());
        // Stops this round's window and simulator before the count, as at the end of the job test.
        TearDown();
        EXPECT_EQ(QDir(state).entryList({QStringLiteral("recovery-*.copy")}, QDir::Files).size(), modified ? 1 : 0);
    }
}

TEST_F(TransferWindowsTest, CompareShowsTheDifferencesAndCancelWritesNothing)
{
    Start({});
    // With this item checked, a write first reads the radio and shows the differences.
    main->Action(QStringLiteral("mnuCompareBeforeWrite"))->setChecked(true);
    // Appends channel 7 after the last one in use, so the document differs from the blank radio
    // and the compare list cannot be empty.
    ChannelRecord& r = ctx.Doc.Record.Record(0, ++ctx.Doc.Record.ChannelCount[0]);
    r = ChannelRecord{};
    r.ChNo = 7;
    r.Used = 1;
    r.RxFreq.Assign("28125000");
    r.TxFreq.Assign("28125000");
    int rows = -1;
    // The first modal need not be the compare dialog, so the callback starts a heap timer that
    // outlives it and polls until the dialog is active.
    WhenModal([&rows](QWidget* w) {
        // The comparison's read runs first: wait for its dialog.
        QTimer* poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [poll, &rows] {
            auto* window = qobject_cast<FrmCompare*>(QApplication::activeModalWidget());
            if (!window) return;
            rows = window->Table()->rowCount();
            QTest::mouseClick(window->CancelButton(), Qt::LeftButton);
            // The timer deletes itself once it has found the dialog and clicked Cancel.
            poll->deleteLater();
            poll->stop();
        });
        poll->start(10);
        (void)w;
    });
    main->Action(QStringLiteral("mnuWriteToRadio"))->trigger();
    ASSERT_TRUE(QTest::qWaitFor([this] { return main->Radio().JobRunning(); }, 2000));
    ASSERT_TRUE(WaitForEnd());
    EXPECT_GT(rows, 0);
    // The comparison's read keeps a backup even though the write is then cancelled.
    EXPECT_EQ(BackupFiles().size(), 1);  // the radio as it was, kept
    for (const auto& m : prompt.Messages) EXPECT_NE(m.Text, "Write Data Completed.");
}

TEST_F(TransferWindowsTest, CompareWithARadioOfTheOtherBandNamesBothBandsBeforeAnyList)
{
    // A radio of band 1, while the document keeps its default band.
    Start({QStringLiteral("--band"), QStringLiteral("1")});
    main->Action(QStringLiteral("mnuCompareBeforeWrite"))->setChecked(true);
    bool compareShown = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&compareShown] {
        if (auto* window = qobject_cast<FrmCompare*>(QApplication::activeModalWidget())) {
            compareShown = true;
            window->reject();
        }
    });
    poll.start(10);
    main->Action(QStringLiteral("mnuWriteToRadio"))->trigger();
    ASSERT_TRUE(QTest::qWaitFor([this] { return main->Radio().JobRunning(); }, 2000));
    ASSERT_TRUE(WaitForEnd());
    // Lets pending events run once more, so a compare dialog opened late would still reach the
    // poll.
    QTest::qWait(0);
    EXPECT_FALSE(compareShown);
    // Both ranges appear in one message, the document's first and the radio's second.
    EXPECT_TRUE(prompt.AskedText(
        "Frequency band type is wrong.\r\nPC:28.000000 - 29.700000 MHz\r\nRadio:24.715000 - 30.105000 MHz"))
        << ::testing::PrintToString(prompt.Texts());
    EXPECT_TRUE(BackupFiles().isEmpty());  // refused before the read
}

// Verify after Writing checks every sent byte: the simulator stores the byte at
// 32, where no field lives, wrongly.
TEST_F(TransferWindowsTest, VerifyAfterWritingNamesAByteWhereNoFieldLives)
{
    Start({QStringLiteral("--miswrite-block"), QStringLiteral("32")});
    // Turns on the read-back after a write, which compares every byte sent.
    main->Action(QStringLiteral("mnuVerifyAfterWrite"))->setChecked(true);
    prompt.Then(PromptAnswer::Ok);  // the write question
    main->Action(QStringLiteral("mnuWriteToRadio"))->trigger();
    ASSERT_TRUE(QTest::qWaitFor([this] { return main->Radio().JobRunning(); }, 2000));
    ASSERT_TRUE(WaitForEnd());
    ASSERT_FALSE(prompt.Messages.empty());
    EXPECT_EQ(prompt.Messages.back().Icon, PromptIcon::Error);
    // The address appears in hex and in decimal: 0x0020 is 32.
    EXPECT_EQ(prompt.Messages.back().Text,
              "The write failed the check: the radio does not hold what was written (1 difference):\n"
              "address 0x0020 (32): written 0xFF, the radio holds 0x00\n"
              "To mend it: write again. There is no backup of this radio to restore.");
    EXPECT_TRUE(BackupFiles().isEmpty());  // the read-back holds what was just written: no backup
}

TEST_F(TransferWindowsTest, TransferItemsAreCheckableAndRemembered)
{
    Start({});
    QMenu* program = main->findChild<QMenu*>(QStringLiteral("mnuProgram"));
    ASSERT_NE(program, nullptr);
    QStringList captions;
    // Separators are skipped, so only the five items' captions are compared.
    for (QAction* a : program->actions())
        if (!a->isSeparator()) captions << a->text();
    EXPECT_EQ(captions, (QStringList{QStringLiteral("&Read from Radio"), QStringLiteral("&Write to Radio"),
                                     QStringLiteral("Restore &Backup..."),
                                     QStringLiteral("&Compare with the Radio before Writing"),
                                     QStringLiteral("&Verify after Writing")}));
    QAction* verify = main->Action(QStringLiteral("mnuVerifyAfterWrite"));
    EXPECT_TRUE(verify->isCheckable());
    EXPECT_FALSE(verify->isChecked());
    verify->setChecked(true);
    // A new window on the same context must read back the checked state the old window stored.
    main = std::make_unique<frmMain>(ctx);
    main->Load();
    EXPECT_TRUE(main->Action(QStringLiteral("mnuVerifyAfterWrite"))->isChecked());
    // Compare with the radio stays as it was, unchecked.
    EXPECT_FALSE(main->Action(QStringLiteral("mnuCompareBeforeWrite"))->isChecked());
}

}  // namespace
}  // namespace mv::gui::test
