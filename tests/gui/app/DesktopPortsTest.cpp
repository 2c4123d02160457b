// The port dialog as a new user meets it: described ports, a highlighted entry
// that survives the refresh, a caption that fits; the demo's port never saved.

#include <QComboBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QSignalSpy>

#include "gui/app/QtText.h"
#include "gui/dialogs/FrmComSet.h"
#include "gui/GuiFixture.h"

namespace mv::gui::test {
namespace {

// Port listing and port descriptions come from the fixture, so the dialog sees fixed ports instead
// of real hardware.
class DesktopPortsTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        // Captures this, so changes a test makes to ports show up the next time the dialog lists
        // ports.
        ctx.ListPorts = [this] { return ports; };
        // Only /dev/ttyUSB0 has a description, so /dev/ttyS0 shows as its bare path.
        ctx.PortDescriptions = [] {
            return QMap<QString, QString>{
                {QStringLiteral("/dev/ttyUSB0"), QStringLiteral("USB Serial, FTDI, A10K3XYZ")}};
        };
    }
    QStringList ports{"/dev/ttyS0", "/dev/ttyUSB0"};
};

TEST_F(DesktopPortsTest, PortsWithTheirDescriptionsAndTheDevicePathStored)
{
    FrmComSet dialog(ctx);
    ASSERT_EQ(dialog.Combo()->count(), 2);
    EXPECT_EQ(dialog.Combo()->itemText(0), QStringLiteral("/dev/ttyS0"));
    // Shown text is the path, two spaces and the description in parentheses, but only the path is
    // stored.
    EXPECT_EQ(dialog.Combo()->itemText(1), QStringLiteral("/dev/ttyUSB0  (USB Serial, FTDI, A10K3XYZ)"));
    dialog.Combo()->setCurrentIndex(1);
    dialog.findChild<QPushButton*>(QStringLiteral("CommandOK"))->click();
    EXPECT_EQ(ctx.Settings.PortName, "/dev/ttyUSB0");
    EXPECT_TRUE(ReadSettingsFile().contains("comPort=/dev/ttyUSB0"));
}

TEST_F(DesktopPortsTest, HighlightedEntryStaysAndTheListIsRefilledOnlyWhenThePortsChange)
{
    FrmComSet dialog(ctx);
    dialog.show();
    dialog.Combo()->setFocus();
    QTest::keyClick(dialog.Combo(), Qt::Key_Down);  // highlighted by the keys, not yet confirmed
    ASSERT_EQ(dialog.Combo()->currentIndex(), 1);
    // A refill clears the rows, so counting rowsRemoved counts refills.
    QSignalSpy refills(dialog.Combo()->model(), &QAbstractItemModel::rowsRemoved);
    dialog.ReShowComPortTimer_Timer();
    // Two ticks with unchanged ports must neither refill the list nor move the highlight.
    dialog.ReShowComPortTimer_Timer();
    EXPECT_EQ(refills.count(), 0);
    EXPECT_EQ(dialog.Combo()->currentIndex(), 1);
    EXPECT_EQ(dialog.SelectedPort(), QStringLiteral("/dev/ttyUSB0"));

    ports.prepend(QStringLiteral("/dev/ttyACM0"));  // plugged in: refilled, the highlight kept
    dialog.ReShowComPortTimer_Timer();
    EXPECT_EQ(dialog.Combo()->count(), 3);
    // After the prepend, /dev/ttyUSB0 moves from index 1 to index 2, so the item's data is checked
    // rather than an index.
    EXPECT_EQ(dialog.Combo()->itemData(dialog.Combo()->currentIndex()).toString(), QStringLiteral("/dev/ttyUSB0"));
}

TEST_F(DesktopPortsTest, WindowIsWideEnoughForItsCaptionInBothLanguages)
{
    for (int lang : {1, 2}) {
        ctx.Settings.LanguageIndex = lang;
        FrmComSet dialog(ctx);
        dialog.show();
        // Requires at least 100 pixels beyond the title's text width.
        EXPECT_GE(dialog.width(), QFontMetrics(dialog.font()).horizontalAdvance(dialog.windowTitle()) + 100)
            << "language " << lang;
    }
}

TEST_F(DesktopPortsTest, DemoStoreNeverWritesThePort)
{
    // Wraps the real store, so any write that reached it would change the settings file.
    DemoSettingsStore demo(*store);
    ctx.Store = &demo;
    const QByteArray before = ReadSettingsFile();
    FrmComSet dialog(ctx);
    dialog.Combo()->setCurrentIndex(1);
    dialog.findChild<QPushButton*>(QStringLiteral("CommandOK"))->click();
    EXPECT_EQ(ctx.Settings.PortName, "/dev/ttyUSB0");
    // The choice takes effect in memory while the file stays byte-for-byte the same.
    EXPECT_EQ(ReadSettingsFile(), before);
}

}  // namespace
}  // namespace mv::gui::test
