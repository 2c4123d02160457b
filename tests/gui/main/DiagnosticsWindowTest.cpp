// Help > Check Connection and Help > Save Diagnostic Report on a fresh main
// window, against mv8273-sim.

#include <QComboBox>
#include <QFileInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "gui/dialogs/FrmCheckConnection.h"
#include "core/features/MessageLine.h"
#include "gui/MainFixture.h"
#include "gui/main/Diagnostics.h"
#include "gui/main/RadioCommands.h"
#include "platform/SerialTrace.h"
#include "core/radio/CodePage.h"

namespace mv::gui::test {

namespace {

// The simulator on a pseudo-terminal for one test.
class Sim {
public:
    // Starts the simulator and takes its first output line as the port path. If the start or the
    // first output takes more than 10 s, path_ stays empty and the tests skip.
    Sim()
    {
        process_.start(QStringLiteral(MV_BIN_DIR "/mv8273-sim"), {});
        if (process_.waitForStarted(10000) && process_.waitForReadyRead(10000))
            path_ = QString::fromUtf8(process_.readLine()).trimmed();
    }
    ~Sim()
    {
        // Asks the process to end and kills it after 5 s, so no simulator outlives its test.
        process_.terminate();
        if (!process_.waitForFinished(5000)) process_.kill();
    }
    const QString& Path() const { return path_; }

private:
    QProcess process_;
    QString path_;
};

class DiagnosticsWindowTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // Points at the fixture's own member, which lives as long as the test.
        ctx.Codes = &codes;  // the radio jobs convert the radio's texts
    }
    Latin1CodePage codes;
};

}  // namespace

TEST_F(DiagnosticsWindowTest, HelpMenuItemsInBothLanguagesWithLettersOfTheirOwn)
{
    QMenu* help = main->findChild<QMenu*>(QStringLiteral("mnuHelp"));
    ASSERT_NE(help, nullptr);
    // Index 1 gives the English texts and 2 the Chinese ones; each switch goes through
    // Change_Language before checking.
    for (int lang : {1, 2}) {
        ctx.Settings.LanguageIndex = lang;
        main->Change_Language();
        EXPECT_EQ(main->Action(QStringLiteral("mnuHelpCheckConnection"))->text(),
                  lang == 1 ? QStringLiteral("&Check Connection...") : QStringLiteral("检查连接(&C)..."));
        EXPECT_EQ(main->Action(QStringLiteral("mnuHelpDiagnosticReport"))->text(),
                  lang == 1 ? QStringLiteral("Save &Diagnostic Report...") : QStringLiteral("保存诊断报告(&D)..."));
        // AccessLetters is called a second time only to print the letters when the check fails.
        EXPECT_TRUE(LettersOfTheirOwn(AccessLetters("mnuHelp"))) << AccessLetters("mnuHelp").join(u',').toStdString();
    }
}

TEST_F(DiagnosticsWindowTest, CheckConnectionShowsTheRadiosModelAndKeepsTheTrace)
{
    Sim sim;
    if (sim.Path().isEmpty()) GTEST_SKIP() << "mv8273-sim not built";
    ctx.Settings.PortName = sim.Path().toStdString();
    // The window gets the main window's trace, so whatever the check sends is seen later through
    // main->Diag().
    FrmCheckConnection window(ctx, &main->Diag().Trace(), main.get());
    window.show();
    // The port box starts on the port stored in the settings.
    EXPECT_EQ(window.PortBox()->currentText(), sim.Path());
    QSignalSpy finished(&window, &FrmCheckConnection::checkFinished);
    QTest::mouseClick(window.CheckButton(), Qt::LeftButton);
    // The count is checked first because the signal may already have fired; wait only catches a
    // new emission and would otherwise time out.
    ASSERT_TRUE(finished.count() > 0 || finished.wait(20000));
    const QString result = window.ResultView()->toPlainText();
    EXPECT_TRUE(result.contains(QStringLiteral("radio: the radio answered: model 8273, band 0")))
        << result.toStdString();
    // The button is enabled again once the check has ended.
    EXPECT_TRUE(window.CheckButton()->isEnabled());
    const std::string trace = main->Diag().Trace().Text();
    // The trace keeps both directions, a TX line for what was sent and an RX line for the answer.
    EXPECT_NE(trace.find(" TX    7 50 52 4f 47 52 41 4d"), std::string::npos) << trace;
    EXPECT_NE(trace.find(" RX   14 50 38 32 37 33"), std::string::npos) << trace;
}

TEST_F(DiagnosticsWindowTest, ReportHoldsTheSectionsAndOfTheDocumentOnlyModelAndBand)
{
    Sim sim;
    if (sim.Path().isEmpty()) GTEST_SKIP() << "mv8273-sim not built";
    ctx.Settings.PortName = sim.Path().toStdString();
    // A radio job first, so the report has its trace.
    QSignalSpy ended(&main->Radio(), &RadioCommands::jobEnded);
    // Answers Ok to the question asked before the read starts.
    prompt.Then(PromptAnswer::Ok);  // "Do you wish continue?"
    main->Radio().ReadFromRadio();
    ASSERT_TRUE(ended.count() > 0 || ended.wait(30000));
    // The second argument of jobEnded must be true for the report's trace to come from a completed
    // read.
    ASSERT_TRUE(ended.front().at(1).toBool());

    // A private text in the document; the check below requires that the report leaves it out.
    StoreMessageLine(ctx.Doc.Record.EmbeddedMessage[0], "PRIVATE LINE");
    const QString path = TempFile(QStringLiteral("report.txt"));
    // Supplies the path the save dialog returns for the report.
    dialogs.SaveAnswers.push_back(path);
    main->Action(QStringLiteral("mnuHelpDiagnosticReport"))->trigger();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const std::string report = f.readAll().toStdString();
    // Besides the section headers, the TX fragment proves the read's trace reached the report.
    for (const char* part : {"== Program ==", "version: " MV_VERSION_STRING, "== System ==", "Qt: ",
                             "== Port settings ==", "== Serial ports ==", "== Port doctor ==",
                             "== Last serial trace ==", " TX    7 50 52"})
        EXPECT_NE(report.find(part), std::string::npos) << part;
    EXPECT_NE(report.find("port: " + sim.Path().toStdString()), std::string::npos);
    EXPECT_NE(report.find("document: model " + ctx.Doc.ModelName + ", band " + ctx.Doc.BandText), std::string::npos);
    EXPECT_EQ(report.find("PRIVATE LINE"), std::string::npos);
    ASSERT_FALSE(prompt.Messages.empty());
    // The last message names where the report was saved.
    EXPECT_NE(prompt.Messages.back().Text.find("saved as"), std::string::npos);
}

}  // namespace mv::gui::test
