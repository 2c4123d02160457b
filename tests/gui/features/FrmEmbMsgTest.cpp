// The local-information window: typing, leaving and validating the two message
// lines, and the guards that keep clipboard and non-ASCII text out.

#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QWindow>

#include "core/features/MessageLine.h"
#include "gui/features/FeatureWindowsFixture.h"
#include "gui/main/RadioCommands.h"

namespace mv::gui::test {
namespace {

// The context menu the box made, if it made one (it may be closed already).
QMenu* MenuOf(QLineEdit* box) { return box->findChild<QMenu*>(); }

// Adds two helpers: one reads a stored message line as raw bytes, the other builds the 32-byte
// form a line is expected to take. Tests can then compare whole stored lines rather than what the
// box shows.
class FrmEmbMsgTest : public FeatureWindowsTest {
protected:
    // Only indexes 0 and 1 are used in these tests; the result keeps any NUL and padding bytes.
    std::string Line(int index) const { return ctx.Doc.Record.EmbeddedMessage[static_cast<std::size_t>(index)].Str(); }
    // Builds the stored form of text of at most 32 characters. Shorter text is followed by one NUL
    // and then spaces up to 32 bytes. For example, "AB" gives "AB", a NUL and 29 spaces, and ""
    // gives a NUL and 31 spaces.
    static std::string Stored(const std::string& text)
    {
        std::string s = text;
        // A 32-character line fills the field, so it has no room for the NUL and gets none.
        if (s.size() < 32) s += '\0';
        return s + std::string(32 - s.size(), ' ');
    }
};

TEST_F(FrmEmbMsgTest, ShowsBothLinesUpToTheirNulAndStoresNothingWhenLeftUnchanged)
{
    StoreMessageLine(ctx.Doc.Record.EmbeddedMessage[0], "FIRST LINE");
    // The explicit length of 10 keeps the embedded NUL and the bytes after it; built from the bare
    // literal, the string would stop at the NUL.
    ctx.Doc.Record.EmbeddedMessage[1].Assign(std::string("AB\0garbage", 10));
    // Both lines are copied before the window opens, so the final check covers both opening the
    // window and leaving the box.
    const auto before = ctx.Doc.Record.EmbeddedMessage;
    FrmEmbMsg* w = OpenMessage();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Local Information"));
    EXPECT_EQ(w->Text1(0)->text(), QStringLiteral("FIRST LINE"));
    EXPECT_EQ(w->Text1(1)->text(), QStringLiteral("AB"));
    // The box's limit matches the 32-byte width of a stored line.
    EXPECT_EQ(w->Text1(0)->maxLength(), 32);
    ASSERT_TRUE(Focus(w->Text1(1)));
    QTest::keyClick(w->Text1(1), Qt::Key_Tab);
    EXPECT_EQ(ctx.Doc.Record.EmbeddedMessage, before);
}

TEST_F(FrmEmbMsgTest, FiveLettersAndLeavingStoreTheLettersANulAnd26Spaces)
{
    FrmEmbMsg* w = OpenMessage();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(Focus(w->Text1(0)));
    QTest::keyClicks(w->Text1(0), "HELLO");
    QTest::keyClick(w->Text1(0), Qt::Key_Tab);
    EXPECT_TRUE(w->Text1(1)->hasFocus());
    // 5 letters + 1 NUL + 26 spaces = 32 bytes.
    EXPECT_EQ(Line(0), std::string("HELLO") + '\0' + std::string(26, ' '));
}

TEST_F(FrmEmbMsgTest, ThirtyTwoCharactersStoreNoNulAndTheBoxTakesNoMore)
{
    FrmEmbMsg* w = OpenMessage();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(Focus(w->Text1(1)));
    const std::string full = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
    // Two characters more than the limit are typed; the box's maximum length drops the trailing
    // "67".
    QTest::keyClicks(w->Text1(1), QString::fromStdString(full + "67"));
    EXPECT_EQ(w->Text1(1)->text().size(), 32);
    ASSERT_TRUE(Focus(w->Text1(0)));
    EXPECT_EQ(Line(1), full);
}

TEST_F(FrmEmbMsgTest, ClearingABoxStoresANulAnd31Spaces)
{
    StoreMessageLine(ctx.Doc.Record.EmbeddedMessage[0], "OLD TEXT");
    FrmEmbMsg* w = OpenMessage();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(Focus(w->Text1(0)));
    // Ctrl+A selects the whole text, so a single Backspace empties the box.
    QTest::keyClick(w->Text1(0), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w->Text1(0), Qt::Key_Backspace);
    EXPECT_TRUE(w->Text1(0)->text().isEmpty());
    QTest::keyClick(w->Text1(0), Qt::Key_Tab);
    // Empty text is stored as 0 characters + 1 NUL + 31 spaces = 32 bytes.
    EXPECT_EQ(Line(0), std::string(1, '\0') + std::string(31, ' '));
}

TEST_F(FrmEmbMsgTest, EnterInLineOneMovesToLineTwoWithoutInsertingAnything)
{
    FrmEmbMsg* w = OpenMessage();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(Focus(w->Text1(0)));
    QTest::keyClicks(w->Text1(0), "AB");
    // Return acts like Tab. It stores the line at once and moves on, and no newline enters the
    // text.
    QTest::keyClick(w->Text1(0), Qt::Key_Return);
    EXPECT_TRUE(w->Text1(1)->hasFocus());
    EXPECT_EQ(w->Text1(0)->text(), QStringLiteral("AB"));
    EXPECT_EQ(Line(0), Stored("AB"));
    // The keypad Enter in the second box moves focus on to the Close button.
    QTest::keyClick(w->Text1(1), Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), w->findChild<QPushButton*>(QStringLiteral("CommandClose")));
}

TEST_F(FrmEmbMsgTest, PasteKeysAndTheRightButtonDoNothingInEitherBox)
{
    QApplication::clipboard()->setText(QStringLiteral("PASTED"));
    {
        // Without the guards the same keys would paste.
        QLineEdit plain;
        plain.show();
        QTest::keyClick(&plain, Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(plain.text(), QStringLiteral("PASTED"));
    }
    FrmEmbMsg* w = OpenMessage();
    ASSERT_NE(w, nullptr);
    for (int i = 0; i < 2; ++i) {
        QLineEdit* box = w->Text1(i);
        ASSERT_TRUE(Focus(box));
        QTest::keyClicks(box, "AB");
        // With everything selected, any paste or cut that got through would replace or remove
        // "AB", and the text check would catch it.
        box->selectAll();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        // Shift+Insert is the other paste shortcut. Ctrl+C is included because a copy would
        // overwrite the clipboard, which is checked after the loop.
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(box->text(), QStringLiteral("AB")) << i;
        // Through the window system, which turns the press into a context-menu request.
        const QPoint at = box->mapTo(box->window(), box->rect().center());
        QTest::mouseClick(box->window()->windowHandle(), Qt::RightButton, {}, at);
        EXPECT_EQ(MenuOf(box), nullptr) << i;
        // Any menu that did appear is deleted so it cannot satisfy the next check; deleting a null
        // pointer does nothing.
        delete MenuOf(box);
        // A keyboard-reason menu event is sent straight to the box to cover the menu-key path,
        // which bypasses the mouse press.
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(2, 2), box->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(box, &menuKey);
        EXPECT_EQ(MenuOf(box), nullptr) << i;
        delete MenuOf(box);
        EXPECT_EQ(box->text(), QStringLiteral("AB")) << i;
    }
    // The clipboard still holds "PASTED", so neither box copied or cut into it.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("PASTED"));
}

TEST_F(FrmEmbMsgTest, CharactersAboveAsciiAreDiscardedAndControlKeysPass)
{
    FrmEmbMsg* w = OpenMessage();
    ASSERT_NE(w, nullptr);
    QLineEdit* box = w->Text1(0);
    ASSERT_TRUE(Focus(box));
    QTest::keyClicks(box, "A");
    for (const QString& typed : {QStringLiteral("é"), QStringLiteral("中")}) {
        // Events with an unknown key and non-ASCII text stand in for typed characters that
        // keyClicks cannot produce; the box must discard them.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
        QApplication::sendEvent(box, &press);
    }
    QTest::keyClicks(box, "BC");
    // Backspace removes "C", giving "AB". This shows control keys still work and that no discarded
    // character sits between "A" and "B".
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), QStringLiteral("AB"));
}

TEST_F(FrmEmbMsgTest, WriteToRadioStoresTheLineStillBeingTyped)
{
    FrmEmbMsg* w = OpenMessage();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(Focus(w->Text1(1)));
    QTest::keyClicks(w->Text1(1), "TYPED");
    ASSERT_EQ(Line(1), Stored(""));
    // Writing to the radio first commits the box that still has focus.
    main->Radio().WriteToRadio();
    main->TimerWrite().stop();  // only the commit is of interest here
    EXPECT_EQ(Line(1), Stored("TYPED"));
    // The commit does not move focus out of the box being typed in.
    EXPECT_TRUE(w->Text1(1)->hasFocus());
}

TEST_F(FrmEmbMsgTest, OpensInTheLanguageChosenBefore)
{
    // The language index is set and the main window is activated before the window opens, so the
    // window is built with that language's captions.
    ctx.Settings.LanguageIndex = 2;
    main->OnActivated();
    FrmEmbMsg* w = OpenMessage();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("本机信息"));
    EXPECT_EQ(w->findChild<QPushButton*>(QStringLiteral("CommandClose"))->text(), QStringLiteral("关闭(&C)"));
}

}  // namespace
}  // namespace mv::gui::test
