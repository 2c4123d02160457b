// The grid from the keyboard alone: an editor's own keys against the row
// commands sharing them, the row selection under the cursor keys, the way out
// of the grid to the window's other controls and back, the group keys, and
// the keys that open an editor or the row menu.

#include <QAbstractItemView>
#include <QClipboard>
#include <QMenu>
#include <QPushButton>

#include "GridFixture.h"
#include "core/channels/ChannelView.h"
#include "gui/app/DocumentEdits.h"
#include "gui/app/QtText.h"
#include "gui/channels/BandPanel.h"

namespace mv::gui::test {
namespace {

// Adds to the grid fixture what these key tests share: giving each channel its own frequency,
// clicking a row's number cell, and reading the undo caption and the expected window title.
class GridKeysTest : public GridTest {
protected:
    // Group g: channel ch at 28 MHz + ch * 10 kHz.
    void SetSpread(int g, std::initializer_list<int> channels)
    {
        // SetChannels closes the grid and adds the channels at 28.5 MHz, so this helper must run
        // before Reopen too; the loop then gives each channel its own frequency so that moved or
        // pasted rows can be told apart.
        SetChannels(g, channels);
        for (int ch : channels) {
            ChannelRecord& r = ctx.Doc.Record.Record(g, FindChannelRecord(ctx.Doc.Record, g, ch));
            // The frequency is kept as a string of hertz: channel 3 gives 28000000 + 30000 =
            // 28030000, which the grid shows as 28.030000.
            const std::string hz = std::to_string(28000000 + ch * 10000);
            r.RxFreq.Assign(hz);
            r.TxFreq.Assign(hz);
        }
    }

    void ClickNumber(int row, Qt::KeyboardModifiers mods = {})
    {
        QAbstractItemView* grid = Win()->Grid();
        // Column 0 holds the channel number; rows count from 1 here and from 0 in the model, hence
        // row - 1.
        const QModelIndex cell = grid->model()->index(row - 1, 0);
        grid->scrollTo(cell);
        // Unlike the fixture's Click, the press goes straight to the viewport, and the modifiers
        // let Shift extend the row selection or Ctrl add to it.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, mods, grid->visualRect(cell).center());
        Settle();
    }

    // The undo action's text names the last recorded command, e.g. "&Undo Paste 3 Channels", so it
    // shows what the history holds.
    QString UndoText() const { return main->Action(QStringLiteral("mnuUndo"))->text(); }
    QString Title(int channel, int group) const { return Q(ChannelWindowTitle(1, channel, group)); }
};

TEST_F(GridKeysTest, CtrlAInACellEditorSelectsItsTextSoTypingReplacesTheValue)
{
    SetChannels(0, {1});
    Reopen();
    Click(1, 1);
    ASSERT_EQ(Win()->FreqEditor()->text(), QStringLiteral("28.500000"));
    // End puts the cursor after the text, so without Ctrl+A the typing would be added to 28.500000
    // instead of replacing it.
    Key(Qt::Key_End);
    Key(Qt::Key_A, Qt::ControlModifier);
    Type("29.25");
    Key(Qt::Key_Return);

    EXPECT_TRUE(prompt.Messages.empty());
    // Ctrl+A stayed inside the editor: no grid rows became selected.
    EXPECT_TRUE(Win()->SelectedRows().empty());
    EXPECT_EQ(Channel(0, 1)->RxFreq.Str(), "29250000");
    // Enter stored the receive frequency and moved the editor on to the TX cell of the same row.
    ExpectFreqEditorAt(1, 2);
}

TEST_F(GridKeysTest, MovingWithTheKeysEndsTheRowSelectionSoAPasteGoesToTheCursorsRow)
{
    SetSpread(0, {2, 3, 4});
    Reopen();
    // Clearing the history makes the undo caption and Ctrl+Z below refer only to this test's
    // paste.
    main->Edits().Reset();
    ClickNumber(2);
    ClickNumber(4, Qt::ShiftModifier);
    ASSERT_EQ(Win()->SelectedRows(), (std::vector<int>{2, 3, 4}));
    Key(Qt::Key_C, Qt::ControlModifier);
    // Eight steps down from row 4 reach row 12; after the number clicks the cursor stands in
    // column 1.
    for (int i = 0; i < 8; ++i) Key(Qt::Key_Down);
    EXPECT_EQ(Current(), std::make_pair(12, 1));
    EXPECT_EQ(Win()->windowTitle(), Title(12, 0));
    EXPECT_TRUE(Win()->SelectedRows().empty());

    Key(Qt::Key_V, Qt::ControlModifier);
    // Rows 12 to 14 now show the same cells as rows 2 to 4, the copied block.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(RowTexts(12 + i), RowTexts(2 + i)) << i;
    EXPECT_EQ(Channel(0, 2)->RxFreq.Str(), "28020000");
    EXPECT_EQ(UndoText(), QStringLiteral("&Undo Paste 3 Channels"));
    // Undoing the paste removes channel 12 again, so the inserting paste below starts from the
    // same document.
    Key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(Channel(0, 12), nullptr);

    // Paste with Insert goes to the cursor's row too: channels 2..4 stay.
    Click(12, 1);
    // Ctrl+Shift+V is the inserting paste; channel 14 receives the copy of channel 4, 28040000.
    Key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Channel(0, 2)->RxFreq.Str(), "28020000");
    ASSERT_NE(Channel(0, 12), nullptr);
    EXPECT_EQ(Channel(0, 12)->RxFreq.Str(), "28020000");
    EXPECT_EQ(Channel(0, 14)->RxFreq.Str(), "28040000");
}

TEST_F(GridKeysTest, ShiftUpAndDownExtendTheRowSelectionFromTheCursor)
{
    SetSpread(0, {1, 2, 3, 4, 5});
    Reopen();
    Click(3, 1);
    // From row 3, two Shift+Down steps select rows 3 to 5 with the cursor on 5, and one Shift+Up
    // shrinks the selection to rows 3 and 4.
    Key(Qt::Key_Down, Qt::ShiftModifier);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Win()->SelectedRows(), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(Current(), std::make_pair(5, 1));
    Key(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(Win()->SelectedRows(), (std::vector<int>{3, 4}));
    // The selected rows take the row keys: Delete shifts the rest up.
    Key(Qt::Key_Delete);
    // Deleting channels 3 and 4 moves channel 5 (28.050000) up to row 3 and leaves 3 of the 5
    // channels.
    EXPECT_EQ(Win()->CellText(3, 1), QStringLiteral("28.050000"));
    EXPECT_EQ(ctx.Doc.Record.ChannelCount[0], 3);
}

TEST_F(GridKeysTest, AltDownAndF4InAnOpenListEditorOpenItsListAndMoveNoRow)
{
    SetSpread(0, {1, 2});
    Reopen();
    main->Edits().Reset();
    const DataFileRecord before = ctx.Doc.Record;
    // Column 9 is a list cell; its editor is list editor 7, since list editors are numbered from
    // the column minus 2.
    Click(1, 9);
    QComboBox* list = Win()->ListEditor(7);
    ASSERT_EQ(Focused(), list);
    for (const auto& [key, mods] : {std::pair{Qt::Key_Down, Qt::AltModifier}, std::pair{Qt::Key_Up, Qt::AltModifier},
                                    std::pair{Qt::Key_F4, Qt::NoModifier}}) {
        Key(key, mods);
        // Each of Alt+Down, Alt+Up and F4 must drop the list open; Escape then closes it again.
        EXPECT_TRUE(QTest::qWaitFor([&] { return list->view()->isVisible(); })) << key;
        QTest::keyClick(list->view(), Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !list->view()->isVisible(); }));
        // Activating the main window again gives the focus back to the list before the next key.
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Focused() == list; }));
    }
    // None of the three keys changed the document or recorded a command, so undo stays disabled.
    EXPECT_EQ(SerializeRecord(ctx.Doc.Record), SerializeRecord(before));
    EXPECT_FALSE(main->Action(QStringLiteral("mnuUndo"))->isEnabled());

    // With no editor open the same key moves the row.
    Key(Qt::Key_Escape);
    ASSERT_EQ(Focused(), Win()->Grid());
    Key(Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(UndoText(), QStringLiteral("&Undo Move 1 Row"));
    EXPECT_EQ(Win()->CellText(2, 1), QStringLiteral("28.010000"));
}

TEST_F(GridKeysTest, CtrlTabAndF6LeaveTheGridForTheWindowsControlsAndComeBack)
{
    SetChannels(0, {1});
    Reopen();
    Click(1, 1);
    ClearEditor();
    Type("29.1");
    frmCommChInfo* w = Win();
    // The order in which Ctrl+Tab and F6 visit the window's controls after leaving the grid.
    const std::vector<QWidget*> cycle{w->GroupList(), w->EmergencyList(0), w->BandPicture()->ToggleButton(),
                                      w->findChild<QPushButton*>(QStringLiteral("CommandClose"))};
    Key(Qt::Key_Tab, Qt::ControlModifier);
    // Leaving the grid stores the edit.
    EXPECT_EQ(Channel(0, 1)->RxFreq.Str(), "29100000");
    // The keys alternate, Ctrl+Tab on even steps and F6 on odd ones, so both walk the same cycle;
    // the step after the close button returns to the grid and reopens the editor on cell (1, 1).
    for (std::size_t i = 0; i < cycle.size(); ++i) {
        EXPECT_EQ(Focused(), cycle[i]) << i;
        Key(i % 2 ? Qt::Key_F6 : Qt::Key_Tab, i % 2 ? Qt::NoModifier : Qt::ControlModifier);
    }
    ExpectFreqEditorAt(1, 1);

    // Ctrl+Shift+Tab goes the other way, from the grid to the close button, and Shift+F6 goes one
    // step further back, to the band picture's button.
    Key(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Focused(), cycle.back());
    Key(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), cycle[cycle.size() - 2]);
}

TEST_F(GridKeysTest, InAWindowTooLowForTheBandPictureCtrlTabPassesOverItsButton)
{
    SetChannels(0, {1});
    Reopen();
    frmCommChInfo* w = Win();
    // At 330 pixels high there is no room for the band picture; the wait allows up to 2 seconds
    // for the window to hide it and disable its button.
    w->parentWidget()->resize(w->parentWidget()->width(), 330);
    ASSERT_TRUE(QTest::qWaitFor([w] { return !w->BandPicture()->ToggleButton()->isEnabled(); }, 2000));
    EXPECT_FALSE(w->BandPicture()->isVisible());
    Click(1, 1);
    const std::vector<QWidget*> cycle{w->GroupList(), w->EmergencyList(0),
                                      w->findChild<QPushButton*>(QStringLiteral("CommandClose"))};
    // With the button disabled the cycle has three controls, and a fourth Ctrl+Tab reaches the
    // grid again.
    for (std::size_t i = 0; i < cycle.size(); ++i) {
        Key(Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(Focused(), cycle[i]) << i;
    }
    Key(Qt::Key_Tab, Qt::ControlModifier);
    ExpectFreqEditorAt(1, 1);
    // Room again: the picture and its button come back.
    w->parentWidget()->resize(w->parentWidget()->width(), 700);
    EXPECT_TRUE(QTest::qWaitFor([w] { return w->BandPicture()->isVisible(); }, 2000));
    EXPECT_TRUE(w->BandPicture()->ToggleButton()->isEnabled());
}

TEST_F(GridKeysTest, CtrlPageDownAndUpSwitchTheGroupStoringTheOpenEditFirst)
{
    SetChannels(0, {1});
    Reopen();
    Click(1, 1);
    ClearEditor();
    Type("29.2");
    // Ctrl+PageDown stores the typed 29.2 as 29200000 before it shows group 1, and the focus stays
    // on the grid or on an editor inside it.
    Key(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(Channel(0, 1)->RxFreq.Str(), "29200000");
    EXPECT_EQ(ctx.Doc.Record.SelectedGroup, 1);
    EXPECT_EQ(Win()->GroupList()->currentIndex(), 1);
    EXPECT_TRUE(Win()->Grid()->isAncestorOf(Focused()) || Focused() == Win()->Grid());
    Key(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(ctx.Doc.Record.SelectedGroup, 2);
    // Three steps back from group 2 end on group 0: the third step, taken at group 0 already,
    // changes nothing.
    Key(Qt::Key_PageUp, Qt::ControlModifier);
    Key(Qt::Key_PageUp, Qt::ControlModifier);
    Key(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(ctx.Doc.Record.SelectedGroup, 0);
    // Back on group 0, the stored edit shows with six decimals.
    EXPECT_EQ(Win()->CellText(1, 1), QStringLiteral("29.200000"));
}

TEST_F(GridKeysTest, F2AndEnterOpenTheCurrentCellsEditorAndShiftF10TheRowMenu)
{
    SetChannels(0, {1});
    Reopen();
    Click(1, 2);
    // For each key, Escape first closes the editor, so the key itself must reopen it on the same
    // cell.
    for (Qt::Key key : {Qt::Key_F2, Qt::Key_Return}) {
        Key(Qt::Key_Escape);
        ASSERT_TRUE(Win()->FreqEditor()->isHidden());
        Key(key);
        ExpectFreqEditorAt(1, 2);
    }
    // Shift+F10 opens the row menu both from the open editor and, after Escape, from the grid
    // itself.
    for (bool onGrid : {false, true}) {
        if (onGrid) Key(Qt::Key_Escape);
        Key(Qt::Key_F10, Qt::ShiftModifier);
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr) << onGrid;
        EXPECT_EQ(popup->objectName(), QStringLiteral("RowMenu"));
        QTest::keyClick(popup, Qt::Key_Escape);
        // After the menu closes, the window is activated again and the test waits until some
        // widget has the focus and no popup is left.
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Focused() != nullptr && !QApplication::activePopupWidget(); }));
    }
}

}  // namespace
}  // namespace mv::gui::test
