// The optional-features window on a fresh main window: what it shows for the
// document, what each choice stores, and the rules between the controls.

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "gui/app/Twips.h"
#include "gui/editors/ChannelGridColumns.h"
#include "core/features/OptFeatureTable.h"
#include "gui/features/FeatureWindowsFixture.h"

namespace mv::gui::test {
namespace {

// Uses the shared feature-window fixture unchanged.
class FrmOptFeaturesTest : public FeatureWindowsTest {};

// Stands in for the channel grid: records what the features window asks of it.
class FakeGrid : public QWidget, public ChannelGridColumns {
public:
    // Takes the object name the editor registry opens the grid under, so lookups by that name
    // reach this fake.
    FakeGrid() { setObjectName(QStringLiteral("frmCommChInfo")); }
    // Records each request in order; the tests expect {true} on setting single-change data and
    // then false on clearing it.
    void SetOptionColumnsVisible(bool visible) override { calls.push_back(visible); }
    std::vector<bool> calls;
};

TEST_F(FrmOptFeaturesTest, NewDocumentShowsItsDefaults)
{
    // Triggering this tool button starts a new document, so the values shown are that document's
    // defaults.
    main->ToolButton(QStringLiteral("新建"))->trigger();
    FrmOptFeatures* w = OpenFeatures();
    ASSERT_NE(w, nullptr);
    // Pairs a list index with the text it should show. Lists 22 to 24 and 27 are not checked here.
    const std::vector<std::pair<int, const char*>> shown{
        {0, "60"},       {1, "1050"},  {2, "150"},   {3, "1050"}, {4, "10Hz"},         {5, "ON"},
        {6, "Squelch Scan"}, {7, "5"}, {8, "Tx Frequency Display"}, {9, "6.0"},     {10, "11.0"},
        {11, "16.0"},    {12, "50"},   {13, "50"},   {14, "50"},  {15, "1000"},        {16, "Fine"},
        {17, "Coarse"},  {18, "31"},   {19, "15"},   {20, "31"},  {21, "31"},          {25, "ON"},
        {26, "OFF"}};
    for (const auto& [list, text] : shown) EXPECT_EQ(w->Combo1(list)->currentText(), QString::fromUtf8(text)) << list;
    // Boxes 0–5, 16 and 17 start set. Box 11 starts clear, matching the stored echo value of 0.
    for (int box : {0, 1, 2, 3, 4, 5, 16, 17}) EXPECT_TRUE(w->Check1(box)->isChecked()) << box;
    EXPECT_FALSE(w->Check1(11)->isChecked());
    EXPECT_EQ(Feature(opt::Echo), 0);
    EXPECT_FALSE(w->Check1(6)->isChecked());
}

TEST_F(FrmOptFeaturesTest, ListsCarryTheirItemsAndLabelsTheirUnits)
{
    FrmOptFeatures* w = OpenFeatures();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Optional Features"));
    const std::vector<std::tuple<int, int, const char*, const char*, const char*>> lists{
        // list, item count, first item, last item, label
        {0, 21, "Off", "600", "Time Out Timer(TOT)[s]"},
        {1, 271, "300", "3000", "RB Frequecy[Hz]"},
        {9, 189, "1.2", "20.0", "SWR Protect value"},
        {10, 81, "9.0", "17.0", "Battery Voltage Protect Value 1 -- Min[V]"},
        {14, 200, "5", "1000", "CW/USB/LSB SQ Close Delay Time[ms]"},
        {18, 64, "OFF", "63", "MIC Gain"},
        {22, 10, "OFF", "9", "Vox Level"},
        {23, 9, "1", "9", "Vox Time"},
        {27, 2, "EL", "DY", "MicType"}};
    for (const auto& [list, count, first, last, label] : lists) {
        QComboBox* combo = w->Combo1(list);
        // Checked as an assertion so that the last-item lookup below stays in range. List 1 runs
        // from 300 to 3000 in 10 Hz steps, giving (3000−300)/10+1 = 271 items. List 9 runs from
        // 1.2 to 20.0 in steps of 0.1, giving 189 items.
        ASSERT_EQ(combo->count(), count) << list;
        EXPECT_EQ(combo->itemText(0), QString::fromUtf8(first)) << list;
        EXPECT_EQ(combo->itemText(count - 1), QString::fromUtf8(last)) << list;
        // Lists are not editable, so only their own items can be chosen.
        EXPECT_FALSE(combo->isEditable()) << list;
        EXPECT_EQ(w->Label1(list)->text(), QString::fromUtf8(label)) << list;
    }
    EXPECT_EQ(w->findChild<QGroupBox*>(QStringLiteral("Frame1"))->title(), QStringLiteral("Mode Option"));
    EXPECT_EQ(w->Check1(4)->text(), QStringLiteral("PA Enalbe"));
    EXPECT_EQ(w->findChild<QPushButton*>(QStringLiteral("CommandClose"))->text(), QStringLiteral("&Close"));
}

TEST_F(FrmOptFeaturesTest, LabelsStandRightAligned100TwipsLeftOfTheirListsUnclipped)
{
    FrmOptFeatures* w = OpenFeatures();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    // Checks every list's label for its gap, alignment, width and vertical centre.
    for (int list = 0; list < OptListCount; ++list) {
        QLabel* label = w->Label1(list);
        QComboBox* combo = w->Combo1(list);
        // The label's right edge and the list's left edge are both mapped into window coordinates,
        // so their difference is the gap, which must equal 100 twips in pixels.
        const int labelRight = label->mapTo(w, QPoint(label->width(), 0)).x();
        const int comboLeft = combo->mapTo(w, QPoint(0, 0)).x();
        EXPECT_EQ(comboLeft - labelRight, TwipsToPixels(100)) << list;
        EXPECT_TRUE(label->alignment() & Qt::AlignRight) << list;
        // A label at least as wide as its size hint shows its whole text.
        EXPECT_GE(label->width(), label->sizeHint().width()) << list;
        const int labelMiddle = label->mapTo(w, QPoint(0, label->height() / 2)).y();
        // Label and list share the same vertical centre.
        EXPECT_EQ(labelMiddle, combo->mapTo(w, QPoint(0, combo->height() / 2)).y()) << list;
    }
}

TEST_F(FrmOptFeaturesTest, OutOfRangeStoredValuesShowTheFirstItemAndChangeNothing)
{
    // Roger-beep frequency is stored as Hz/10 (350 Hz is stored as 35), so 25 lies below the first
    // item, 300 Hz. The stored 40 for TOT matches no item either.
    SetFeature(opt::RogerBeepFreq, 25);
    SetFeature(opt::TotTime, 40);
    SetFeature(opt::Echo, 7);  // neither 0 nor 1: the box's default (set)
    const auto before = ctx.Doc.Record.OptFeatures;
    FrmOptFeatures* w = OpenFeatures();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Combo1(1)->currentText(), QStringLiteral("300"));
    EXPECT_EQ(w->Combo1(0)->currentText(), QStringLiteral("Off"));
    EXPECT_TRUE(w->Check1(11)->isChecked());
    // Showing the first item for an unmatched value writes nothing back to the record.
    EXPECT_EQ(ctx.Doc.Record.OptFeatures, before);
}

TEST_F(FrmOptFeaturesTest, EveryChoiceIsStoredAtOnce)
{
    FrmOptFeatures* w = OpenFeatures();
    ASSERT_NE(w, nullptr);
    // Item 5 is 300 + 5×10 = 350 Hz, stored as 35.
    ASSERT_TRUE(Choose(w->Combo1(1), 5));  // RB frequency 350 Hz
    EXPECT_EQ(Feature(opt::RogerBeepFreq), 35);
    // Item 0 shows 1.2 and is stored in tenths as 12.
    ASSERT_TRUE(Choose(w->Combo1(9), 0));  // SWR 1.2
    EXPECT_EQ(Feature(opt::SwrProtectValue), 12);
    ASSERT_TRUE(Choose(w->Combo1(12), 1));  // FM squelch delay: element 21
    EXPECT_EQ(Feature(opt::FmSqCloseDelay), 1);
    // Box 16 starts set, so one click clears it and stores 0.
    Click(w->Check1(16));
    EXPECT_EQ(Feature(opt::SwrProtectEnable), 0);
    // A single choice is enough to mark the document modified.
    EXPECT_TRUE(IsDocumentModified(ctx.Doc));
}

TEST_F(FrmOptFeaturesTest, StoredSingleChangeDataShowsTheOptionsGreyedWithTheirValuesUnchanged)
{
    // Both flags are stored before the window opens. Opening greys the options but, unlike
    // clicking box 6, neither clears nor rewrites them.
    SetFeature(opt::SingleChangeData, 1);
    SetFeature(opt::Busy, 1);
    const auto before = ctx.Doc.Record.OptFeatures;
    FrmOptFeatures* w = OpenFeatures();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Check1(6)->isChecked());
    // Box 9 still shows the stored busy value while greyed.
    EXPECT_TRUE(w->Check1(9)->isChecked());
    for (int box : {9, 11, 12, 13, 14, 15}) EXPECT_FALSE(w->Check1(box)->isEnabled()) << box;
    EXPECT_EQ(ctx.Doc.Record.OptFeatures, before);
}

TEST_F(FrmOptFeaturesTest, NrBypassOnTurnsRxNcOffAndTheOtherWayRound)
{
    FrmOptFeatures* w = OpenFeatures();
    ASSERT_NE(w, nullptr);
    // List 25 (RX NC) starts ON, so turning NR bypass on has something to turn off.
    ASSERT_EQ(w->Combo1(25)->currentText(), QStringLiteral("ON"));
    // Item 1 of list 26 stores NR bypass as 1 and forces RX NC to 0, and list 25 then shows OFF.
    // The second half checks the same rule from the other side.
    ASSERT_TRUE(Choose(w->Combo1(26), 1));
    EXPECT_EQ(Feature(opt::NrBypass), 1);
    EXPECT_EQ(Feature(opt::RxNc), 0);
    EXPECT_EQ(w->Combo1(25)->currentText(), QStringLiteral("OFF"));

    ASSERT_TRUE(Choose(w->Combo1(25), 1));
    EXPECT_EQ(Feature(opt::RxNc), 1);
    EXPECT_EQ(Feature(opt::NrBypass), 0);
    EXPECT_EQ(w->Combo1(26)->currentText(), QStringLiteral("OFF"));
}

TEST_F(FrmOptFeaturesTest, FiveModesCanBeClearedButNotTheSixth)
{
    FrmOptFeatures* w = OpenFeatures();
    ASSERT_NE(w, nullptr);
    // The mode boxes map in order onto consecutive features starting at LsbEnable, so box n stores
    // LsbEnable + n.
    for (int box = 0; box < 5; ++box) {
        Click(w->Check1(box));
        EXPECT_FALSE(w->Check1(box)->isChecked()) << box;
        EXPECT_EQ(Feature(opt::LsbEnable + box), 0) << box;
    }
    // With the other five cleared, clicking CW leaves it set, because at least one mode stays
    // enabled.
    Click(w->Check1(5));
    EXPECT_TRUE(w->Check1(5)->isChecked());
    EXPECT_EQ(Feature(opt::CwEnable), 1);
    // Another mode set again lets the last one go.
    Click(w->Check1(2));
    Click(w->Check1(5));
    EXPECT_FALSE(w->Check1(5)->isChecked());
    EXPECT_EQ(Feature(opt::CwEnable), 0);
}

TEST_F(FrmOptFeaturesTest, SingleChangeDataClearsAndGreysTheOptionsAndShowsTheGridsColumns)
{
    FakeGrid* grid = nullptr;
    // Registers a factory under the grid's name so that opening that editor builds a FakeGrid. The
    // lambda captures the pointer by reference so the test can inspect it.
    main->Editors().Register(QStringLiteral("frmCommChInfo"), [&grid](AppContext&, frmMain&) -> QWidget* {
        grid = new FakeGrid;
        return grid;
    });
    // Closing every editor window first makes the following open call build the grid from the new
    // factory.
    main->CloseEditorWindows();
    main->OpenEditorWindow(QStringLiteral("frmCommChInfo"));
    ASSERT_NE(grid, nullptr);
    FrmOptFeatures* w = OpenFeatures();
    ASSERT_NE(w, nullptr);
    const std::array<int, 6> options{9, 11, 12, 13, 14, 15};
    // All six options are set first so that clearing them afterwards can be seen in the stored
    // values.
    for (int box : options) Click(w->Check1(box));
    for (int i = 0; i < opt::ChannelOptionCount; ++i) ASSERT_EQ(Feature(opt::Busy + i), 1) << i;

    // Setting box 6 stores 1, clears and greys the six options, zeroes their stored values and
    // asks the open grid once to show its option columns.
    Click(w->Check1(6));
    EXPECT_EQ(Feature(opt::SingleChangeData), 1);
    for (int box : options) {
        EXPECT_FALSE(w->Check1(box)->isChecked()) << box;
        EXPECT_FALSE(w->Check1(box)->isEnabled()) << box;
    }
    for (int i = 0; i < opt::ChannelOptionCount; ++i) EXPECT_EQ(Feature(opt::Busy + i), 0) << i;
    EXPECT_EQ(grid->calls, std::vector<bool>{true});
    Click(w->Check1(9));  // greyed out: no effect
    EXPECT_EQ(Feature(opt::Busy), 0);

    // Clearing box 6 re-enables the options without restoring their earlier ticks, and asks the
    // grid to hide the columns.
    Click(w->Check1(6));
    EXPECT_EQ(Feature(opt::SingleChangeData), 0);
    for (int box : options) {
        EXPECT_TRUE(w->Check1(box)->isEnabled()) << box;
        EXPECT_FALSE(w->Check1(box)->isChecked()) << box;
    }
    EXPECT_EQ(grid->calls, (std::vector<bool>{true, false}));
}

TEST_F(FrmOptFeaturesTest, SingleChangeDataWithoutAnOpenGridOnlyStores)
{
    // With no editor window open, the click still stores the flag, and nothing else is called.
    main->CloseEditorWindows();
    FrmOptFeatures* w = OpenFeatures();
    ASSERT_NE(w, nullptr);
    Click(w->Check1(6));
    EXPECT_EQ(Feature(opt::SingleChangeData), 1);
}

TEST_F(FrmOptFeaturesTest, VoxLevelOffGreysVoxTimeWithoutChangingIt)
{
    FrmOptFeatures* w = OpenFeatures();
    ASSERT_NE(w, nullptr);
    // The VOX level list stores the item index, so item 3 is stored as 3.
    ASSERT_TRUE(Choose(w->Combo1(22), 3));
    EXPECT_EQ(Feature(opt::VoxLevel), 3);
    EXPECT_TRUE(w->Combo1(23)->isEnabled());
    // The VOX time list starts at "1", so item 4 shows "5" and is stored as 4.
    ASSERT_TRUE(Choose(w->Combo1(23), 4));
    EXPECT_EQ(Feature(opt::VoxTime), 4);

    // Choosing OFF greys the VOX time list but keeps its stored value and its shown text.
    ASSERT_TRUE(Choose(w->Combo1(22), 0));
    EXPECT_EQ(w->Combo1(22)->currentText(), QStringLiteral("OFF"));
    EXPECT_FALSE(w->Combo1(23)->isEnabled());
    EXPECT_EQ(Feature(opt::VoxTime), 4);
    EXPECT_EQ(w->Combo1(23)->currentText(), QStringLiteral("5"));
}

TEST_F(FrmOptFeaturesTest, CloseUnloadsTheWindowAndReopeningShowsTheStoredChoices)
{
    FrmOptFeatures* w = OpenFeatures();
    ASSERT_NE(w, nullptr);
    // Item 9 of list 7 shows "10".
    ASSERT_TRUE(Choose(w->Combo1(7), 9));
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("CommandClose")), Qt::LeftButton);
    // Polls until the window has left the sub-window list. The window opened next is a new one, so
    // it must read the choice back from the document.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !SubWindowNames().contains(QStringLiteral("FrmOptFeatures")); }));
    w = OpenFeatures();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Combo1(7)->currentText(), QStringLiteral("10"));
}

TEST_F(FrmOptFeaturesTest, OpensInTheLanguageChosenBefore)
{
    ctx.Settings.LanguageIndex = 2;
    main->OnActivated();
    FrmOptFeatures* w = OpenFeatures();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("可选功能"));
    EXPECT_EQ(w->Label1(0)->text(), QStringLiteral("超时定时器(TOT)[秒]"));
    EXPECT_EQ(w->Label1(1)->text(), QStringLiteral("RB 频率[Hz]"));
    EXPECT_EQ(w->Combo1(0)->itemText(0), QStringLiteral("关"));
    EXPECT_EQ(w->Combo1(6)->itemText(1), QStringLiteral("时间扫描"));
    EXPECT_EQ(w->Combo1(25)->itemText(1), QStringLiteral("开"));
    EXPECT_EQ(w->Check1(6)->text(), QStringLiteral("允许独立改变信道数据"));
    // The mode frame's title stays in English in this language too.
    EXPECT_EQ(w->findChild<QGroupBox*>(QStringLiteral("Frame1"))->title(), QStringLiteral("Mode Option"));
    EXPECT_EQ(w->findChild<QPushButton*>(QStringLiteral("CommandClose"))->text(), QStringLiteral("关闭(&C)"));
}

}  // namespace
}  // namespace mv::gui::test
