// The edit history from the keyboard: Ctrl+Z / Ctrl+Y / Ctrl+Shift+Z wherever
// the focus is, the Edit menu's captions, and edits still open when the
// document is saved or left.

#include <QAction>
#include <QFile>

#include "GridFixture.h"
#include "gui/app/DocumentEdits.h"
#include "core/document/DocumentOps.h"

namespace mv::gui::test {
namespace {

// Exact text the exit prompt is expected to show while an edit is unsaved; it is compared as a
// whole string, so it must match the program's message character for character.
constexpr const char* Unsaved = "File has been modify,save it now?";

class HistoryKeysTest : public GridTest {
protected:
    // The channels are set before the snapshot, and the history is reset last, after Reopen. Each
    // test therefore starts with nothing to undo, which the disabled Undo action checked first in
    // the first test confirms.
    void SetUp() override
    {
        GridTest::SetUp();
        SetChannels(0, {1, 2});
        TakeSnapshot(ctx.Doc);
        Reopen();
        main->Edits().Reset();
    }
    // Captions are compared with their mnemonic ampersand, so an empty history reads "&Undo" and a
    // named step reads "&Undo Channel 1 RX Frequency".
    QString UndoText() const { return main->Action(QStringLiteral("mnuUndo"))->text(); }
    QString RedoText() const { return main->Action(QStringLiteral("mnuRedo"))->text(); }
    // The document as a file written now would hold it, read back.
    Document SavedFile(const QString& path) const
    {
        // A fresh Document is read back from path, so the checks see what reached the disk rather
        // than the live ctx.Doc.
        Document back;
        // The method is const but the context needs a non-const prompt reference, hence the
        // const_cast.
        const OpenContext open{ctx.Versions, nullptr, const_cast<mv::test::FakePrompt&>(prompt), 1};
        // EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions returning
        // void. A failed open still returns the unread document, so the caller's comparison fails
        // as well.
        EXPECT_TRUE(OpenDataFile(back, path.toStdString(), open));
        return back;
    }
};

TEST_F(HistoryKeysTest, CtrlZAfterAGridEditRestoresTheCellAndTheFileSavedAfterwards)
{
    // The value is kept from both the model and the grid cell, so the undo can be checked in both
    // places.
    const std::string before = Channel(0, 1)->RxFreq.Str();
    const QString shownBefore = Win()->CellText(1, 1);
    EXPECT_EQ(UndoText(), QStringLiteral("&Undo"));
    EXPECT_FALSE(main->Action(QStringLiteral("mnuUndo"))->isEnabled());

    Click(1, 1);
    ClearEditor();
    Type("28.2");
    Key(Qt::Key_Return);
    // Typed text is in MHz and stored in Hz as a digit string: 28.2 × 1,000,000 gives "28200000".
    ASSERT_EQ(Channel(0, 1)->RxFreq.Str(), "28200000");
    EXPECT_EQ(UndoText(), QStringLiteral("&Undo Channel 1 RX Frequency"));

    // The focus is in the transmit editor, which has no typing of its own.
    ASSERT_EQ(Focused(), Win()->FreqEditor());
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Channel(0, 1)->RxFreq.Str(), before);
    EXPECT_EQ(Win()->CellText(1, 1), shownBefore);
    EXPECT_EQ(RedoText(), QStringLiteral("&Redo Channel 1 RX Frequency"));
    // Undoing back to the snapshot's content counts as unmodified, not merely as another change.
    EXPECT_FALSE(IsDocumentModified(ctx.Doc));

    const QString path = TempFile(QStringLiteral("undone.dat"));
    dialogs.SaveAnswers.push_back(path);
    // SaveCalls of 1 shows that Save on an untitled document opened the file dialog, which
    // consumes the queued path.
    Key(Qt::Key_S, Qt::ControlModifier);  // untitled: Save goes to Save As
    EXPECT_EQ(dialogs.SaveCalls, 1);
    // The file holds the undone value, not the typed 28.2.
    EXPECT_EQ(SavedFile(path).Record.Record(0, 1).RxFreq.Str(), before);
}

TEST_F(HistoryKeysTest, RedoKeysDoTheStepAgain)
{
    Click(2, 1);
    ClearEditor();
    Type("28.3");
    Key(Qt::Key_Return);
    // Both modifier sets are wrapped in KeyboardModifiers so the two pairs have one type and the
    // initializer list can deduce it.
    for (const auto& [key, mods] : {std::pair{Qt::Key_Y, Qt::KeyboardModifiers(Qt::ControlModifier)},
                                    std::pair{Qt::Key_Z, Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)}}) {
        // Each pass first undoes to channel 2's earlier 28500000, then redoes with that pass's
        // shortcut: Ctrl+Y first, then Ctrl+Shift+Z.
        Key(Qt::Key_Z, Qt::ControlModifier);
        ASSERT_EQ(Channel(0, 2)->RxFreq.Str(), "28500000");
        Key(key, mods);
        EXPECT_EQ(Channel(0, 2)->RxFreq.Str(), "28300000");
        // The grid shows MHz with six decimals: 28,300,000 Hz is shown as "28.300000".
        EXPECT_EQ(Win()->CellText(2, 1), QStringLiteral("28.300000"));
    }
}

TEST_F(HistoryKeysTest, CtrlZInATextBoxWithTypingUndoesTheTypingFirst)
{
    Click(1, 1);
    ClearEditor();
    Type("28.4");
    // Return was never pressed, so Ctrl+Z acts on the text box's own typing. Nothing enters the
    // history and the document stays unmodified.
    Key(Qt::Key_Z, Qt::ControlModifier);
    // Only the absence of "28.4" is checked, not what the editor holds afterwards.
    EXPECT_NE(Win()->FreqEditor()->text(), QStringLiteral("28.4"));
    EXPECT_EQ(main->Edits().History().UndoCount(), 0u);
    EXPECT_FALSE(IsDocumentModified(ctx.Doc));
}

TEST_F(HistoryKeysTest, SaveWithAnOpenCellSavesTheTypedValue)
{
    const QString path = TempFile(QStringLiteral("typed.dat"));
    dialogs.SaveAnswers.push_back(path);
    Click(2, 1);
    ClearEditor();
    Type("28.45");
    // Ctrl+S commits the open cell before writing: 28.45 MHz is stored as "28450000", and the
    // document is unmodified afterwards.
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(SavedFile(path).Record.Record(0, 2).RxFreq.Str(), "28450000");
    EXPECT_FALSE(IsDocumentModified(ctx.Doc));
}

TEST_F(HistoryKeysTest, AToneChangeThenExitAsks)
{
    Click(1, 10);
    ExpectListEditorAt(1, 10);
    // The list's keyboard search: the first tone starting with "6".
    QTest::keyClicks(Focused(), QStringLiteral("6"));
    // A list choice differing from the cell means a change is still open in the editor.
    ASSERT_NE(Win()->ListEditor(8)->currentText(), Win()->CellText(1, 10));
    // That uncommitted list change counts as unsaved, so closing asks exactly once.
    main->close();
    ASSERT_EQ(prompt.Messages.size(), 1u);
    EXPECT_EQ(prompt.Messages[0].Text, Unsaved);
    EXPECT_TRUE(main->isVisible());  // Cancel: the program stays
}

TEST_F(HistoryKeysTest, UndoAfterNewRestoresTheOldDocumentAndItsTitle)
{
    // An opened file with an unsaved edit, then New with "No" to saving.
    const QString path = TempFile(QStringLiteral("mine.dat"));
    dialogs.SaveAnswers.push_back(path);
    // Save As gives the document a path, so it is no longer untitled.
    main->FileSaveAs();
    Click(2, 1);
    ClearEditor();
    Type("28.6");
    Key(Qt::Key_Return);
    const QString caption = main->windowTitle();
    ASSERT_TRUE(caption.contains(QStringLiteral("mine.dat")));

    // No is queued before New is triggered, so New's question about saving the edit is answered
    // without saving. The toolbar button is looked up by its caption.
    prompt.Then(PromptAnswer::No);
    main->ToolButton(QStringLiteral("新建"))->trigger();
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(main->windowTitle().contains(QStringLiteral("new.dat")));
    EXPECT_TRUE(ctx.Doc.IsUntitled);
    // New is itself a step in the history.
    EXPECT_EQ(UndoText(), QStringLiteral("&Undo New"));

    // One undo of New brings back the path, the title, the edited value, the cell text and the
    // modified state.
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(main->windowTitle(), caption);
    EXPECT_EQ(ctx.Doc.DocumentPath, path.toStdString());
    EXPECT_FALSE(ctx.Doc.IsUntitled);
    EXPECT_EQ(Channel(0, 2)->RxFreq.Str(), "28600000");
    EXPECT_EQ(Win()->CellText(2, 1), QStringLiteral("28.600000"));
    EXPECT_TRUE(IsDocumentModified(ctx.Doc));
    // And back to the saved state: unmodified.
    Key(Qt::Key_Z, Qt::ControlModifier);
    // The second undo reverses the 28.6 edit, returning to the content written by Save As.
    EXPECT_FALSE(IsDocumentModified(ctx.Doc));
}

TEST_F(HistoryKeysTest, AfterNewSaveGoesToSaveAsAndLeavesThePreviousFileAlone)
{
    const QString path = TempFile(QStringLiteral("kept.dat"));
    dialogs.SaveAnswers.push_back(path);
    main->FileSaveAs();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Bytes of kept.dat are taken right after Save As and compared again at the end.
    const QByteArray bytes = file.readAll();
    file.close();

    Key(Qt::Key_N, Qt::ControlModifier);  // the menu's New: "All data will be cleared."
    // With no answer queued, the first Ctrl+N only shows the warning and clears nothing. Ok is
    // then queued and Ctrl+N pressed again so that New goes through.
    ASSERT_EQ(prompt.Messages.size(), 1u);
    EXPECT_EQ(prompt.Messages[0].Text, "All data will be cleared.");
    prompt.Then(PromptAnswer::Ok);
    Key(Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(main->windowTitle().endsWith(QStringLiteral(":new.dat]")));
    main->FileSave();
    EXPECT_EQ(dialogs.SaveCalls, 2);  // Save As, not an overwrite of kept.dat
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Identical bytes show that kept.dat was not overwritten by the Save after New.
    EXPECT_EQ(file.readAll(), bytes);
}

TEST_F(HistoryKeysTest, UndoOfABandChangeBringsBackTheBandAndTheChannels)
{
    Click(2, 1);
    ClearEditor();
    Type("28.6");
    Key(Qt::Key_Return);
    prompt.Then(PromptAnswer::Ok);
    // The old window is kept so the wait below can tell when a new one has replaced it.
    frmCommChInfo* old = Win();
    QTest::keyClick(old->BandList(), Qt::Key_Down);
    // Win() is tested before the comparison, so a moment with no channel window does not count as
    // replaced.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !main->TimerReNew().isActive() && Win() && Win() != old; }));
    ASSERT_TRUE(Settle());
    ASSERT_EQ(ctx.Doc.BandText, Band1Text);
    EXPECT_EQ(UndoText(), QStringLiteral("&Undo Frequency Band"));

    // One undo restores the band text, its 29.7 upper limit, the band list, channel 2's 28.6 edit
    // and the title's "28.000000 - 29.700000 MHz" range.
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ctx.Doc.BandText, Band0Text);
    EXPECT_DOUBLE_EQ(ctx.Doc.BandUpperLimit, 29.7);
    EXPECT_EQ(Win()->BandList()->currentText(), QString::fromLatin1(Band0Text));
    EXPECT_EQ(Channel(0, 2)->RxFreq.Str(), "28600000");
    EXPECT_EQ(Win()->CellText(2, 1), QStringLiteral("28.600000"));
    EXPECT_TRUE(main->windowTitle().contains(QStringLiteral("28.000000 - 29.700000 MHz")));
}

TEST_F(HistoryKeysTest, ChineseCaptionsNameTheStep)
{
    // The language switch takes effect only through Change_Language; setting the index alone
    // changes no caption.
    ctx.Settings.LanguageIndex = 2;
    main->Change_Language();
    EXPECT_EQ(UndoText(), QStringLiteral("撤销(&U)"));
    EXPECT_EQ(RedoText(), QStringLiteral("重做(&R)"));
    Click(1, 1);
    ClearEditor();
    Type("28.2");
    Key(Qt::Key_Return);
    // The step's name is placed before the parenthesised mnemonic.
    EXPECT_EQ(UndoText(), QStringLiteral("撤销 信道 1 接收频率(&U)"));
}

}  // namespace
}  // namespace mv::gui::test
