// What the frequency editor lets in: digits and the point only, whether typed
// or pasted; its own context menu never opens (the grid's row menu does).

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>

#include "GridFixture.h"

namespace mv::gui::test {
namespace {

void SendText(QWidget* target, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
}

TEST_F(GridTest, OnlyTheFrequencysCharactersReachTheFrequencyEditorTypedOrPasted)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("a2 8,5é"));
    Click(5, 1);
    QLineEdit* editor = Win()->FreqEditor();
    ASSERT_EQ(Focused(), editor);

    QTest::keyClicks(editor, QStringLiteral("abcXYZ-+e, "));
    SendText(editor, QStringLiteral("é"));
    SendText(editor, QStringLiteral("频"));
    EXPECT_TRUE(editor->text().isEmpty());
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(editor->text(), QStringLiteral("285"));
    editor->clear();

    QTest::keyClicks(editor, QStringLiteral("2a8.x5"));
    EXPECT_EQ(editor->text(), QStringLiteral("28.5"));
    // The editor's own keys act on its text: select all, cut, copy, paste.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(editor->selectedText(), QStringLiteral("28.5"));
    EXPECT_TRUE(Win()->SelectedRows().empty());
    QTest::keyClick(editor, Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(editor->text().isEmpty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("28.5"));
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(editor->text(), QStringLiteral("28.5"));
    QGuiApplication::clipboard()->setText(QStringLiteral("x"));
    QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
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

TEST_F(GridTest, RightClickOnTheFrequencyEditorOpensTheRowMenuNotTheEditorsOwn)
{
    Click(5, 1);
    QLineEdit* editor = Win()->FreqEditor();
    // The right button itself does nothing on the editor; the menu request opens the grid's menu.
    QTest::mouseClick(editor, Qt::RightButton);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    QContextMenuEvent request(QContextMenuEvent::Mouse, editor->rect().center(),
                              editor->mapToGlobal(editor->rect().center()));
    QApplication::sendEvent(editor, &request);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->objectName(), QStringLiteral("RowMenu"));
    QTest::keyClick(popup, Qt::Key_Escape);
    main->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Focused() == editor; }));
    ExpectFreqEditorAt(5, 1);
}

}  // namespace
}  // namespace mv::gui::test
