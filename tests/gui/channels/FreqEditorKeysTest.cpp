// What the frequency editor lets in: digits and the point only, nothing from
// the clipboard, no context menu.

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QTimer>

#include "GridFixture.h"

namespace mv::gui::test {
namespace {

void SendText(QWidget* target, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
}

TEST_F(GridTest, ClipboardKeysAndLettersNeverReachTheFrequencyEditor)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("28.5"));
    Click(5, 1);
    QLineEdit* editor = Win()->FreqEditor();
    ASSERT_EQ(Focused(), editor);

    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Insert, Qt::ShiftModifier);
    QTest::keyClicks(editor, QStringLiteral("abcXYZ-+e, "));
    SendText(editor, QStringLiteral("é"));
    SendText(editor, QStringLiteral("频"));
    EXPECT_TRUE(editor->text().isEmpty());

    QTest::keyClicks(editor, QStringLiteral("2a8.x5"));
    EXPECT_EQ(editor->text(), QStringLiteral("28.5"));
    // Copy and cut leave the clipboard alone too.
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(editor->text(), QStringLiteral("28.5"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("28.5"));
    EXPECT_EQ(Current(), std::make_pair(5, 1));
}

TEST_F(GridTest, SeveralPointsCanBeTypedAndAreRejectedOnStoring)
{
    Click(5, 1);
    Type("28..5");
    EXPECT_EQ(Win()->FreqEditor()->text(), QStringLiteral("28..5"));
    Key(Qt::Key_Return);
    EXPECT_EQ(prompt.Messages.size(), 1u);
    EXPECT_EQ(Channel(0, 5), nullptr);
}

TEST_F(GridTest, RightClickOpensNoMenuOnTheFrequencyEditor)
{
    Click(5, 1);
    QLineEdit* editor = Win()->FreqEditor();
    bool menuShown = false;
    // Should a menu open anyway, it is closed so the test does not hang.
    QTimer::singleShot(0, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            menuShown = true;
            popup->close();
        }
    });
    QTest::mouseClick(editor, Qt::RightButton);
    QContextMenuEvent request(QContextMenuEvent::Mouse, editor->rect().center(),
                              editor->mapToGlobal(editor->rect().center()));
    QApplication::sendEvent(editor, &request);
    QCoreApplication::processEvents();
    EXPECT_FALSE(menuShown);
    ExpectFreqEditorAt(5, 1);
}

}  // namespace
}  // namespace mv::gui::test
