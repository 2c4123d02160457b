// The editor windows against the radio simulator: what is edited in them, and
// only that, reaches the radio; FrmEMG shows what the radio holds.

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTableView>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <map>
#include <sstream>

#include "core/channels/ChannelOps.h"
#include "gui/channels/frmCommChInfo.h"
#include "gui/dialogs/FrmEMG.h"
#include "core/document/DocumentOps.h"
#include "gui/features/FeatureWindowsFixture.h"
#include "gui/main/RadioCommands.h"
#include "core/radio/Codec.h"

namespace mv::gui::test {
namespace {

// The longest wait allowed for a whole read or write job, in milliseconds.
constexpr int JobLimitMs = 60000;

class FeatureWindowsRadioTest : public FeatureWindowsTest {
protected:
    void SetUp() override
    {
        // The code page is set before the base SetUp builds the main window. The port name and the
        // port lister are set after it, but before any radio command runs.
        App();
        ASSERT_TRUE(simDir.isValid());
        link = simDir.filePath(QStringLiteral("radio"));
        ctx.Codes = &codes;
        FeatureWindowsTest::SetUp();
        ctx.Settings.PortName = U(link);
        // The program is offered only the simulator's port, so no real device can be picked.
        ctx.ListPorts = [this] { return QStringList{link}; };
    }
    void TearDown() override
    {
        // The window is destroyed first, then the simulator is stopped; StopSim returns at once if
        // a test already stopped it.
        main.reset();
        StopSim();
    }

    // The radio's memory: a new document as the radio would hold it.
    RadioImage NewRadioMemory() const
    {
        // FillImage writes the whole image first, and the reset document is then encoded over it,
        // so any byte the encoding does not touch keeps its FillImage value.
        Document doc;
        ResetDocument(doc, ctx.Paths.InitFolder, "20260101");
        RadioImage image;
        FillImage(image);
        EncodeDocument(doc, image, codes);
        return image;
    }
    QString MemoryFile() const { return simDir.filePath(QStringLiteral("radio.bin")); }
    void WriteMemory(const RadioImage& image)
    {
        QFile f(MemoryFile());
        // Truncate drops any longer old content, so the file holds exactly one image.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(reinterpret_cast<const char*>(image.data()), static_cast<qint64>(image.size()));
    }
    // Starts the simulator on the memory file; its port is `link`.
    void StartSim()
    {
        sim.setProgram(QStringLiteral(MV_BIN_DIR "/mv8273-sim"));
        sim.setArguments({QStringLiteral("--link"), link, QStringLiteral("--image"), MemoryFile()});
        sim.setStandardErrorFile(QProcess::nullDevice());
        sim.start();
        ASSERT_TRUE(sim.waitForStarted());
        while (!sim.canReadLine()) ASSERT_TRUE(sim.waitForReadyRead(10000));
        sim.readLine();
    }
    // Stops the simulator (it saves its memory) and returns the memory.
    RadioImage StopSim()
    {
        RadioImage memory{};
        // If the simulator is not running, an all-zero image is returned.
        if (sim.state() == QProcess::NotRunning) return memory;
        sim.terminate();
        sim.waitForFinished(10000);
        QFile f(MemoryFile());
        if (f.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = f.readAll();
            // Only a file of exactly one image's size is copied. Anything else leaves zeros, which
            // then show up in Differences.
            if (static_cast<std::size_t>(bytes.size()) == memory.size())
                std::copy(bytes.begin(), bytes.end(), memory.begin());
        }
        return memory;
    }
    // Runs a radio command through its menu item, answering its question with OK.
    void RunCommand(const char* menuItem, const char* completed)
    {
        // The OK answer is queued before the trigger, because the command asks its question from
        // inside trigger().
        prompt.Then(PromptAnswer::Ok);
        main->Action(QString::fromLatin1(menuItem))->trigger();
        // It first waits for the job to start, so that the second wait cannot pass before the job
        // has even begun.
        ASSERT_TRUE(QTest::qWaitFor([this] { return main->Radio().JobRunning(); }, 5000));
        ASSERT_TRUE(QTest::qWaitFor([this] { return !main->Radio().JobRunning(); }, JobLimitMs));
        // The last message must be the completion text; a failed job leaves some other message
        // last.
        ASSERT_FALSE(prompt.Messages.empty());
        ASSERT_EQ(prompt.Messages.back().Text, completed);
    }

    QTemporaryDir simDir;
    QString link;
    QProcess sim;
    // The same code page serves the program through ctx.Codes and the test's own encoding and
    // decoding.
    Latin1CodePage codes;
};

// Lists each address where the images differ, with both values. An empty string means they are
// equal, so EXPECT_EQ against "" prints every differing byte on failure.
std::string Differences(const RadioImage& expected, const RadioImage& actual)
{
    std::ostringstream out;
    for (std::size_t a = 0; a < expected.size(); ++a)
        if (expected[a] != actual[a])
            out << a << ": expected " << int(expected[a]) << ", radio holds " << int(actual[a]) << "\n";
    return out.str();
}

// The baseline is taken after an unedited round trip, so whatever the program writes for an
// untouched document is already in it, and only the edits below may differ.
TEST_F(FeatureWindowsRadioTest, ReadEditAndWriteBackChangeExactlyTheEditedBytes)
{
    // The radio as an unedited read and write back leave it.
    WriteMemory(NewRadioMemory());
    StartSim();
    RunCommand("mnuReadFromRadio", "Read Data Completed.");
    RunCommand("mnuWriteToRadio", "Write Data Completed.");
    const RadioImage before = StopSim();

    // The restarted simulator loads the memory it saved on stop.
    StartSim();
    RunCommand("mnuReadFromRadio", "Read Data Completed.");
    FrmOptFeatures* features = OpenFeatures();
    ASSERT_NE(features, nullptr);
    ASSERT_TRUE(Choose(features->Combo1(0), 3));    // TOT 90 s
    ASSERT_TRUE(Choose(features->Combo1(1), 74));   // RB frequency 1040 Hz
    ASSERT_TRUE(Choose(features->Combo1(26), 1));   // NrBypass ON: Rx NC OFF
    Click(features->Check1(1));                      // USB off
    Click(features->Check1(6));                      // Single Change Data
    FrmEmbMsg* message = OpenMessage();
    ASSERT_NE(message, nullptr);
    // The window is activated and the first message line focused before typing, so the keys reach
    // it.
    ASSERT_TRUE(Focus(message->Text1(0)));
    QTest::keyClicks(message->Text1(0), "HELLO");
    // Return commits the first line.
    QTest::keyClick(message->Text1(0), Qt::Key_Return);
    const std::string line2 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
    // No Return follows this line, yet the write must still carry its text.
    QTest::keyClicks(message->Text1(1), QString::fromLatin1(line2.c_str()));  // still being typed
    RunCommand("mnuWriteToRadio", "Write Data Completed.");
    const RadioImage after = StopSim();

    RadioImage expected = before;
    expected[7520] = 3;
    expected[7522] = 104;
    // Only bit 0x02 is cleared; the byte's other bits keep their baseline values.
    expected[7532] = static_cast<std::uint8_t>(before[7532] & ~0x02);
    expected[7533] = 1;
    expected[7561] = 0;
    expected[7562] = 1;
    // "HELLO" fills five bytes from 7584, and the bytes after it keep their baseline values. The
    // second line starts 32 bytes later, at 7616.
    for (std::size_t i = 0; i < 5; ++i) expected[7584 + i] = static_cast<std::uint8_t>("HELLO"[i]);
    for (std::size_t i = 0; i < line2.size(); ++i) expected[7616 + i] = static_cast<std::uint8_t>(line2[i]);
    // The edits change what the radio held, or the comparison would prove nothing.
    EXPECT_EQ(before[7520], 2);
    EXPECT_EQ(before[7522], 105);
    EXPECT_EQ(before[7533], 0);
    EXPECT_EQ(before[7561], 1);
    EXPECT_EQ(before[7584], 0xFF);
    // An empty result means every byte of the radio equals the baseline plus the edits, and
    // nothing else.
    EXPECT_EQ(Differences(expected, after), "");
}

TEST_F(FeatureWindowsRadioTest, AReadFillsTheChannelGridAndAGridEditLandsByteExactInTheRadio)
{
    Document doc;
    ResetDocument(doc, ctx.Paths.InitFolder, "20260101");
    // Only channels 2 and 9 hold frequencies; the grid must show every other channel empty.
    ASSERT_TRUE(AddChannelRec(doc, 2, 0, "28.125000"));
    ASSERT_TRUE(AddChannelRec(doc, 9, 0, "29.250000"));
    RadioImage memory;
    FillImage(memory);
    EncodeDocument(doc, memory, codes);
    WriteMemory(memory);
    StartSim();
    RunCommand("mnuReadFromRadio", "Read Data Completed.");
    RunCommand("mnuWriteToRadio", "Write Data Completed.");
    const RadioImage before = StopSim();

    StartSim();
    // The document read before is not saved; it need not be.
    prompt.Then(PromptAnswer::No);
    RunCommand("mnuReadFromRadio", "Read Data Completed.");
    auto* grid = Open<frmCommChInfo>("mnuChannelInfo", QStringLiteral("frmCommChInfo"));
    ASSERT_NE(grid, nullptr);
    // The grid is filled after the window opens, so the test waits for it.
    ASSERT_TRUE(QTest::qWaitFor([grid] { return grid->IsChInfoShown(); }));
    // CellText takes channel numbers, while model rows start at zero: channel 9 is row 8 below.
    EXPECT_EQ(grid->CellText(2, 1), QStringLiteral("28.125000"));
    EXPECT_EQ(grid->CellText(9, 1), QStringLiteral("29.250000"));
    EXPECT_TRUE(grid->CellText(3, 1).isEmpty());
    // Channel 9's RX frequency typed anew, as a user does.
    grid->Grid()->setCurrentIndex(grid->Grid()->model()->index(8, 1));
    ASSERT_TRUE(QTest::qWaitFor([grid] { return grid->FreqEditor()->isVisible(); }));
    // Selecting all first makes the typed text replace the old value.
    grid->FreqEditor()->selectAll();
    QTest::keyClicks(grid->FreqEditor(), QStringLiteral("29.3"));
    QTest::keyClick(grid->FreqEditor(), Qt::Key_Return);
    // "29.3" is shown padded to six decimals.
    EXPECT_EQ(grid->CellText(9, 1), QStringLiteral("29.300000"));
    RunCommand("mnuWriteToRadio", "Write Data Completed.");
    const RadioImage after = StopSim();

    // The radio holds the edited document, and nothing else changed.
    RadioImage expected = before;
    // The expectation is the baseline with the program's edited document encoded into it.
    EncodeDocument(ctx.Doc, expected, codes);
    // The encoding must change something; otherwise matching it would prove nothing.
    EXPECT_NE(Differences(before, expected), "");
    EXPECT_EQ(Differences(expected, after), "");
    Document back;
    DecodeDocument(after, 0, back, codes);
    // The channel must be found at a position greater than 0.
    const int p = FindChannelRecord(back.Record, 0, 9);
    ASSERT_GT(p, 0);
    // The frequency comes back as whole digits: 29.3 becomes "29300000".
    EXPECT_EQ(back.Record.Record(0, p).RxFreq.Str(), "29300000");
}

TEST_F(FeatureWindowsRadioTest, EmbeddedMessageShowsTheRadiosInformationModally)
{
    RadioImage memory = NewRadioMemory();
    const std::string serial = "SN00112233445566";  // 16 characters, no terminator
    std::copy(serial.begin(), serial.end(), memory.begin() + 7952);
    memory[7984] = 0xFF;  // manufacture code: nothing
    const std::string model = "9999";  // what the radio keeps is not its type
    std::copy(model.begin(), model.end(), memory.begin() + 7992);
    WriteMemory(memory);
    StartSim();

    std::map<std::string, QString> shown;
    bool modal = false;
    bool allDisabled = true;
    // The window opens modally later from the event loop, not inside trigger(), so a 10 ms timer
    // watches for it, reads it once and closes it.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* w = qobject_cast<FrmEMG*>(QApplication::activeModalWidget());
        // Once the map is filled, later ticks do nothing.
        if (!w || !shown.empty()) return;
        modal = w->isModal();
        // Stays true only if every field's control is disabled.
        for (InfoField field : InfoFieldOrder) allDisabled = allDisabled && !w->FieldControl(field)->isEnabled();
        shown["serial"] = qobject_cast<QLineEdit*>(w->FieldControl(InfoField::SerialNumber))->text();
        shown["manufacture"] = qobject_cast<QLineEdit*>(w->FieldControl(InfoField::ManufactureCode))->text();
        shown["user"] = qobject_cast<QLineEdit*>(w->FieldControl(InfoField::UserCode))->text();
        shown["type"] = qobject_cast<QComboBox*>(w->FieldControl(InfoField::RadioType))->currentText();
        shown["band"] = qobject_cast<QComboBox*>(w->FieldControl(InfoField::Frequency))->currentText();
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("CommandClose")), Qt::LeftButton);
    });
    poll.start(10);
    main->Action(QStringLiteral("mnuEMG"))->trigger();
    // The job must end first, and only then is the window expected.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !main->Radio().JobRunning(); }, JobLimitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.empty(); }, 5000));
    EXPECT_TRUE(modal);
    EXPECT_TRUE(allDisabled);
    EXPECT_EQ(shown["serial"], QString::fromStdString(serial));
    // A first byte of 0xFF shows as an empty box.
    EXPECT_EQ(shown["manufacture"], QString());
    // The bytes written at 7992 appear as the user code; the type list still shows the program's
    // "8273".
    EXPECT_EQ(shown["user"], QStringLiteral("9999"));
    EXPECT_EQ(shown["type"], QStringLiteral("8273"));
    EXPECT_EQ(shown["band"], QStringLiteral("28.000000 - 29.700000 MHz"));
}

}  // namespace
}  // namespace mv::gui::test
