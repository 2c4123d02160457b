// Commands on many rows with real keys and clicks: selecting rows by their
// numbers, copy and paste through the system clipboard, the context menu,
// sorting, setting a column, and pasting a value into the open cell editor.

#include <QClipboard>
#include <QDialog>
#include <QMenu>

#include "GridFixture.h"
#include "gui/app/DocumentEdits.h"
#include "core/channels/ChannelView.h"
#include "gui/channels/GridDialogs.h"

namespace mv::gui::test {
namespace {

// Adds to the grid fixture the helpers for row commands: channels spread by a step in kilohertz,
// left and right clicks on a row's number, the clipboard text, the undo caption, and opening the
// window with a fresh history.
class GridRowsTest : public GridTest {
protected:
    // Group g: channel ch at 28 MHz + ch * khz kHz, Scan on.
    void SetSpread(int g, std::initializer_list<int> channels, int khz = 10)
    {
        // Runs while the grid is closed, so call it before Ready or Reopen; with khz = 10, channel
        // 12 gets 28000000 + 120000 = 28120000, shown as 28.120000.
        SetChannels(g, channels);
        for (int ch : channels) {
            ChannelRecord& r = ctx.Doc.Record.Record(g, FindChannelRecord(ctx.Doc.Record, g, ch));
            const std::string hz = std::to_string(28000000 + ch * khz * 1000);
            r.RxFreq.Assign(hz);
            r.TxFreq.Assign(hz);
        }
    }

    // A click on the channel number of a row.
    void ClickNumber(int row, Qt::KeyboardModifiers mods = {})
    {
        QTableView* grid = Win()->Grid();
        // The row is scrolled into view first, so that the centre of its rectangle lies inside the
        // viewport.
        grid->scrollTo(grid->model()->index(row - 1, 0));
        const QPoint at = grid->visualRect(grid->model()->index(row - 1, 0)).center();
        // The press goes to the viewport itself rather than to an editor lying over the cell, and
        // the modifiers extend the row selection (Shift) or add to it (Ctrl).
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, mods, at);
        Settle();
    }

    // The grid's context menu opened by a right click on a row's number.
    QMenu* RightClickNumber(int row)
    {
        QTableView* grid = Win()->Grid();
        const QPoint at = grid->visualRect(grid->model()->index(row - 1, 0)).center();
        // The menu event is sent straight to the viewport at the cell's centre, with the matching
        // screen position, instead of a simulated right button press.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, grid->viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid->viewport(), &event);
        // The menu is looked up by its object name as a child of the window; nullptr means it did
        // not open, which the callers assert. Waiting until it is exposed lets the key clicks
        // reach it.
        QMenu* menu = Win()->findChild<QMenu*>(QStringLiteral("RowMenu"));
        if (menu) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(menu));
        }
        return menu;
    }

    static QString Clipboard() { return QGuiApplication::clipboard()->text(); }

    // The window shows the document as set up, and the history starts there.
    void Ready()
    {
        // The history is cleared only after the window has opened, so undo goes back exactly to
        // the document as shown here, which the tests compare with their saved copy.
        Reopen();
        main->Edits().Reset();
    }
    QString UndoText() const { return main->Action(QStringLiteral("mnuUndo"))->text(); }
};

TEST_F(GridRowsTest, CopiedRowsPasteAtTheSelectedRow)
{
    SetSpread(0, {1, 2, 3, 12});
    // Record position 2 is channel 2, since SetChannels adds the channels in the listed order; its
    // Scan becomes 0, shown as Del.
    ctx.Doc.Record.Record(0, 2).Scan = 0;
    Ready();
    const DataFileRecord before = ctx.Doc.Record;
    ClickNumber(1);
    ClickNumber(3, Qt::ShiftModifier);
    EXPECT_EQ(Win()->SelectedRows(), (std::vector<int>{1, 2, 3}));
    Key(Qt::Key_C, Qt::ControlModifier);
    // A plain click on a single number replaces the earlier selection with row 10 alone.
    ClickNumber(10);
    EXPECT_EQ(Win()->SelectedRows(), std::vector<int>{10});
    // The three rows land on rows 10 to 12: channel 12 is overwritten and channels 10 and 11 are
    // added, so group A goes from 4 channels to 6.
    Key(Qt::Key_V, Qt::ControlModifier);

    for (int i = 0; i < 3; ++i) EXPECT_EQ(RowTexts(10 + i), RowTexts(1 + i)) << i;
    // Row 11 is the copy of channel 2, so it carries that channel's Scan value, Del; index 8 of
    // RowTexts is column 9.
    EXPECT_EQ(RowTexts(11)[8], QStringLiteral("Del"));
    EXPECT_EQ(Win()->SelectedRows(), (std::vector<int>{10, 11, 12}));
    EXPECT_EQ(ctx.Doc.Record.ChannelCount[0], 6);
    EXPECT_TRUE(prompt.Messages.empty());
    // The current cell and its editor are on the pasted rows, showing the record.
    EXPECT_EQ(Win()->CurrentRow(), 10);
    EXPECT_EQ(Win()->FreqEditor()->text(), Win()->CellText(10, 1));

    EXPECT_EQ(UndoText(), QStringLiteral("&Undo Paste 3 Channels"));
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(SerializeRecord(ctx.Doc.Record), SerializeRecord(before));
    // Undo removes the new channels 10 and 11 and gives channel 12 its own frequency back.
    EXPECT_TRUE(Win()->CellText(10, 1).isEmpty());
    EXPECT_TRUE(Win()->CellText(11, 1).isEmpty());
    EXPECT_EQ(Win()->CellText(12, 1), QStringLiteral("28.120000"));
    // The emergency list follows the undo and offers the original four channels again.
    EXPECT_EQ(Items(Win()->EmergencyList(0)), (QStringList{"1", "2", "3", "12"}));
}

TEST_F(GridRowsTest, RowsGoThroughTheSystemClipboardIntoAnotherGroup)
{
    SetSpread(0, {4, 5});
    Ready();
    ClickNumber(4);
    ClickNumber(5, Qt::ShiftModifier);
    Key(Qt::Key_C, Qt::ControlModifier);
    // The copy holds a line of column titles and then one line per row, with cells separated by
    // tabs and each line ending in a newline.
    EXPECT_EQ(Clipboard(),
              QStringLiteral("CH No.\tRX Frequency\tTX FreQuency\tBUSY\tECHO\tHI-CUT\t+10KHz\tNB/ANL\tRB\tScan\t"
                             "CTCSS/DCS Decode\tCTCSS/DCS Encode\n"
                             "4\t28.040000\t28.040000\tDisable\tEnable\tDisable\tDisable\tDisable\tDisable\tAdd\tOff\tOff\n"
                             "5\t28.050000\t28.050000\tDisable\tEnable\tDisable\tDisable\tDisable\tDisable\tAdd\tOff\tOff\n"));

    // As a spreadsheet would hand it back: edited, with CRLF.
    QString sheet = Clipboard();
    // Channel 5's cells become an edited receive frequency of 28.055 and an empty transmit cell;
    // the checks below show that the empty TX takes the RX value.
    sheet.replace(QStringLiteral("28.050000\t28.050000"), QStringLiteral("28.055\t"));
    // The line ends are turned into CRLF, the form spreadsheets use, so that the paste must accept
    // it.
    sheet.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    QGuiApplication::clipboard()->setText(sheet);
    Win()->GroupList()->setCurrentIndex(1);
    Settle();
    // The channel numbers in the text are not used: the rows go to the selected row 20 and the row
    // after it in group B.
    ClickNumber(20);
    Key(Qt::Key_V, Qt::ControlModifier);

    EXPECT_TRUE(prompt.Messages.empty());
    ASSERT_NE(Channel(1, 20), nullptr);
    ASSERT_NE(Channel(1, 21), nullptr);
    EXPECT_EQ(Channel(1, 20)->RxFreq.Str(), "28040000");
    EXPECT_EQ(Channel(1, 21)->RxFreq.Str(), "28055000");
    EXPECT_EQ(Channel(1, 21)->TxFreq.Str(), "28055000");
    EXPECT_EQ(Win()->CellText(21, 2), QStringLiteral("28.055000"));
    // The paste went to the shown group: group A has no channel 20.
    EXPECT_EQ(FindChannelRecord(ctx.Doc.Record, 0, 20), 0);

    // A single undo removes both pasted channels.
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Channel(1, 20), nullptr);
    EXPECT_EQ(Channel(1, 21), nullptr);
    EXPECT_TRUE(Win()->CellText(21, 1).isEmpty());
}

TEST_F(GridRowsTest, BadClipboardRowsAreRefusedWholeNamingLineAndColumn)
{
    SetSpread(0, {1});
    Reopen();
    const DataFileRecord before = ctx.Doc.Record;
    QGuiApplication::clipboard()->setText(QStringLiteral("RX Frequency\tTX Frequency\n28.1\t28.2\n28.3\t31\n"));
    ClickNumber(5);
    Key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(prompt.Messages.size(), 1u);
    // rfind with position 0 only checks that the message begins with this text.
    EXPECT_EQ(prompt.Messages[0].Text.rfind("Line 3, column \"TX FreQuency\": Frequency is out of range.", 0), 0u)
        << prompt.Messages[0].Text;
    EXPECT_EQ(SerializeRecord(ctx.Doc.Record), SerializeRecord(before));

    // Past channel 60: the message names how many fit.
    QGuiApplication::clipboard()->setText(QStringLiteral("RX Frequency\n28.1\n28.2\n28.3\n"));
    // From channel 59, rows for 59 and 60 fit and the third would need channel 61, so the paste is
    // refused and the message gives the count as 2 of 3.
    ClickNumber(59);
    Key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(prompt.Messages.size(), 2u);
    EXPECT_EQ(prompt.Messages[1].Text, "Only 2 of the 3 rows fit at channel 59 (channels end at 60). Nothing was changed.");
    EXPECT_EQ(SerializeRecord(ctx.Doc.Record), SerializeRecord(before));
}

TEST_F(GridRowsTest, APlainValuePastesIntoTheCellEditorAsTyped)
{
    // Row 4 holds no channel yet; the click opens the frequency editor on it.
    Click(4, 1);
    QGuiApplication::clipboard()->setText(QStringLiteral(" 28.125 MHz\n"));
    // With the editor focused, Ctrl+V pastes into the editor: the blanks, the unit and the line
    // end are dropped, leaving 28.125.
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Win()->FreqEditor()->text(), QStringLiteral("28.125"));
    // Enter creates channel 4 at 28125000 and moves the editor to the TX cell with its text
    // selected.
    Key(Qt::Key_Return);
    ASSERT_NE(Channel(0, 4), nullptr);
    EXPECT_EQ(Channel(0, 4)->RxFreq.Str(), "28125000");

    // Shift+Insert too, over the selected text of the TX editor Enter opened;
    // out of the band it meets the typing rule's message and stays for correction.
    ExpectFreqEditorAt(4, 2);
    QGuiApplication::clipboard()->setText(QStringLiteral("31"));
    Key(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(Win()->FreqEditor()->text(), QStringLiteral("31"));
    Key(Qt::Key_Return);
    // The out-of-range value is not stored, so TX keeps 28125000.
    EXPECT_EQ(Channel(0, 4)->TxFreq.Str(), "28125000");
    ASSERT_EQ(prompt.Messages.size(), 1u);
    EXPECT_EQ(prompt.Messages[0].Text, "Frequency is out of range.\r\n28.000000 - 29.700000 MHz");
    ExpectFreqEditorAt(4, 2);
    // The rejected text stays selected, so the next paste replaces it.
    EXPECT_EQ(Win()->FreqEditor()->selectedText(), QStringLiteral("31"));
    QGuiApplication::clipboard()->setText(QStringLiteral("29.5"));
    Key(Qt::Key_V, Qt::ControlModifier);
    Key(Qt::Key_Return);
    EXPECT_EQ(Channel(0, 4)->TxFreq.Str(), "29500000");

    // A list cell takes a value of its list (Enter went on to Scan, the hidden
    // option columns passed over).
    QGuiApplication::clipboard()->setText(QStringLiteral("del"));
    // Column 9 belongs to list editor 7 (the column minus 2).
    ExpectListEditorAt(4, 9);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Win()->ListEditor(7)->currentText(), QStringLiteral("Del"));
    Key(Qt::Key_Return);
    EXPECT_EQ(Channel(0, 4)->Scan, 0);
}

TEST_F(GridRowsTest, ContextMenuSortsTheGroup)
{
    SetChannels(0, {2, 5, 9});
    // The three records get RX frequencies out of order: channel 2 at 28.3, channel 5 at 28.1 and
    // channel 9 at 28.2 MHz.
    const char* rx[] = {"28300000", "28100000", "28200000"};
    for (int p = 1; p <= 3; ++p) ctx.Doc.Record.Record(0, p).RxFreq.Assign(rx[p - 1]);
    Ready();
    const DataFileRecord before = ctx.Doc.Record;
    QMenu* menu = RightClickNumber(5);
    ASSERT_NE(menu, nullptr);
    // The right click selects the row under it.
    EXPECT_EQ(Win()->SelectedRows(), std::vector<int>{5});
    QTest::keyClick(menu, Qt::Key_F);  // Sort by RX &Frequency, Ascending
    Settle();
    // The sort orders the group by RX frequency and renumbers it from channel 1, so row 5 ends up
    // empty.
    EXPECT_EQ(Win()->CellText(1, 1), QStringLiteral("28.100000"));
    EXPECT_EQ(Win()->CellText(2, 1), QStringLiteral("28.200000"));
    EXPECT_EQ(Win()->CellText(3, 1), QStringLiteral("28.300000"));
    EXPECT_TRUE(Win()->CellText(5, 1).isEmpty());
    // The emergency list shows the renumbered channels.
    EXPECT_EQ(Items(Win()->EmergencyList(0)), (QStringList{"1", "2", "3"}));

    EXPECT_EQ(UndoText(), QStringLiteral("&Undo Sort Group A"));
    // Undo restores the record exactly: channel 5 is back at 28.100000 and row 1 is empty.
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(SerializeRecord(ctx.Doc.Record), SerializeRecord(before));
    EXPECT_EQ(Win()->CellText(5, 1), QStringLiteral("28.100000"));
    EXPECT_TRUE(Win()->CellText(1, 1).isEmpty());
}

TEST_F(GridRowsTest, SetColumnSwitchesScanOffOnTheSelectedRows)
{
    SetSpread(0, {1, 2, 3, 4});
    Ready();
    ClickNumber(2);
    ClickNumber(3, Qt::ShiftModifier);
    // Rows 2 and 3 are selected, and the right click on row 3 keeps that selection.
    QMenu* menu = RightClickNumber(3);
    ASSERT_NE(menu, nullptr);
    // The handler given to WhenModal drives the Set Column dialog: it chooses the Scan column and
    // the value Del, then presses Return to accept.
    WhenModal([](QWidget* w) {
        auto* dialog = qobject_cast<QDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        auto* columns = dialog->findChild<QComboBox*>(QStringLiteral("ColumnList"));
        columns->setCurrentIndex(columns->findText(QStringLiteral("Scan")));
        auto* values = dialog->findChild<QComboBox*>(QStringLiteral("ValueList"));
        values->setCurrentIndex(values->findText(QStringLiteral("Del")));
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    QTest::keyClick(menu, Qt::Key_S);  // &Set Column of Rows...
    Settle();
    // Only the two selected rows changed; channels 1 and 4 keep Scan 1.
    EXPECT_EQ(Channel(0, 1)->Scan, 1);
    EXPECT_EQ(Channel(0, 2)->Scan, 0);
    EXPECT_EQ(Channel(0, 3)->Scan, 0);
    EXPECT_EQ(Channel(0, 4)->Scan, 1);
    EXPECT_EQ(Win()->CellText(3, 9), QStringLiteral("Del"));

    // The caption counts the changed channels.
    EXPECT_EQ(UndoText(), QStringLiteral("&Undo Set Scan of 2 Channels"));
    // The offscreen platform gives the window no focus back after a dialog.
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return Focused() != nullptr; }));
    Key(Qt::Key_Z, Qt::ControlModifier);
    // Undo restores Scan 1 on all four channels.
    for (int ch = 1; ch <= 4; ++ch) EXPECT_EQ(Channel(0, ch)->Scan, 1) << ch;
    EXPECT_EQ(Win()->CellText(3, 9), QStringLiteral("Add"));
}

TEST_F(GridRowsTest, KeysInsertDeleteAndMoveRows)
{
    SetSpread(0, {1, 2, 3});
    Reopen();
    Click(2, 1);
    // Insert on row 2 opens an empty row: channel 2 moves to row 3 and channel 3 to row 4.
    Key(Qt::Key_Insert);
    EXPECT_TRUE(Win()->CellText(2, 1).isEmpty());
    EXPECT_EQ(Win()->CellText(3, 1), QStringLiteral("28.020000"));
    ClickNumber(3);
    // Alt+Up moves the selected row 3 up to row 2, and the selection moves with it.
    Key(Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(Win()->CellText(2, 1), QStringLiteral("28.020000"));
    EXPECT_EQ(Win()->SelectedRows(), std::vector<int>{2});
    // Rows 1, 2 (moved up), the inserted gap, 28.030 at 4; deleting row 2 shifts up.
    Key(Qt::Key_Delete);
    EXPECT_TRUE(Win()->CellText(2, 1).isEmpty());
    EXPECT_EQ(Win()->CellText(3, 1), QStringLiteral("28.030000"));
    // Only the selected channel was deleted, so the count drops from 3 to 2.
    EXPECT_EQ(ctx.Doc.Record.ChannelCount[0], 2);
    // Without selected rows Delete is the editor's own key again.
    Click(1, 1);
    ASSERT_TRUE(Win()->SelectedRows().empty());
    // The cursor is placed before the first digit, so Delete in the editor removes the 2 of
    // 28.010000; the change is only typed, not stored.
    Win()->FreqEditor()->setCursorPosition(0);
    Key(Qt::Key_Delete);
    EXPECT_EQ(Win()->FreqEditor()->text(), QStringLiteral("8.010000"));
}

TEST_F(GridRowsTest, CtrlASelectsTheGroupAndAClickOnACellEndsTheSelection)
{
    // On the grid itself (Escape closed the editor; in an editor Ctrl+A is its own).
    Key(Qt::Key_Escape);
    Key(Qt::Key_A, Qt::ControlModifier);
    // Ctrl+A selects every one of the 60 rows, empty ones included.
    EXPECT_EQ(Win()->SelectedRows().size(), 60u);
    // A click on a cell, rather than on a number, clears the row selection.
    Click(5, 1);
    EXPECT_TRUE(Win()->SelectedRows().empty());
    ClickNumber(7);
    // Ctrl adds row 9 alone, without the rows in between that Shift would take.
    ClickNumber(9, Qt::ControlModifier);
    EXPECT_EQ(Win()->SelectedRows(), (std::vector<int>{7, 9}));
}

TEST_F(GridRowsTest, EditMenuCarriesTheRowCommandsInBothLanguages)
{
    QMenu* edit = main->findChild<QMenu*>(QStringLiteral("mnuEdit"));
    ASSERT_NE(edit, nullptr);
    // Each pass switches the whole main window to one of the two language indices, 1 and 2, and
    // checks the Edit menu as rebuilt.
    for (int lang : {1, 2}) {
        ctx.Settings.LanguageIndex = lang;
        main->Change_Language();
        // The letters are collected per language, so a letter may serve in both languages but not
        // twice in one.
        QStringList letters;
        for (QAction* a : edit->actions()) {
            if (a->isSeparator()) continue;
            const QString text = a->text();
            const int amp = text.indexOf(QLatin1Char('&'));
            ASSERT_GE(amp, 0) << text.toStdString();
            // The letter after the first & is the access key, and toUpper makes lower and upper
            // case count as the same letter.
            const QString letter = text.mid(amp + 1, 1).toUpper();
            EXPECT_FALSE(letters.contains(letter)) << text.toStdString();
            letters << letter;
        }
    }
    // Paste keeps its Ctrl+V shortcut after the language changes.
    EXPECT_EQ(main->Action(QStringLiteral("mnuEditPaste"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+V")));
}

}  // namespace
}  // namespace mv::gui::test
