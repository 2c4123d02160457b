// Edit > Find with real keys: Ctrl+F, typing, Up/Down and Enter in the box,
// Enter and a double click in the list, F3 and Shift+F3 without the list.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include "core/channels/ChannelOps.h"
#include "gui/MainFixture.h"
#include "gui/channels/frmCommChInfo.h"
#include "gui/dialogs/FrmFind.h"

namespace mv::gui::test {
namespace {

class FindTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // Every group a channel that matches nothing; the matches: B5, D12
        // ("29.6"), D7 ("28.3").
        main->CloseEditorWindows();
        for (int g = 0; g < 6; ++g) {
            ctx.Doc.Record.ChannelCount[static_cast<std::size_t>(g)] = 0;
            ASSERT_TRUE(AddChannelRec(ctx.Doc, 1, g, "28.100000"));
        }
        ASSERT_TRUE(AddChannelRec(ctx.Doc, 5, 1, "29.620000"));
        ASSERT_TRUE(AddChannelRec(ctx.Doc, 12, 3, "29.600000"));
        ASSERT_TRUE(AddChannelRec(ctx.Doc, 7, 3, "28.300000"));
        main->OpenEditorWindow(NameChannelWindow);
        ASSERT_TRUE(Activate(main.get()));
        // The grid's editor has taken the focus it wants.
        ASSERT_TRUE(QTest::qWaitFor([this] { return Win() && !Win()->TimerFocus().isActive(); }));
    }

    static bool Activate(QWidget* window)
    {
        window->activateWindow();
        return IsActive(window);
    }
    // A dialog counts as active with its parent: wait for the window itself.
    static bool IsActive(QWidget* window)
    {
        return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
    }
    frmCommChInfo* Win() const
    {
        for (QMdiSubWindow* sub : main->WindowArea()->subWindowList())
            if (auto* w = qobject_cast<frmCommChInfo*>(sub->widget())) return w;
        return nullptr;
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = {})
    {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key, mods);
    }
    // The group shown and the current channel, once the main window has the keys again.
    std::pair<int, int> Shown() const
    {
        if (!IsActive(main.get())) return {-2, -2};
        frmCommChInfo* w = Win();
        if (!w) return {-1, -1};
        EXPECT_EQ(ctx.Doc.Record.SelectedGroup, w->GroupList()->currentIndex());
        EXPECT_EQ(w->CurrentCol(), 1);
        return {w->GroupList()->currentIndex(), w->CurrentRow()};
    }
    QStringList ListRows() const
    {
        QStringList rows;
        QTreeWidget* list = main->FindWindow()->List();
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QStringList cells;
            for (int c = 0; c < list->columnCount(); ++c) cells << list->topLevelItem(i)->text(c);
            rows << cells.join(QLatin1Char(' '));
        }
        return rows;
    }
};

using Place = std::pair<int, int>;

TEST_F(FindTest, CtrlFTypingAndEnterShowTheMatchThenF3StepsThroughTheDocumentAsItIsNow)
{
    Key(Qt::Key_F, Qt::ControlModifier);
    FrmFind* find = main->FindWindow();
    ASSERT_NE(find, nullptr);
    ASSERT_TRUE(IsActive(find));
    EXPECT_EQ(QApplication::focusWidget(), find->TextBox());
    QTest::keyClicks(find->TextBox(), "29.6");
    EXPECT_EQ(ListRows(), (QStringList{"B 5 29.620000 29.620000 Off Off", "D 12 29.600000 29.600000 Off Off"}));
    EXPECT_EQ(find->CountLabel()->text(),
              QStringLiteral("2 channels found. F3 and Shift+F3 go to the next and previous one."));

    Key(Qt::Key_Down);
    Key(Qt::Key_Return);
    EXPECT_FALSE(find->isVisible());
    EXPECT_EQ(Shown(), Place(3, 12));

    Key(Qt::Key_F3);
    EXPECT_EQ(Shown(), Place(1, 5));  // round the end
    Key(Qt::Key_F3);
    EXPECT_EQ(Shown(), Place(3, 12));
    Key(Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(Shown(), Place(1, 5));
    EXPECT_FALSE(find->isVisible());

    // A channel that came after the list was made is found too.
    main->CloseEditorWindows();
    ASSERT_TRUE(AddChannelRec(ctx.Doc, 9, 5, "29.650000"));
    ASSERT_TRUE(Activate(main.get()));
    QTest::keyClick(main.get(), Qt::Key_F3);
    EXPECT_EQ(Shown(), Place(3, 12));
    Key(Qt::Key_F3);
    EXPECT_EQ(Shown(), Place(5, 9));
}

TEST_F(FindTest, F3BeforeAnyFindAsksForTheTextThenTheListTakesEnterAndDoubleClicks)
{
    Key(Qt::Key_F3);
    FrmFind* find = main->FindWindow();
    ASSERT_NE(find, nullptr);
    ASSERT_TRUE(IsActive(find));

    // Nothing found: nothing to show, the window stays.
    QTest::keyClicks(find->TextBox(), "27.0");
    EXPECT_TRUE(ListRows().isEmpty());
    EXPECT_EQ(find->CountLabel()->text(), QStringLiteral("No channel found."));
    EXPECT_FALSE(find->findChild<QPushButton*>(QStringLiteral("CommandShow"))->isEnabled());
    Key(Qt::Key_Return);
    EXPECT_TRUE(find->isVisible());

    find->TextBox()->clear();
    QTest::keyClicks(find->TextBox(), "28.3");
    ASSERT_EQ(ListRows(), QStringList{"D 7 28.300000 28.300000 Off Off"});
    QTreeWidget* list = find->List();
    // The list lays its rows out after the event that filled it.
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->visualItemRect(list->topLevelItem(0)).height() > 0; }));
    const QPoint at = list->visualItemRect(list->topLevelItem(0)).center();
    // The press of a double click comes first, as from a real mouse.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    EXPECT_FALSE(find->isVisible());
    EXPECT_EQ(Shown(), Place(3, 7));

    // Ctrl+F again: the text kept and selected, the list made anew; Enter in the list.
    Key(Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(IsActive(find));
    EXPECT_EQ(find->TextBox()->selectedText(), QStringLiteral("28.3"));
    QTest::keyClicks(find->TextBox(), "29.62");
    ASSERT_EQ(ListRows(), QStringList{"B 5 29.620000 29.620000 Off Off"});
    list->setFocus();
    Key(Qt::Key_Return);
    EXPECT_FALSE(find->isVisible());
    EXPECT_EQ(Shown(), Place(1, 5));
}

}  // namespace
}  // namespace mv::gui::test
