// The print dialog's buttons and the band picture panel of the channel window.

#include <QCheckBox>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QToolTip>

#include "gui/channels/BandPanel.h"
#include "gui/channels/frmCommChInfo.h"
#include "gui/dialogs/FrmPrintList.h"
#include "gui/MainFixture.h"
#include "support/PdfText.h"
#include "support/ReportDocument.h"

namespace mv::gui::test {
namespace {

class PrintListButtonsTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        // The document gets a path so the report and the PDF's preset name can be derived from
        // club.dat.
        ctx.Doc = mv::test::ReportDocument();
        ctx.Doc.DocumentPath = "/home/op/club.dat";
        dialog = std::make_unique<FrmPrintList>(ctx);
        dialog->show();
        dialog->activateWindow();
        // The dialog must be active for QTest key clicks to reach its boxes.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }
    // Checkboxes and boxes are found by object names carrying the index in parentheses, such as
    // "Check1(0)" and "Text1(0)".
    QCheckBox* Check(int i) const { return dialog->findChild<QCheckBox*>(QStringLiteral("Check1(%1)").arg(i)); }
    QLineEdit* Box(int i) const { return dialog->findChild<QLineEdit*>(QStringLiteral("Text1(%1)").arg(i)); }
    void Click(const char* name)
    {
        QTest::mouseClick(dialog->findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
    }
    // Groups A..C in the first range, E alone in the second.
    void ChooseThreeGroupsAndTheLocalInformation()
    {
        Check(0)->setChecked(true);
        // Lower-case "a" is typed, yet the range begins at group A, as the later checks expect.
        QTest::keyClicks(Box(0), QStringLiteral("a"));
        QTest::keyClicks(Box(1), QStringLiteral("C"));
        Check(1)->setChecked(true);
        QTest::keyClicks(Box(2), QStringLiteral("5"));
        Check(3)->setChecked(true);  // Local Information: the message lines
    }

    std::unique_ptr<FrmPrintList> dialog;
};

TEST_F(PrintListButtonsTest, PreviewShowsTheReportPages)
{
    ChooseThreeGroupsAndTheLocalInformation();
    int pages = 0;
    QString caption;
    // The callback runs once the modal window opens. It records the name and page count, then
    // closes the window so that the Click below returns.
    WhenModal([&](QWidget* w) {
        ASSERT_NE(w, nullptr);
        caption = w->objectName();
        auto* preview = w->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(preview, nullptr);
        pages = preview->pageCount();
        w->close();
    });
    Click("CommandPreview");
    EXPECT_EQ(caption, QStringLiteral("PrintPreview"));
    // Band picture, group A over two pages, B, C, E and the message lines after it.
    EXPECT_EQ(pages, 6);
    EXPECT_TRUE(dialog->isVisible());
    // A successful preview shows no message and leaves the print dialog open.
    EXPECT_TRUE(prompt.Messages.empty());
}

TEST_F(PrintListButtonsTest, SavePdfWritesTheChosenReport)
{
    // PdfPages depends on pdftotext to read the written pages.
    if (!mv::test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    ChooseThreeGroupsAndTheLocalInformation();
    const QString pdf = TempFile(QStringLiteral("club.pdf"));
    dialogs.SaveAnswers.push_back(pdf);
    Click("CommandPdf");
    // The preset name is the document's file name with a .pdf suffix: club.dat becomes club.pdf.
    EXPECT_EQ(dialogs.LastPreset, QStringLiteral("club.pdf"));
    EXPECT_EQ(dialogs.LastFilter, QStringLiteral("PDF files (*.pdf)"));
    const QStringList pages = mv::test::PdfPages(pdf);
    ASSERT_EQ(pages.size(), 6);
    const QString all = pages.join(QLatin1Char('\n'));
    for (const auto& c : mv::test::ReportChannels()) EXPECT_TRUE(all.contains(QString::fromStdString(c.Rx))) << c.Rx;
    EXPECT_TRUE(all.contains(QStringLiteral("club.dat")));
    EXPECT_TRUE(all.contains(QStringLiteral("Group B")));
    // Group D lies outside both ranges, and the unchecked sections ("Optional Features", "Embedded
    // Message") are absent.
    EXPECT_FALSE(all.contains(QStringLiteral("Group D")));
    EXPECT_TRUE(all.contains(QStringLiteral("SUNDAY 19:00")));
    EXPECT_FALSE(all.contains(QStringLiteral("Optional Features")));
    EXPECT_TRUE(all.contains(QStringLiteral("Local Information")));
    EXPECT_FALSE(all.contains(QStringLiteral("Embedded Message")));
    EXPECT_TRUE(pages.back().contains(QStringLiteral("Page 6 of 6")));

    // Cancelling the file dialog writes nothing.
    QFile::remove(pdf);
    // No path is queued this time, so the file dialog is cancelled and no file appears.
    Click("CommandPdf");
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_TRUE(prompt.Messages.empty());
}

TEST_F(PrintListButtonsTest, OkPrintsThroughThePrintDialog)
{
    if (!mv::test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    Check(0)->setChecked(true);
    QTest::keyClicks(Box(0), QStringLiteral("E"));
    const QString pdf = TempFile(QStringLiteral("printed.pdf"));
    // Pointing the dialog's printer at a file lets the printed pages be read back as a PDF.
    dialog->Printer().setOutputFileName(pdf);
    QString shown;
    WhenModal([&](QWidget* w) {
        ASSERT_NE(w, nullptr);
        shown = w->objectName();
        static_cast<QDialog*>(w)->accept();
    });
    Click("Command1");
    EXPECT_EQ(shown, QStringLiteral("PrintDialog"));
    // Printing also closes the dialog.
    EXPECT_FALSE(dialog->isVisible());  // printed and closed
    const QString all = mv::test::PdfPages(pdf).join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QStringLiteral("Group E")));
    EXPECT_TRUE(all.contains(QStringLiteral("29.645000")));
}

TEST_F(PrintListButtonsTest, SetupOpensThePageSetupAndCancelCloses)
{
    bool pageSetup = false;
    WhenModal([&](QWidget* w) {
        ASSERT_NE(w, nullptr);
        // The modal is identified by class name through QObject::inherits.
        pageSetup = w->inherits("QPageSetupDialog");
        static_cast<QDialog*>(w)->reject();
    });
    Click("CommandSet");
    EXPECT_TRUE(pageSetup);
    EXPECT_TRUE(dialog->isVisible());
    Click("Command2");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

// "G" is outside A to F. The message is shown, the box gets the focus back, and no file dialog
// opens.
TEST_F(PrintListButtonsTest, ARangeBoxWithoutAGroupIsToldAndNothingHappens)
{
    Check(1)->setChecked(true);
    QTest::keyClicks(Box(3), QStringLiteral("G"));
    Click("CommandPdf");
    EXPECT_EQ(dialogs.SaveCalls, 0);
    ASSERT_EQ(prompt.Messages.size(), 1u);
    EXPECT_EQ(prompt.Messages[0].Text, "Please enter a group from A to F.");
    EXPECT_EQ(QApplication::focusWidget(), Box(3));
}

using BandPanelTest = MainWindowFixture;

TEST_F(BandPanelTest, MarksNameTheirChannelsAndThePanelHides)
{
    ctx.Doc = mv::test::ReportDocument();
    main->OpenEditorWindow(QStringLiteral("frmCommChInfo"));
    auto* window = main->findChild<frmCommChInfo*>();
    ASSERT_NE(window, nullptr);
    BandPanel* panel = window->BandPicture();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ASSERT_TRUE(panel->isVisible());
    // grab() paints the panel offscreen, which places the marks that Hits() returns.
    panel->grab();  // paints, so the marks have their places

    QStringList tips;
    for (const auto& hit : panel->Hits()) tips << panel->ToolTipAt(hit.Area.center().toPoint());
    // An RX mark and a TX mark of one channel give the same text, so duplicates are removed before
    // counting.
    tips.removeDuplicates();
    EXPECT_EQ(tips.size(), 68);  // every channel in use, TX marks naming the same channel
    EXPECT_TRUE(tips.contains(QStringLiteral("Group A, CH 1: RX 28.005000, TX 28.005000")));
    EXPECT_TRUE(tips.contains(QStringLiteral("Group C, CH 3: RX 29.315000, TX 29.415000")));
    // (1, 1) lies on no mark, so no tooltip text is given.
    EXPECT_EQ(panel->ToolTipAt(QPoint(1, 1)), QString());

    // Hovering a mark shows its tooltip.
    const auto& hit = panel->Hits().front();
    const QPoint at = hit.Area.center().toPoint();
    // A ToolTip help event sent straight to the panel stands in for hovering over the mark's
    // centre.
    QHelpEvent help(QEvent::ToolTip, at, panel->mapToGlobal(at));
    QApplication::sendEvent(panel, &help);
    EXPECT_EQ(QToolTip::text(), panel->ToolTipAt(at));
    QToolTip::hideText();

    const int gridHeight = window->Grid()->height();
    QTest::mouseClick(panel->ToggleButton(), Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
    // Hiding the panel gives its room to the grid; showing it again returns the grid to its
    // earlier height.
    EXPECT_GT(window->Grid()->height(), gridHeight);
    EXPECT_EQ(panel->ToggleButton()->text(), QStringLiteral("Show Band Picture"));
    QTest::mouseClick(panel->ToggleButton(), Qt::LeftButton);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(window->Grid()->height(), gridHeight);
}

}  // namespace
}  // namespace mv::gui::test
