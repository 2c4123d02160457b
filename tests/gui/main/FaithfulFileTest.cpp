// The data file after a read is the same whichever way it was made: Read from
// Radio then File > Save As in a freshly started program, `mv8273-cli read`
// against the same simulator, and `mv8273-cli decode` of the radio's image.
// Only the programming date may differ.

#include <QAction>
#include <QFile>
#include <QProcess>

#include <random>

#include "gui/MainFixture.h"
#include "gui/main/RadioCommands.h"
#include "core/radio/CodePage.h"

namespace mv::gui::test {
namespace {

constexpr int JobLimitMs = 60000;

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The bytes of a data file that hold the programming date.
std::pair<int, int> DateRange()
{
    DataFileRecord a;
    DataFileRecord b;
    a.ModelInfo.ProgDate.Assign("11111111");
    b.ModelInfo.ProgDate.Assign("22222222");
    const RecordBytes x = SerializeRecord(a);
    const RecordBytes y = SerializeRecord(b);
    int first = -1;
    int last = -1;
    for (std::size_t i = 0; i < x.size(); ++i)
        if (x[i] != y[i]) {
            if (first < 0) first = static_cast<int>(i);
            last = static_cast<int>(i);
        }
    return {first, last + 1};
}

QByteArray WithoutDate(QByteArray file)
{
    static const auto range = DateRange();
    if (file.size() >= range.second) file.replace(range.first, range.second - range.first, QByteArray(8, 'D'));
    return file;
}

struct CliOutcome {
    int Code = -1;
    QString Err;
};

CliOutcome RunCli(const QStringList& args)
{
    QProcess cli;
    cli.start(QStringLiteral(MV_BIN_DIR "/mv8273-cli"), args);
    CliOutcome o;
    if (!cli.waitForFinished(JobLimitMs)) return o;
    o.Code = cli.exitCode();
    o.Err = QString::fromUtf8(cli.readAllStandardError());
    return o;
}

class FaithfulFileTest : public GuiTest {
protected:
    // Starts the simulator on the image file; the port's path, or empty.
    QString StartSim(const QString& imagePath)
    {
        sim.setProgram(QStringLiteral(MV_BIN_DIR "/mv8273-sim"));
        sim.setArguments({QStringLiteral("--image"), imagePath});
        sim.setStandardErrorFile(QProcess::nullDevice());
        sim.start();
        if (!sim.waitForStarted()) return {};
        while (!sim.canReadLine())
            if (!sim.waitForReadyRead(5000)) return {};
        return QString::fromLocal8Bit(sim.readLine()).trimmed();
    }
    void StopSim()
    {
        sim.terminate();  // the simulator saves its memory on the way out
        sim.waitForFinished();
    }
    // A freshly started program reads the radio and saves the document as path.
    void ReadAndSaveInTheProgram(const QString& port, const QString& path)
    {
        ResetDocument(ctx.Doc, ctx.Paths.InitFolder, "20260101");
        ctx.Settings.PortName = U(port);
        ctx.ListPorts = [port] { return QStringList{port}; };
        ctx.Codes = &codes;
        frmMain main(ctx);
        main.Load();
        main.show();
        prompt.Then(PromptAnswer::Ok);  // the read question
        main.Action(QStringLiteral("mnuReadFromRadio"))->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&main] { return !main.Radio().JobRunning(); }, JobLimitMs));
        ASSERT_EQ(prompt.Messages.back().Text, "Read Data Completed.");
        dialogs.SaveAnswers.push_back(path);
        main.Action(QStringLiteral("mnuFileSaveAs"))->trigger();
        ASSERT_TRUE(QFile::exists(path));
    }

    QProcess sim;
    Latin1CodePage codes;
};

TEST_F(FaithfulFileTest, ProgramReadCliReadAndCliDecodeWriteTheSameFile)
{
    for (unsigned seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 rnd(seed);
        QByteArray image(static_cast<int>(RadioImageSize), '\0');
        for (char& b : image) b = static_cast<char>(rnd() & 0xFF);
        const QString imagePath = TempFile(QStringLiteral("radio%1.bin").arg(seed));
        {
            QFile f(imagePath);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(image);
        }
        const QString port = StartSim(imagePath);
        ASSERT_FALSE(port.isEmpty());
        const QString programFile = TempFile(QStringLiteral("program%1.dat").arg(seed));
        ReadAndSaveInTheProgram(port, programFile);
        if (HasFatalFailure()) return;
        const QString cliFile = TempFile(QStringLiteral("cli%1.dat").arg(seed));
        const CliOutcome read = RunCli({QStringLiteral("read"), QStringLiteral("--port"), port, QStringLiteral("-o"),
                                        cliFile, QStringLiteral("--codepage"), QStringLiteral("ISO-8859-1")});
        StopSim();
        ASSERT_EQ(read.Code, 0) << read.Err.toStdString();
        // The simulator's memory now holds its own identification, as a radio's does.
        const QString decodedFile = TempFile(QStringLiteral("decoded%1.dat").arg(seed));
        const CliOutcome decode = RunCli({QStringLiteral("decode"), imagePath, QStringLiteral("-o"), decodedFile,
                                          QStringLiteral("--codepage"), QStringLiteral("ISO-8859-1")});
        ASSERT_EQ(decode.Code, 0) << decode.Err.toStdString();

        const QByteArray program = ReadAll(programFile);
        ASSERT_EQ(static_cast<std::size_t>(program.size()), RecordFileSize);
        EXPECT_TRUE(WithoutDate(ReadAll(cliFile)) == WithoutDate(program)) << "read";
        EXPECT_TRUE(WithoutDate(ReadAll(decodedFile)) == WithoutDate(program)) << "decode";
    }
}

}  // namespace
}  // namespace mv::gui::test
