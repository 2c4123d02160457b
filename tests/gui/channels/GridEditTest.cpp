// Editing cells: where the editor opens, what Enter, Tab and the arrow keys
// do, and what reaches the document.

#include "GridFixture.h"
#include "core/channels/EmergencyChannels.h"
#include "core/document/DataFileRecord.h"

namespace mv::gui::test {
namespace {

// The window opens with the receive editor on row 1, showing that cell's text.
TEST_F(GridTest, OpensWithTheReceiveEditorOfRowOneAndTheTitleOfChannelOne)
{
    ExpectFreqEditorAt(1, 1);
    EXPECT_EQ(Win()->FreqEditor()->text(), Win()->CellText(1, 1));
    EXPECT_TRUE(Win()->windowTitle().startsWith(QStringLiteral("Channel Information[Channel - 1]---")));
}

TEST_F(GridTest, EnteringColumnsTwoToTenOfAnEmptyRowOpensTheReceiveEditorOfThatRow)
{
    // Option columns are shown and the window reopened, so columns 3 to 8 can be clicked.
    ShowOptionColumns();
    Reopen();
    for (int col = 2; col <= 10; ++col) {
        SCOPED_TRACE(col);
        Click(5, col);
        ExpectFreqEditorAt(5, 1);
        EXPECT_TRUE(Win()->FreqEditor()->text().isEmpty());
        // Going back to row 1 between clicks makes each pass enter row 5 afresh.
        Click(1, 1);
    }
    EXPECT_TRUE(prompt.Messages.empty());
    EXPECT_EQ(Channel(0, 5), nullptr);
}

TEST_F(GridTest, ReceiveFrequencyOnAnEmptyRowCreatesTheChannelAndOpensItsTransmitEditor)
{
    Click(7, 1);
    // 28.0155 is stored as 28015500, the typed value times 1,000,000. The transmit frequency
    // copies it, and Scan and Echo start at 1.
    Type("28.0155");
    Key(Qt::Key_Return);

    const ChannelRecord* ch = Channel(0, 7);
    ASSERT_NE(ch, nullptr);
    EXPECT_EQ(ch->RxFreq.Str(), "28015500");
    EXPECT_EQ(ch->TxFreq.Str(), "28015500");
    EXPECT_EQ(ch->Scan, 1);
    EXPECT_EQ(ch->Echo, 1);
    EXPECT_EQ(RowTexts(7), (QStringList{"28.015500", "28.015500", "Disable", "Enable", "Disable", "Disable",
                                        "Disable", "Disable", "Add", "Off", "Off"}));
    // The emergency list of the group offers the new channel at once.
    EXPECT_TRUE(Items(Win()->EmergencyList(0)).contains(QStringLiteral("7")));
    // After the new channel is created, the editor moves on to the transmit column with its text
    // selected for overtyping.
    ExpectFreqEditorAt(7, 2);
    EXPECT_EQ(Win()->FreqEditor()->text(), QStringLiteral("28.015500"));
    EXPECT_EQ(Win()->FreqEditor()->selectedText(), QStringLiteral("28.015500"));
    EXPECT_TRUE(Win()->windowTitle().startsWith(QStringLiteral("Channel Information[Channel - 7]")));
}

TEST_F(GridTest, EnterOnAnEmptiedReceiveFrequencyMovesDownAndDeletesTheChannelWhenTheGroupHasOthers)
{
    // Group 0 holds channels 1 and 4, so emptying row 4 may delete it.
    SetChannels(0, {1, 4});
    Reopen();
    ASSERT_EQ(Items(Win()->EmergencyList(0)), (QStringList{"1", "4"}));
    Click(4, 1);
    ClearEditor();
    Key(Qt::Key_Return);

    ExpectFreqEditorAt(5, 1);
    EXPECT_EQ(Channel(0, 4), nullptr);
    // The group's count falls from 2 to 1, and all 11 cells of row 4 go empty.
    EXPECT_EQ(ctx.Doc.Record.ChannelCount[0], 1);
    EXPECT_EQ(RowTexts(4), QStringList(11, QString()));
    EXPECT_EQ(Items(Win()->EmergencyList(0)), QStringList{"1"});
}

TEST_F(GridTest, EnterOnTheEmptiedReceiveFrequencyOfTheGroupsOnlyChannelKeepsIt)
{
    SetChannels(0, {3});
    Reopen();
    Click(3, 1);
    ClearEditor();
    Key(Qt::Key_Return);

    // The move down still happens, but the group's only channel keeps its old value and no message
    // is shown.
    ExpectFreqEditorAt(4, 1);
    ASSERT_NE(Channel(0, 3), nullptr);
    EXPECT_EQ(Win()->CellText(3, 1), QStringLiteral("28.500000"));
    EXPECT_TRUE(prompt.Messages.empty());
}

TEST_F(GridTest, EnterInTheLastColumnOfRowSixtyGoesToColumnOneOfRowOne)
{
    SetChannels(0, {1, 60});
    Reopen();
    // Row 60 is the last row, so Enter in column 11 wraps to row 1, column 1.
    Click(60, 11);
    ExpectListEditorAt(60, 11);
    Key(Qt::Key_Return);
    ExpectFreqEditorAt(1, 1);
    EXPECT_EQ(Win()->FreqEditor()->text(), QStringLiteral("28.500000"));
}

TEST_F(GridTest, TheLastColumnOfAnEmptyRowOpensButStoresNothing)
{
    const DataFileRecord before = ctx.Doc.Record;
    Click(8, 11);
    ExpectListEditorAt(8, 11);
    // List editors are indexed by column minus 2, so index 9 serves column 11.
    Win()->ListEditor(9)->setCurrentIndex(5);  // "82.5", chosen from the list
    Click(1, 1);

    // Choosing a value on an empty row and leaving stores nothing: the counts are unchanged and
    // the row stays blank.
    EXPECT_EQ(ctx.Doc.Record.ChannelCount, before.ChannelCount);
    EXPECT_EQ(Channel(0, 8), nullptr);
    EXPECT_EQ(RowTexts(8), QStringList(11, QString()));
}

TEST_F(GridTest, TransmitFrequencyAboveTheBandTellsOnceAndKeepsTheTypedTextForCorrection)
{
    SetChannels(0, {1});
    Reopen();
    Click(1, 2);
    // 30.1 lies above the band's 29.7 MHz limit.
    Type("30.1");
    Key(Qt::Key_Return);

    ASSERT_EQ(prompt.Messages.size(), 1u);
    EXPECT_EQ(prompt.Messages[0].Text, "Frequency is out of range.\r\n28.000000 - 29.700000 MHz");
    EXPECT_EQ(prompt.Messages[0].Icon, PromptIcon::Warning);
    EXPECT_EQ(Channel(0, 1)->TxFreq.Str(), "28500000");
    EXPECT_EQ(Win()->CellText(1, 2), QStringLiteral("28.500000"));
    ExpectFreqEditorAt(1, 2);
    // The rejected text stays selected in the editor, so typing replaces it.
    EXPECT_EQ(Win()->FreqEditor()->selectedText(), QStringLiteral("30.1"));

    // Escape leaves the old value; nothing was stored, so nothing to undo.
    Key(Qt::Key_Escape);
    EXPECT_TRUE(Win()->FreqEditor()->isHidden());
    EXPECT_EQ(Focused(), Win()->Grid());
    EXPECT_EQ(Win()->CellText(1, 2), QStringLiteral("28.500000"));
    EXPECT_EQ(Channel(0, 1)->TxFreq.Str(), "28500000");
    EXPECT_FALSE(main->Action(QStringLiteral("mnuUndo"))->isEnabled());
    EXPECT_EQ(prompt.Messages.size(), 1u);
}

// A refused entry stores nothing: not the band limit, not an emptied row, and
// the emergency channel stays where it was.
struct RefusedCase {
    const char* Name;
    int Col;
    const char* Typed;
};

class GridRefusedTest : public GridTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(GridRefusedTest, ARefusedFrequencyKeepsTheChannelAndTheEditorStaysForCorrection)
{
    SetChannels(0, {1, 2, 3});
    // Sets the emergency channel before reopening, so the window shows that selection.
    ctx.Doc.Record.OptFeatures[static_cast<std::size_t>(EmergencyChannelElement)] = 1;  // channel 2
    Reopen();
    // Compared below in serialized form, so any field change fails the test, not just the edited
    // cell.
    const DataFileRecord before = ctx.Doc.Record;
    Click(2, GetParam().Col);
    ClearEditor();
    Type(GetParam().Typed);
    Key(Qt::Key_Tab);

    ASSERT_EQ(prompt.Messages.size(), 1u);
    EXPECT_EQ(prompt.Messages[0].Text, "Frequency is out of range.\r\n28.000000 - 29.700000 MHz");
    EXPECT_EQ(SerializeRecord(ctx.Doc.Record), SerializeRecord(before));
    EXPECT_EQ(Win()->CellText(2, 1), QStringLiteral("28.500000"));
    ExpectFreqEditorAt(2, GetParam().Col);
    // The refused text stays in the editor and is selected, so the next Type overwrites it.
    EXPECT_EQ(Win()->FreqEditor()->selectedText(), QString::fromLatin1(GetParam().Typed));
    EXPECT_EQ(Win()->EmergencyList(0)->currentText(), QStringLiteral("2"));

    // Corrected, the value goes in as typed and the move goes on.
    Type("29.1");
    Key(Qt::Key_Tab);
    EXPECT_EQ(prompt.Messages.size(), 1u);
    EXPECT_EQ(GetParam().Col == 1 ? Channel(0, 2)->RxFreq.Str() : Channel(0, 2)->TxFreq.Str(), "29100000");
    // After a fix in column 1, Tab goes to column 2. From column 2 it skips the hidden columns 3
    // to 8 and lands on 9.
    EXPECT_EQ(Current(), std::make_pair(2, GetParam().Col == 1 ? 2 : 9));
}

// 27.5 lies below 28.0. "28..5" and "2.8.5" are not numbers, so they are refused like out-of-range
// values.
INSTANTIATE_TEST_SUITE_P(Entries, GridRefusedTest,
                         ::testing::Values(RefusedCase{"RxAbove", 1, "30.5"}, RefusedCase{"RxBelow", 1, "27.5"},
                                           RefusedCase{"RxNotANumber", 1, "28..5"},
                                           RefusedCase{"TxAbove", 2, "30.5"}, RefusedCase{"TxNotANumber", 2, "2.8.5"}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(GridTest, ReceiveFrequencyOutOfRangeOnAnEmptyRowTellsAndLeavesTheRowEmpty)
{
    Click(9, 1);
    Type("27.5");
    Key(Qt::Key_Return);

    ASSERT_EQ(prompt.Messages.size(), 1u);
    EXPECT_EQ(Channel(0, 9), nullptr);
    EXPECT_EQ(RowTexts(9), QStringList(11, QString()));
    // The editor stays on the empty row's receive cell and no channel is created.
    ExpectFreqEditorAt(9, 1);
}

TEST_F(GridTest, ListEditorShowsTheCellAndStoresItsChoiceOnLeaving)
{
    SetChannels(0, {2});
    Reopen();
    Click(2, 9);
    ExpectListEditorAt(2, 9);
    // ListEditor(7) serves column 9. Its index 0 is Del, which sets Scan to 0, and Return moves on
    // to column 10.
    EXPECT_EQ(Win()->ListEditor(7)->currentText(), QStringLiteral("Add"));
    Win()->ListEditor(7)->setCurrentIndex(0);
    Key(Qt::Key_Return);

    EXPECT_EQ(Channel(0, 2)->Scan, 0);
    EXPECT_EQ(Win()->CellText(2, 9), QStringLiteral("Del"));
    ExpectListEditorAt(2, 10);
}

struct MoveCase {
    const char* Name;
    Qt::Key Key;
    Qt::KeyboardModifiers Mods;
    int Row;
    int Col;
};

class GridMoveTest : public GridTest, public ::testing::WithParamInterface<MoveCase> {};

// A frequency typed into row 2 is stored by whatever key leaves the cell.
TEST_P(GridMoveTest, KeysMoveBetweenCellsWithoutLosingTheEdit)
{
    SetChannels(0, {1, 2, 3});
    Reopen();
    Click(2, 1);
    ClearEditor();
    Type("28.2");
    // Type leaves the cursor at the end of the text, so Right also leaves the cell.
    Key(GetParam().Key, GetParam().Mods);

    EXPECT_EQ(Channel(0, 2)->RxFreq.Str(), "28200000");
    EXPECT_EQ(Win()->CellText(2, 1), QStringLiteral("28.200000"));
    ExpectEditorAt(GetParam().Row, GetParam().Col);
}

// Enter, Tab and Right go to column 2, Down and Up change row, and Backtab goes back to column 11
// of the row above.
INSTANTIATE_TEST_SUITE_P(Keys, GridMoveTest,
                         ::testing::Values(MoveCase{"Enter", Qt::Key_Return, {}, 2, 2},
                                           MoveCase{"Tab", Qt::Key_Tab, {}, 2, 2},
                                           MoveCase{"RightAtTheEnd", Qt::Key_Right, {}, 2, 2},
                                           MoveCase{"Down", Qt::Key_Down, {}, 3, 1},
                                           MoveCase{"Up", Qt::Key_Up, {}, 1, 1},
                                           MoveCase{"Backtab", Qt::Key_Backtab, Qt::ShiftModifier, 1, 11}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(GridTest, LeftAndRightMoveTheTextCursorUntilTheTextsEdge)
{
    SetChannels(0, {1});
    Reopen();
    Click(1, 1);
    QLineEdit* editor = Win()->FreqEditor();
    Key(Qt::Key_End);
    // Left inside the text moves only the text cursor, one place back from the end.
    Key(Qt::Key_Left);
    EXPECT_EQ(Current(), std::make_pair(1, 1));
    EXPECT_EQ(editor->cursorPosition(), editor->text().size() - 1);
    Key(Qt::Key_Home);
    Key(Qt::Key_Left);
    EXPECT_EQ(Current(), std::make_pair(1, 1));  // column 0 holds no editor
    Key(Qt::Key_End);
    // Right at the end of the text leaves the cell for column 2.
    Key(Qt::Key_Right);
    ExpectFreqEditorAt(1, 2);
}

TEST_F(GridTest, ArrowKeysMoveFromAListEditorAndTabPassesHiddenColumns)
{
    SetChannels(0, {1, 2});
    Reopen();
    Click(1, 2);
    Key(Qt::Key_Tab);  // columns 3..8 are hidden
    ExpectListEditorAt(1, 9);
    Key(Qt::Key_Down);
    ExpectListEditorAt(2, 9);
    Key(Qt::Key_Right);
    ExpectListEditorAt(2, 10);
    // The first Left reaches column 9. The second skips the hidden columns 3 to 8 and lands on
    // column 2.
    Key(Qt::Key_Left);
    Key(Qt::Key_Left);
    ExpectFreqEditorAt(2, 2);
}

TEST_F(GridTest, TypingOnTheGridGoesToTheCellsEditor)
{
    SetChannels(0, {1});
    Reopen();
    Click(1, 1);
    Win()->Grid()->setFocus();
    // Return on the grid opens the current cell's editor, and characters typed on the grid go into
    // that editor instead of moving the cell.
    QTest::keyClick(Win()->Grid(), Qt::Key_Return);
    // Processes pending events so the editor is open before it is checked.
    Settle();
    ExpectFreqEditorAt(1, 1);
    Win()->Grid()->setFocus();
    QTest::keyClicks(Win()->Grid(), QStringLiteral("29"));
    EXPECT_EQ(Current(), std::make_pair(1, 1));
    EXPECT_EQ(Win()->FreqEditor()->text(), QStringLiteral("29"));
}

TEST_F(GridTest, ClickOnTheCurrentCellReopensItsClosedEditor)
{
    SetChannels(0, {1});
    Reopen();
    // Moving focus away stores the edit and closes the editor, so the click that follows must
    // reopen it.
    Win()->BandList()->setFocus();  // the editor stores and closes
    Settle();
    ASSERT_TRUE(Win()->FreqEditor()->isHidden());
    Click(1, 1);
    ExpectFreqEditorAt(1, 1);
}

}  // namespace
}  // namespace mv::gui::test
