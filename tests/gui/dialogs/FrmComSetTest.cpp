// The port dialog: listing, following the system's ports, OK and Cancel.

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "gui/dialogs/FrmComSet.h"
#include "gui/GuiFixture.h"

namespace mv::gui::test {
namespace {

// An exact entry wins; otherwise the first entry is used; an empty list gives an empty string. For
// example, "COM5" is not in {COM3, COM12}, so the result is "COM3".
TEST(ComboTextMatch, EqualEntryElseFirstElseEmpty)
{
    const QStringList ports{"COM3", "COM12"};
    EXPECT_EQ(ComboTextMatch(ports, "COM12"), "COM12");
    EXPECT_EQ(ComboTextMatch(ports, "COM5"), "COM3");
    EXPECT_EQ(ComboTextMatch({}, "COM5"), "");
}

class FrmComSetTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        // The lambda returns the member ports each time it is called, so a test changes what the
        // dialog sees by assigning ports, even after the dialog is built.
        ctx.ListPorts = [this] { return ports; };
    }
    QStringList Entries(QComboBox* combo) const
    {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
        return items;
    }
    QStringList ports{"COM3", "COM12"};
};

TEST_F(FrmComSetTest, ListsThePortsAndSelectsTheCurrentOne)
{
    ctx.Settings.PortName = "COM12";
    FrmComSet dialog(ctx);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Communication Port"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("COM"));
    EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("CommandOK"))->text(), QStringLiteral("&OK"));
    EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("CommandCancel"))->text(), QStringLiteral("&Cancel"));
    EXPECT_EQ(Entries(dialog.Combo()), ports);
    EXPECT_EQ(dialog.Combo()->currentText(), QStringLiteral("COM12"));
    // The refresh timer is already running after construction, with a 1000 ms tick.
    EXPECT_TRUE(dialog.ReShowComPortTimer().isActive());
    EXPECT_EQ(dialog.ReShowComPortTimer().interval(), 1000);
}

TEST_F(FrmComSetTest, AnUnlistedPortSelectsTheFirstEntry)
{
    ctx.Settings.PortName = "COM5";
    FrmComSet dialog(ctx);
    EXPECT_EQ(dialog.Combo()->currentText(), QStringLiteral("COM3"));
}

TEST_F(FrmComSetTest, ChineseCaptions)
{
    ctx.Settings.LanguageIndex = 2;
    FrmComSet dialog(ctx);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("通信端口"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("通信口"));
    EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("CommandOK"))->text(), QStringLiteral("确定(&O)"));
}

TEST_F(FrmComSetTest, FollowsAPortThatAppearsOrVanishesWithinATick)
{
    ctx.Settings.PortName = "COM12";
    FrmComSet dialog(ctx);

    ports = QStringList{"COM3", "COM12", "COM7"};
    // A wait of up to 3000 ms lets the dialog's own timer pick up COM7, while the chosen COM12
    // stays selected.
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.Combo()->count() == 3; }, 3000));
    EXPECT_EQ(dialog.Combo()->currentText(), QStringLiteral("COM12"));  // the choice stays

    ports = QStringList{"COM3", "COM7"};
    // The slot is called directly rather than waited for. COM12 has vanished, so the selection
    // falls to the first entry, COM3, by the same rule as ComboTextMatch.
    dialog.ReShowComPortTimer_Timer();
    EXPECT_EQ(Entries(dialog.Combo()), ports);
    EXPECT_EQ(dialog.Combo()->currentText(), QStringLiteral("COM3"));

    ports.clear();
    dialog.ReShowComPortTimer_Timer();
    // With no ports, nothing is selected: the index is -1 and SelectedPort is empty.
    EXPECT_EQ(dialog.Combo()->currentIndex(), -1);
    EXPECT_TRUE(dialog.SelectedPort().isEmpty());
}

TEST_F(FrmComSetTest, PickedEntryStaysSelectedAcrossTicks)
{
    FrmComSet dialog(ctx);
    dialog.Combo()->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt sends only for a user's pick, so it is
    // emitted here to act as one.
    Q_EMIT dialog.Combo()->activated(1);
    dialog.ReShowComPortTimer_Timer();
    EXPECT_EQ(dialog.Combo()->currentText(), QStringLiteral("COM12"));
}

TEST_F(FrmComSetTest, OkWithNothingSelectedSetsNoPortWithoutWritingTheSettingsFile)
{
    // No ports are listed, so OK clears PortName. The file content taken before must still match
    // afterwards, and the timer must stop.
    ports.clear();
    const QByteArray before = ReadSettingsFile();
    FrmComSet dialog(ctx);
    dialog.findChild<QPushButton*>(QStringLiteral("CommandOK"))->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(ctx.Settings.PortName.empty());
    EXPECT_EQ(ReadSettingsFile(), before);
    EXPECT_FALSE(dialog.ReShowComPortTimer().isActive());
}

TEST_F(FrmComSetTest, OkStoresTheSelectedPort)
{
    FrmComSet dialog(ctx);
    dialog.Combo()->setCurrentIndex(1);
    Q_EMIT dialog.Combo()->activated(1);
    dialog.findChild<QPushButton*>(QStringLiteral("CommandOK"))->click();
    EXPECT_EQ(ctx.Settings.PortName, "COM12");
    // The port is stored as its number alone: COM12 is written as "comPort=12".
    EXPECT_TRUE(ReadSettingsFile().contains("comPort=12"));
}

TEST_F(FrmComSetTest, CancelChangesNothingAndStopsTheTimer)
{
    const QByteArray before = ReadSettingsFile();
    FrmComSet dialog(ctx);
    // The index is changed without activated, and Cancel leaves PortName at "COM1" and the file
    // untouched.
    dialog.Combo()->setCurrentIndex(1);
    dialog.findChild<QPushButton*>(QStringLiteral("CommandCancel"))->click();
    EXPECT_EQ(ctx.Settings.PortName, "COM1");
    EXPECT_EQ(ReadSettingsFile(), before);
    EXPECT_FALSE(dialog.ReShowComPortTimer().isActive());
}

}  // namespace
}  // namespace mv::gui::test
