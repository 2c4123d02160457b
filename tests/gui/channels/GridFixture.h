#pragma once
// A fresh main window per test with its channel window open and its first
// editor in place, and the moves a user makes on the grid: clicking a cell,
// typing into the open editor, pressing keys.

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>
#include <QTest>

#include <initializer_list>
#include <stdexcept>
#include <utility>

#include "core/channels/ChannelOps.h"
#include "gui/channels/frmCommChInfo.h"
#include "core/features/OptFeatureTable.h"
#include "gui/MainFixture.h"

namespace mv::gui::test {

// A scripted prompt that fails once on a given message, as a procedure may
// fail where nothing was expected to.
class FailingPrompt : public mv::test::FakePrompt {
public:
    explicit FailingPrompt(std::string failOn) : failOn_(std::move(failOn)) {}
    PromptAnswer Ask(const std::string& text, PromptButtons buttons, PromptIcon icon, QuestionId id) override
    {
        if (!failed_ && text == failOn_) {
            failed_ = true;
            throw std::runtime_error("unexpected");
        }
        return mv::test::FakePrompt::Ask(text, buttons, icon, id);
    }

private:
    std::string failOn_;
    bool failed_ = false;
};

class GridTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
        ASSERT_TRUE(Settle());
    }

    frmCommChInfo* Win() const
    {
        for (QMdiSubWindow* sub : main->WindowArea()->subWindowList())
            if (auto* w = dynamic_cast<frmCommChInfo*>(sub->widget())) return w;
        return nullptr;
    }

    // The window open, activated, and no focus move pending.
    bool Settle()
    {
        return QTest::qWaitFor([this] {
            frmCommChInfo* w = Win();
            return w && w->IsChInfoShown() && !w->TimerFocus().isActive();
        });
    }

    // Shows the document as it is now in a new channel window.
    void Reopen()
    {
        main->CloseEditorWindows();
        main->OpenEditorWindow(NameChannelWindow);
        ASSERT_TRUE(Settle());
    }

    // The document changes only while no channel window is open, as in the
    // program, where every document change closes the editor windows first.
    void CloseGrid() { main->CloseEditorWindows(); }

    // Group g holds exactly these channels (record order), all at 28.5 MHz.
    void SetChannels(int g, std::initializer_list<int> channels)
    {
        CloseGrid();
        ctx.Doc.Record.ChannelCount[static_cast<std::size_t>(g)] = 0;
        for (int ch : channels) ASSERT_TRUE(AddChannelRec(ctx.Doc, ch, g, "28.500000"));
    }

    void ShowOptionColumns()
    {
        CloseGrid();
        ctx.Doc.Record.OptFeatures[opt::SingleChangeData] = 1;
    }

    void Click(int row, int col)
    {
        QTableView* grid = Win()->Grid();
        grid->scrollTo(grid->model()->index(row - 1, col));
        const QPoint at = grid->visualRect(grid->model()->index(row - 1, col)).center();
        // The press goes where a real one goes: to an editor lying over the cell.
        QWidget* target = grid->viewport()->childAt(at);
        if (!target) target = grid->viewport();
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(grid->viewport(), at));
        Settle();
    }

    // The widget that receives the keys now.
    QWidget* Focused() const { return QApplication::focusWidget(); }

    void Key(Qt::Key key, Qt::KeyboardModifiers mods = {})
    {
        QWidget* target = Focused();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key, mods);
        Settle();
    }

    void Type(const char* text)
    {
        ASSERT_EQ(Focused(), Win()->FreqEditor());
        QTest::keyClicks(Win()->FreqEditor(), QString::fromLatin1(text));
    }

    // Empties the open frequency editor the way a user does.
    void ClearEditor()
    {
        QLineEdit* editor = Win()->FreqEditor();
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Backspace);
    }

    std::pair<int, int> Current() const { return {Win()->CurrentRow(), Win()->CurrentCol()}; }

    // The frequency editor is open and focused over this cell.
    void ExpectFreqEditorAt(int row, int col) const
    {
        frmCommChInfo* w = Win();
        EXPECT_EQ(Current(), std::make_pair(row, col));
        EXPECT_FALSE(w->FreqEditor()->isHidden());
        EXPECT_EQ(Focused(), w->FreqEditor());
        EXPECT_EQ(w->FreqEditor()->geometry(), w->Grid()->visualRect(w->Grid()->model()->index(row - 1, col)));
        for (int k = 1; k <= frmCommChInfo::ListEditorCount; ++k) EXPECT_TRUE(w->ListEditor(k)->isHidden()) << k;
    }

    void ExpectListEditorAt(int row, int col) const
    {
        frmCommChInfo* w = Win();
        EXPECT_EQ(Current(), std::make_pair(row, col));
        EXPECT_TRUE(w->FreqEditor()->isHidden());
        QComboBox* own = w->ListEditor(col - 2);
        EXPECT_FALSE(own->isHidden());
        EXPECT_EQ(Focused(), own);
        EXPECT_EQ(own->geometry().topLeft(), w->Grid()->visualRect(w->Grid()->model()->index(row - 1, col)).topLeft());
        for (int k = 1; k <= frmCommChInfo::ListEditorCount; ++k) {
            if (k != col - 2) {
                EXPECT_TRUE(w->ListEditor(k)->isHidden()) << k;
            }
        }
    }

    void ExpectEditorAt(int row, int col) const
    {
        if (col <= 2)
            ExpectFreqEditorAt(row, col);
        else
            ExpectListEditorAt(row, col);
    }

    const ChannelRecord* Channel(int g, int ch) const
    {
        const int p = FindChannelRecord(ctx.Doc.Record, g, ch);
        return p > 0 ? &ctx.Doc.Record.Record(g, p) : nullptr;
    }

    QStringList RowTexts(int row) const
    {
        QStringList cells;
        for (int c = 1; c < frmCommChInfo::ColumnCount; ++c) cells << Win()->CellText(row, c);
        return cells;
    }

    static QStringList Items(const QComboBox* list)
    {
        QStringList items;
        for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
        return items;
    }
};

}  // namespace mv::gui::test
