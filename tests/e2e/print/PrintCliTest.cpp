// mv8273-cli print: the report as PDF without a display.

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sstream>

#include "cli/Command.h"
#include "support/FakePrompt.h"
#include "support/PdfText.h"
#include "support/ReportDocument.h"

namespace mv {
namespace {

class PrintCliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
        ASSERT_TRUE(dir.isValid());
        Document doc = test::ReportDocument();
        doc.DocumentPath = Path("club.dat").toStdString();
        test::FakePrompt prompt;
        ASSERT_TRUE(SaveDataFile(doc, prompt, 1));
    }
    // scripts/report-pages.sh keeps the documents and reports to look at.
    void TearDown() override
    {
        const QString keep = qEnvironmentVariable("MV_REPORT_OUT");
        if (keep.isEmpty() || !dir.isValid()) return;
        QDir().mkpath(keep);
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files)) {
            QFile::remove(keep + QLatin1Char('/') + name);
            QFile::copy(dir.filePath(name), keep + QLatin1Char('/') + name);
        }
    }
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // Runs the installed tool with neither a display nor a chosen platform.
    int RunTool(const QStringList& args, QString* err = nullptr)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(MV_BIN_DIR "/mv8273-cli"), QStringList{QStringLiteral("print")} + args);
        if (!p.waitForFinished(60000)) return -1;
        if (err) *err = QString::fromUtf8(p.readAllStandardError());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    QTemporaryDir dir;
};

// The channel rows of a page's text: "CH RX TX ..." lines.
QStringList ChannelRows(const QString& page)
{
    static const QRegularExpression row(QStringLiteral("^\\s*(\\d+)\\s+(\\d\\d\\.\\d{6})\\s+(\\d\\d\\.\\d{6})\\s"));
    QStringList rows;
    for (const QString& line : page.split(QLatin1Char('\n')))
        if (row.match(line).hasMatch()) rows << line;
    return rows;
}

TEST_F(PrintCliTest, EveryChannelOfThreeGroupsAndWholeRowsOnEachPage)
{
    QString err;
    ASSERT_EQ(RunTool({Path("club.dat"), QStringLiteral("--pdf"), Path("club.pdf"), QStringLiteral("--groups"),
                       QStringLiteral("A,C,E"), QStringLiteral("--lang"), QStringLiteral("en")},
                      &err),
              0)
        << err.toStdString();
    const QStringList pages = test::PdfPages(Path("club.pdf"));
    // Title and band picture; group A over two pages; C; E with the sections
    // after it, the features running over to the last page.
    ASSERT_EQ(pages.size(), 6);
    const QString all = pages.join(QLatin1Char('\n'));
    for (const auto& c : test::ReportChannels()) {
        EXPECT_TRUE(all.contains(QString::fromStdString(c.Rx))) << c.Rx;
        EXPECT_TRUE(all.contains(QString::fromStdString(c.Tx))) << c.Tx;
    }
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Channels on the Band")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("club.dat")));
    EXPECT_FALSE(all.contains(QStringLiteral("Group B")));

    // The page break: group A's 60 rows over pages 2 and 3, each row whole (its
    // number, RX and TX on one line), heading and column titles repeated.
    const QStringList first = ChannelRows(pages[1]);
    const QStringList second = ChannelRows(pages[2]);
    EXPECT_GT(first.size(), 10);
    EXPECT_GT(second.size(), 0);
    EXPECT_EQ(first.size() + second.size(), 60);
    for (int page : {1, 2}) {
        EXPECT_TRUE(pages[page].contains(QStringLiteral("Group A")));
        EXPECT_TRUE(pages[page].contains(QStringLiteral("NB/ANL")));  // the titles wrap: take a one-word one
        EXPECT_TRUE(pages[page].contains(QStringLiteral("Page %1 of 6").arg(page + 1)));
    }
    EXPECT_TRUE(pages[4].contains(QStringLiteral("Optional Features")));
    EXPECT_TRUE(pages[5].contains(QStringLiteral("CLUB NET 28.5")));
}

TEST_F(PrintCliTest, ChineseCaptionsInTheChineseReport)
{
    ASSERT_EQ(RunTool({Path("club.dat"), QStringLiteral("--pdf"), Path("zh.pdf"), QStringLiteral("--groups"),
                       QStringLiteral("c"), QStringLiteral("--lang"), QStringLiteral("zh")}),
              0);
    const QString all = test::PdfPages(Path("zh.pdf")).join(QLatin1Char('\n'));
    // pdftotext keeps no narrow spaces ("组C"); the page number's 页 comes out as
    // its radical twin U+2EDA, which no normalisation maps back.
    for (const char* caption : {"MV-8273 对讲机设置", "频段上的信道", "组C", "接收频率", "发射频率", "可选功能",
                                "嵌入信息", "日期", "第 1", "共 3", "29.315000", "添加"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(caption))) << caption;
    EXPECT_FALSE(all.contains(QStringLiteral("RX Frequency")));
}

TEST_F(PrintCliTest, LanguageDefaultsToTheSettings)
{
    // In process: the tool's environment carries the settings file's language.
    cli::Environment env;
    env.LanguageIndex = 2;
    env.Today = "20261213";
    std::istringstream in;
    std::ostringstream out, err;
    ASSERT_EQ(cli::RunCli({"print", Path("club.dat").toStdString(), "--pdf", Path("default.pdf").toStdString(),
                           "--groups", "E"},
                          env, in, out, err),
              0)
        << err.str();
    const QString all = test::PdfPages(Path("default.pdf")).join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QStringLiteral("组E")));
    EXPECT_TRUE(all.contains(QStringLiteral("2026-12-13")));
}

TEST_F(PrintCliTest, WrongArgumentsAndAnUnwritablePdf)
{
    const QString dat = Path("club.dat");
    const QString pdf = Path("x.pdf");
    struct Case {
        QStringList Args;
        int Exit;
    };
    const Case cases[] = {
        {{dat}, 2},
        {{QStringLiteral("--pdf"), pdf}, 2},
        {{dat, QStringLiteral("--pdf"), pdf, QStringLiteral("--groups"), QStringLiteral("A,G")}, 2},
        {{dat, QStringLiteral("--pdf"), pdf, QStringLiteral("--lang"), QStringLiteral("de")}, 2},
        {{Path("missing.dat"), QStringLiteral("--pdf"), pdf}, 1},
        {{dat, QStringLiteral("--pdf"), Path("no/such/folder/x.pdf")}, 1},
    };
    for (const auto& c : cases) {
        QString err;
        EXPECT_EQ(RunTool(c.Args, &err), c.Exit) << c.Args.join(' ').toStdString();
        EXPECT_FALSE(err.isEmpty());
        EXPECT_FALSE(QFile::exists(pdf));
    }
}

}  // namespace
}  // namespace mv
