// The window around the grid: groups, emergency channels, band, option
// columns, captions, closing, and a procedure that fails.

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "gui/app/Twips.h"
#include "gui/editors/ChannelGridColumns.h"
#include "core/channels/EmergencyChannels.h"
#include "gui/features/FrmOptFeatures.h"
#include "core/text/SharedTexts.h"

#include "GridFixture.h"

namespace mv::gui::test {
namespace {

// The emergency channel of group g is kept in the optional-features array at
// EmergencyChannelElement + g, as the channel number minus 1: the tests store 8 for channel 9 and
// read 11 after channel 12 is chosen.
std::int16_t& Emergency(AppContext& ctx, int g)
{
    return ctx.Doc.Record.OptFeatures[static_cast<std::size_t>(EmergencyChannelElement + g)];
}

TEST_F(GridTest, GroupChoiceStoresTheOpenEditFirstThenShowsTheGroup)
{
    SetChannels(0, {1});
    SetChannels(2, {5, 7});
    // 6 stands for channel 7, one of group C's channels, so the list shows 7.
    Emergency(ctx, 2) = 6;
    Reopen();
    Click(3, 1);
    // The typed 28.3 is not committed with Enter, so the group change itself must store it.
    Type("28.3");
    Win()->GroupList()->setCurrentIndex(2);

    ASSERT_NE(Channel(0, 3), nullptr);
    EXPECT_EQ(Channel(0, 3)->RxFreq.Str(), "28300000");
    EXPECT_EQ(ctx.Doc.Record.SelectedGroup, 2);
    EXPECT_EQ(Win()->CellText(5, 1), QStringLiteral("28.500000"));
    EXPECT_EQ(Win()->CellText(7, 2), QStringLiteral("28.500000"));
    EXPECT_TRUE(Win()->CellText(1, 1).isEmpty());
    EXPECT_TRUE(Win()->CellText(3, 1).isEmpty());
    // Of the six groups, only the shown group's emergency list and label are visible.
    for (int g = 0; g < 6; ++g) {
        EXPECT_EQ(Win()->EmergencyList(g)->isHidden(), g != 2) << g;
        EXPECT_EQ(Win()->EmergencyLabelOf(g)->isHidden(), g != 2) << g;
    }
    EXPECT_EQ(Win()->EmergencyLabelOf(2)->text(), QStringLiteral("C Emergency Channel"));
    EXPECT_EQ(Win()->EmergencyList(2)->currentText(), QStringLiteral("7"));
    EXPECT_TRUE(Win()->windowTitle().endsWith(QStringLiteral("---C")));
    // After the group change no cell is current, shown as (0, 0), and the editor is closed.
    EXPECT_EQ(Current(), std::make_pair(0, 0));
    EXPECT_TRUE(Win()->FreqEditor()->isHidden());
}

TEST_F(GridTest, OpensOnTheDocumentsGroup)
{
    SetChannels(3, {2});
    ctx.Doc.Record.SelectedGroup = 3;
    Reopen();
    // Group index 3 is shown as the letter D, which also ends the title.
    EXPECT_EQ(Win()->GroupList()->currentText(), QStringLiteral("D"));
    EXPECT_EQ(Win()->windowTitle(), QStringLiteral("Channel Information[Channel - 1]---D"));
    EXPECT_EQ(Win()->CellText(2, 1), QStringLiteral("28.500000"));
    EXPECT_FALSE(Win()->EmergencyList(3)->isHidden());
    EXPECT_TRUE(Win()->EmergencyList(0)->isHidden());
}

TEST_F(GridTest, EmergencyListOffersTheGroupsChannelsInAscendingOrder)
{
    // The channels are added in record order 9, 3, 12, and the list sorts them.
    SetChannels(1, {9, 3, 12});
    Emergency(ctx, 1) = 19;  // channel 20: not in the group
    ctx.Doc.Record.SelectedGroup = 1;
    Reopen();
    QComboBox* list = Win()->EmergencyList(1);
    EXPECT_EQ(Items(list), (QStringList{"3", "9", "12"}));
    // The stored channel 20 is not in the group, so the list shows its first item, 3, and leaves
    // the stored value alone.
    EXPECT_EQ(list->currentText(), QStringLiteral("3"));
    EXPECT_EQ(Emergency(ctx, 1), 19);  // showing stores nothing

    QTest::keyClick(list, Qt::Key_End);
    EXPECT_EQ(list->currentText(), QStringLiteral("12"));
    // End picks the last item, channel 12, which is stored as 11.
    EXPECT_EQ(Emergency(ctx, 1), 11);
}

TEST_F(GridTest, AChannelAddedOrDeletedInTheGridKeepsTheEmergencyChoiceShown)
{
    SetChannels(0, {3, 9});
    Emergency(ctx, 0) = 8;  // channel 9
    Reopen();
    QComboBox* list = Win()->EmergencyList(0);
    ASSERT_EQ(list->currentText(), QStringLiteral("9"));
    // Channel 1 comes with its receive frequency, channel 3 goes with it.
    Click(1, 1);
    Type("28.3");
    // Enter with a receive frequency adds channel 1; the list takes it in order and still shows 9,
    // though 9 moved from second to third place.
    Key(Qt::Key_Return);
    EXPECT_EQ(Items(list), (QStringList{"1", "3", "9"}));
    EXPECT_EQ(list->currentText(), QStringLiteral("9"));
    Click(3, 1);
    // Emptying channel 3's receive frequency and pressing Enter deletes the channel, as the list
    // then shows.
    ClearEditor();
    Key(Qt::Key_Return);
    EXPECT_EQ(Items(list), (QStringList{"1", "9"}));
    EXPECT_EQ(list->currentText(), QStringLiteral("9"));
    // The stored choice, channel 9 kept as 8, never changed.
    EXPECT_EQ(Emergency(ctx, 0), 8);
}

TEST_F(GridTest, OptionColumnsFollowSingleChangeData)
{
    CloseGrid();
    // 0 hides the option columns; the document is changed while the grid is closed, as CloseGrid
    // requires.
    ctx.Doc.Record.OptFeatures[opt::SingleChangeData] = 0;
    Reopen();
    QTableView* grid = Win()->Grid();
    // Columns 3 to 8 are the option columns, and a hidden one has width 0, while the columns after
    // them keep their widths in twips converted to pixels.
    for (int c = 3; c <= 8; ++c) EXPECT_EQ(grid->columnWidth(c), 0) << c;
    EXPECT_EQ(grid->columnWidth(9), TwipsToPixels(1000));
    EXPECT_EQ(grid->columnWidth(10), TwipsToPixels(1150));

    // The window itself is a ChannelGridColumns, so the cast reaches the call that shows the
    // columns directly.
    auto* columns = dynamic_cast<ChannelGridColumns*>(Win());
    ASSERT_NE(columns, nullptr);
    columns->SetOptionColumnsVisible(true);
    // Once shown, each option column is 1000 twips wide, and the number and RX columns keep 500
    // and 1200 twips.
    for (int c = 3; c <= 8; ++c) EXPECT_EQ(grid->columnWidth(c), TwipsToPixels(1000)) << c;
    EXPECT_EQ(grid->columnWidth(0), TwipsToPixels(500));
    EXPECT_EQ(grid->columnWidth(1), TwipsToPixels(1200));
}

TEST_F(GridTest, TheOptionalFeaturesWindowShowsAndHidesTheColumnsAtOnce)
{
    CloseGrid();
    ctx.Doc.Record.OptFeatures[opt::SingleChangeData] = 0;
    Reopen();
    main->OpenEditorWindow(NameOptFeatures);
    FrmOptFeatures* features = nullptr;
    // The optional features window opens as another MDI sub window next to the grid, and the loop
    // finds it by its type.
    for (QMdiSubWindow* sub : main->WindowArea()->subWindowList())
        if (auto* w = dynamic_cast<FrmOptFeatures*>(sub->widget())) features = w;
    ASSERT_NE(features, nullptr);
    QTableView* grid = Win()->Grid();

    // Each click toggles the check box, and the grid's columns change at once without the channel
    // window being reopened.
    features->Check1(6)->click();
    for (int c = 3; c <= 8; ++c) EXPECT_EQ(grid->columnWidth(c), TwipsToPixels(1000)) << c;
    features->Check1(6)->click();
    for (int c = 3; c <= 8; ++c) EXPECT_EQ(grid->columnWidth(c), 0) << c;
}

TEST_F(GridTest, HidingTheOptionColumnsStoresAndClosesTheirEditor)
{
    SetChannels(0, {1});
    ShowOptionColumns();
    Reopen();
    // Column 4 belongs to list editor 2 (the column minus 2); index 0 is its first choice.
    Click(1, 4);
    ExpectListEditorAt(1, 4);
    Win()->ListEditor(2)->setCurrentIndex(0);
    // Hiding the columns stores the open choice, Echo 0, before the editor closes.
    dynamic_cast<ChannelGridColumns*>(Win())->SetOptionColumnsVisible(false);
    EXPECT_EQ(Channel(0, 1)->Echo, 0);
    EXPECT_TRUE(Win()->ListEditor(2)->isHidden());
}

TEST_F(GridTest, ScreenReadersReadTheCellsAndTheColumnTitles)
{
    SetChannels(0, {1, 5});
    Reopen();
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(Win()->Grid());
    ASSERT_NE(grid, nullptr);
    QAccessibleTableInterface* table = grid->tableInterface();
    ASSERT_NE(table, nullptr);
    // The accessible table has all 60 rows and 12 columns, column 0 being the channel number.
    EXPECT_EQ(table->rowCount(), 60);
    EXPECT_EQ(table->columnCount(), 12);
    // Accessible rows count from 0 and CellText rows from 1, hence row - 1; row 2 holds no
    // channel, so its cell must read as empty as CellText does.
    for (const auto& [row, col] : {std::pair{1, 1}, {5, 2}, {5, 11}, {2, 1}}) {
        QAccessibleInterface* cell = table->cellAt(row - 1, col);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text(QAccessible::Name), Win()->CellText(row, col)) << row << "," << col;
    }
    // Row 5's number cell reads 5, and row 1's RX cell reads the frequency itself.
    EXPECT_EQ(table->cellAt(4, 0)->text(QAccessible::Name), QStringLiteral("5"));
    EXPECT_EQ(table->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("28.500000"));
    // Row 0 of CellText is the title row, so a column's description is its title.
    EXPECT_EQ(table->columnDescription(1), Win()->CellText(0, 1));
}

TEST_F(GridTest, CaptionsTitlesAndListsInChinese)
{
    CloseGrid();
    // Both language indices are set to 2 while the grid is closed, so the reopened window is built
    // in Chinese.
    ctx.Settings.LanguageIndex = ctx.Settings.PreviousLanguageIndex = 2;
    Reopen();
    frmCommChInfo* w = Win();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("信道信息[信道 - 1]---A"));
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("频段选择"));
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("组"));
    EXPECT_EQ(w->EmergencyLabelOf(0)->text(), QStringLiteral("A 紧急信道"));
    EXPECT_EQ(w->findChild<QPushButton*>(QStringLiteral("CommandClose"))->text(), QStringLiteral("关闭(&C)"));
    EXPECT_EQ(w->CellText(0, 0), QStringLiteral("信道"));
    EXPECT_EQ(w->CellText(0, 2), QStringLiteral("发射频率"));
    EXPECT_EQ(w->CellText(0, 11), QStringLiteral("CTCSS/DCS 编码"));
    EXPECT_EQ(w->CellText(60, 0), QStringLiteral("60"));
    EXPECT_EQ(Items(w->ListEditor(1)), (QStringList{"不使用", "使用"}));
    EXPECT_EQ(Items(w->ListEditor(7)), (QStringList{"删除", "添加"}));
    // The two CTCSS/DCS lists, columns 10 and 11, hold 144 codes each, starting with Off, and keep
    // them untranslated.
    EXPECT_EQ(w->ListEditor(9)->count(), 144);
    EXPECT_EQ(w->ListEditor(9)->itemText(0), QStringLiteral("Off"));
    EXPECT_EQ(w->ListEditor(8)->itemText(143), QStringLiteral("D754N"));
    // Every label ends 100 twips before its list.
    const std::pair<const char*, QComboBox*> pairs[] = {
        {"Label1", w->BandList()}, {"Label2", w->GroupList()}, {"Label3_0", w->EmergencyList(0)}};
    for (const auto& [name, list] : pairs) {
        const QLabel* label = w->findChild<QLabel*>(QString::fromLatin1(name));
        EXPECT_GE(label->x(), 0) << name;
        // The gap between a label's right edge and its list is compared with 100 twips in pixels,
        // allowing 1 pixel for rounding.
        EXPECT_NEAR(list->x() - (label->x() + label->width()), TwipsToPixels(100), 1) << name;
    }

    ctx.Settings.LanguageIndex = 1;
    // Only the channel window is re-captioned for language 1, and its column titles, lists and
    // title all follow.
    w->ReShowChInfoByLanguage();
    EXPECT_EQ(w->CellText(0, 2), QStringLiteral("TX FreQuency"));
    EXPECT_EQ(Items(w->ListEditor(3)), (QStringList{"Disable", "Enable"}));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Channel Information[Channel - 1]---A"));
}

TEST_F(GridTest, SameBandAsksNothing)
{
    // Index 0 is the band already shown, so choosing it again asks nothing and starts no new
    // document.
    Q_EMIT Win()->BandList()->activated(0);
    EXPECT_TRUE(prompt.Messages.empty());
    EXPECT_FALSE(main->TimerReNew().isActive());
}

TEST_F(GridTest, CancelInTheBandQuestionChangesNothingAndShowsTheDocumentsBandAgain)
{
    const RecordBytes before = SerializeRecord(ctx.Doc.Record);
    // Down picks the other band, which asks the warning question; no answer is scripted here, and
    // nothing changes.
    QTest::keyClick(Win()->BandList(), Qt::Key_Down);

    ASSERT_EQ(prompt.Messages.size(), 1u);
    EXPECT_EQ(prompt.Messages[0].Text, "All data will be cleared.");
    EXPECT_EQ(prompt.Messages[0].Buttons, PromptButtons::OkCancel);
    EXPECT_EQ(prompt.Messages[0].Icon, PromptIcon::Warning);
    EXPECT_EQ(ctx.Doc.BandText, Band0Text);
    EXPECT_EQ(SerializeRecord(ctx.Doc.Record), before);
    // The band list goes back to the document's band.
    EXPECT_EQ(Win()->BandList()->currentText(), QString::fromLatin1(Band0Text));
    EXPECT_FALSE(main->TimerReNew().isActive());
}

TEST_F(GridTest, OkInTheBandQuestionStartsANewDocumentOfTheOtherBand)
{
    // The scripted Ok answers the warning, so the band text changes at once and the renewal timer
    // starts.
    prompt.Then(PromptAnswer::Ok);
    frmCommChInfo* old = Win();
    QTest::keyClick(old->BandList(), Qt::Key_Down);
    EXPECT_EQ(ctx.Doc.BandText, Band1Text);
    EXPECT_TRUE(main->TimerReNew().isActive());

    // The new document arrives once the timer has fired: the test waits until the timer is idle
    // and a different channel window has opened.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !main->TimerReNew().isActive() && Win() && Win() != old; }));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Win()->BandList()->currentText(), QString::fromLatin1(Band1Text));
    EXPECT_DOUBLE_EQ(ctx.Doc.BandLowerLimit, 24.715);
}

TEST_F(GridTest, ClosingStoresTheOpenEdit)
{
    Click(4, 1);
    Type("28.4");
    // A real click on the close button, after which the test waits until no sub window is left.
    QTest::mouseClick(Win()->findChild<QPushButton*>(QStringLiteral("CommandClose")), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return main->WindowArea()->subWindowList().isEmpty(); }));
    ASSERT_NE(Channel(0, 4), nullptr);
    EXPECT_EQ(Channel(0, 4)->RxFreq.Str(), "28400000");
}

TEST_F(GridTest, CommitEditStoresAndLeavesTheEditorOpen)
{
    Click(4, 1);
    Type("28.4");
    // CommitEdit stores the typed 28.4 and rewrites the editor text in its stored form, 28.400000.
    Win()->CommitEdit();
    ASSERT_NE(Channel(0, 4), nullptr);
    ExpectFreqEditorAt(4, 1);
    EXPECT_EQ(Win()->FreqEditor()->text(), QStringLiteral("28.400000"));
}

TEST_F(GridTest, AProcedureThatFailsTellsItsNameAndTheWindowStaysOpen)
{
    // The out-of-range message for 31 is the question that throws, and only the first time.
    FailingPrompt failing("Frequency is out of range.\r\n28.000000 - 29.700000 MHz");
    ctx.Prompt = &failing;
    Click(6, 1);
    Type("31");
    Key(Qt::Key_Return);
    // The test's own prompt is put back before the local failing prompt goes out of scope.
    ctx.Prompt = &prompt;

    ASSERT_EQ(failing.Messages.size(), 1u);
    // The only recorded message is the procedure's name with an Ok button, since the throwing
    // question was never recorded.
    EXPECT_EQ(failing.Messages[0].Text, "frmCommChInfo_SaveShowGridData");
    EXPECT_EQ(failing.Messages[0].Buttons, PromptButtons::Ok);
    ASSERT_NE(Win(), nullptr);
    // Nothing was stored: channel 6 does not exist, and its 11 cells are empty.
    EXPECT_EQ(Channel(0, 6), nullptr);
    EXPECT_EQ(RowTexts(6), QStringList(11, QString()));
    ExpectFreqEditorAt(6, 1);

    // The window still works: a valid frequency on the same cell creates channel 6.
    Type("28.6");
    Key(Qt::Key_Return);
    ASSERT_NE(Channel(0, 6), nullptr);
}

TEST_F(GridTest, TheUnsavedChangesQuestionCountsTheOpenEdit)
{
    // The snapshot marks the document as unchanged, so only the typed, uncommitted 28.4 can make
    // it differ.
    TakeSnapshot(ctx.Doc);
    Click(4, 1);
    Type("28.4");
    main->close();  // the scripted answer cancels
    // Closing asks the unsaved-changes question in language 1, which shows the open edit was
    // stored before the check.
    ASSERT_EQ(MessageTexts(), std::vector<std::string>{texts::MsgUnsavedChanges.In(1)});
    ASSERT_NE(Channel(0, 4), nullptr);
    // After the cancel the window stays, with the editor still on its cell.
    ExpectFreqEditorAt(4, 1);
}

TEST_F(GridTest, ALanguageChangeKeepsTheChoiceOfAnOpenListEditor)
{
    SetChannels(0, {1});
    Reopen();
    Click(1, 9);
    ASSERT_EQ(Win()->ListEditor(7)->currentText(), QStringLiteral("Add"));
    ctx.Settings.LanguageIndex = 2;
    Win()->ReShowChInfoByLanguage();
    // The list editor keeps its item, now shown as the Chinese word for Add.
    EXPECT_EQ(Win()->ListEditor(7)->currentText(), QStringLiteral("添加"));
    // Clicking another cell stores the choice: Scan 1, the Add value.
    Click(1, 1);
    EXPECT_EQ(Channel(0, 1)->Scan, 1);
}

TEST_F(GridTest, ScrollingKeepsTheEditorOnItsRow)
{
    Click(2, 1);
    QTableView* grid = Win()->Grid();
    // The scroll bar moves 10 steps, and the editor follows its cell wherever the cell now lies.
    grid->verticalScrollBar()->setValue(10);
    EXPECT_EQ(Win()->FreqEditor()->geometry(), grid->visualRect(grid->model()->index(1, 1)));
    // Scrolled back, the editor is open, focused and placed on its cell as before.
    grid->verticalScrollBar()->setValue(0);
    ExpectFreqEditorAt(2, 1);
}

}  // namespace
}  // namespace mv::gui::test

namespace mv::gui::test {
namespace {

// The colour near the left edge of the cell as the grid paints it, without the
// editors that lie over it.
QColor CellColour(QTableView* grid, int row, int col)
{
    const QRect r = grid->visualRect(grid->model()->index(row - 1, col));
    // The shot is filled black first; the viewport then paints only itself and its background, and
    // since DrawChildren is not among the flags, editors lying over the cell are left out.
    QImage shot(grid->viewport()->size(), QImage::Format_RGB32);
    shot.fill(Qt::black);
    grid->viewport()->render(&shot, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    // The pixel read is 3 pixels in from the cell's left edge, at its vertical centre.
    return shot.pixelColor(r.left() + 3, r.center().y());
}

TEST_F(GridTest, CurrentCellIsHighlightedAndTheOpenEditorFramedAlsoOnAnEmptyRow)
{
    QTableView* grid = Win()->Grid();
    // The highlight colour of the active group, since the fixture's SetUp activates the window.
    const QColor highlight = grid->palette().color(QPalette::Active, QPalette::Highlight);
    // Row 1 holds a channel, row 5 is empty.
    for (const auto& [row, col] : {std::pair{1, 1}, std::pair{1, 2}, std::pair{5, 1}}) {
        // The trace names the case as row * 100 + col, e.g. 102 for row 1, column 2.
        SCOPED_TRACE(row * 100 + col);
        Click(row, col);
        ASSERT_EQ(Current(), std::make_pair(row, col));
        // The open editor lies over the cell: its edge is drawn in the highlight colour.
        QWidget* editor = col <= 2 ? static_cast<QWidget*>(Win()->FreqEditor()) : Win()->ListEditor(col - 2);
        ASSERT_FALSE(editor->isHidden());
        if (col <= 2) {
            // The grabbed editor's left edge at mid height and its top edge at mid width must both
            // be in the highlight colour.
            const QImage shot = editor->grab().toImage();
            EXPECT_EQ(shot.pixelColor(0, shot.height() / 2), highlight);
            EXPECT_EQ(shot.pixelColor(shot.width() / 2, 0), highlight);
        }
        // Beneath it (and when it is closed) the cell itself shows where the cursor is.
        EXPECT_EQ(CellColour(grid, row, col), highlight);
        // A cell of the same column in another row (row 2 for row 1, row 1 for row 5) must not be
        // highlighted.
        EXPECT_NE(CellColour(grid, row == 1 ? 2 : 1, col), highlight);
    }
}

}  // namespace
}  // namespace mv::gui::test
