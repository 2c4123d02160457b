// File > Import Channels... and File > Export Channels...

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMenu>

#include "core/channels/ChannelOps.h"
#include "core/document/DocumentOps.h"
#include "core/exchange/FieldText.h"
#include "core/exchange/OwnCsv.h"
#include "gui/MainFixture.h"
#include "gui/app/DocumentEdits.h"

namespace mv::gui::test {
namespace {

// Writes temporary files, reads them back and lists a group's channel numbers. Import and export
// are driven through the menu, with the answers each file dialog and prompt should give queued
// beforehand.
class ChannelExchangeTest : public MainWindowFixture {
protected:
    // Writes the bytes exactly as given and returns the path. If the file fails to open, the test
    // records a failed expectation but still returns the path.
    QString WriteList(const char* name, const std::string& text)
    {
        const QString path = TempFile(QString::fromLatin1(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.data(), static_cast<qint64>(text.size()));
        return path;
    }
    // Returns the whole file as raw bytes.
    std::string ReadFile(const QString& path)
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll().toStdString();
    }
    // Record positions are 1-based: positions 1 to the group's in-use count give that group's
    // channel numbers in stored order.
    std::vector<int> Channels(int g) const
    {
        std::vector<int> chs;
        for (int p = 1; p <= ChannelRecordsInUse(ctx.Doc.Record, g); ++p) chs.push_back(ctx.Doc.Record.Record(g, p).ChNo);
        return chs;
    }
    // Another set-up: B holds 3 and 5, D holds 1.
    QString WriteDataFile()
    {
        // Edits a copy of the current document, with every group emptied, and leaves the live
        // document alone. AddChannelRec takes the channel number, the group index and the RX
        // frequency.
        Document source = ctx.Doc;
        for (auto& n : source.Record.ChannelCount) n = 0;
        AddChannelRec(source, 3, 1, "28.3");
        AddChannelRec(source, 5, 1, "28.5");
        AddChannelRec(source, 1, 3, "29.1");
        // The record is serialized as it would be saved, so the file is a data file the import
        // reads like any saved one.
        const RecordBytes raw = SerializeRecord(RecordAsSaved(source));
        return WriteList("other.dat", std::string(raw.begin(), raw.end()));
    }
    // Imports a data file, choosing in the group dialog (with the keyboard) the
    // file's group `from` (nothing: all groups) and the group `into`.
    void ImportDataFile(const QString& path, std::optional<int> from, int into = 0)
    {
        // seen shows that the group dialog actually appeared. The name check ignores other modal
        // windows, such as the prompts.
        bool seen = false;
        WhenModal([&](QWidget* w) {
            if (w == nullptr || w->objectName() != QStringLiteral("FrmImportGroups")) return;
            seen = true;
            auto* fromBox = w->findChild<QComboBox*>(QStringLiteral("ComboFrom"));
            auto* intoBox = w->findChild<QComboBox*>(QStringLiteral("ComboInto"));
            EXPECT_EQ(fromBox->currentIndex(), 0);  // all groups
            EXPECT_FALSE(intoBox->isEnabled());
            // Item 0 of the "from" list is all groups, so the file's group g is item g+1. For
            // example, from = 1 (group B) takes two Down presses, and nullopt takes none.
            for (int i = 0; i < (from ? *from + 1 : 0); ++i) QTest::keyClick(fromBox, Qt::Key_Down);
            // The target list is enabled only once a single source group is chosen.
            EXPECT_EQ(intoBox->isEnabled(), from.has_value());
            intoBox->setCurrentIndex(into);
            QTest::keyClick(w, Qt::Key_Return);
        });
        Import(path);
        EXPECT_TRUE(seen);
    }
    void Import(const QString& path)
    {
        // The path is queued as the open dialog's answer before the menu command runs.
        dialogs.OpenAnswers.push_back(path);
        main->Action(QStringLiteral("mnuFileImport"))->trigger();
    }
};

TEST_F(ChannelExchangeTest, MenuCaptionsInBothLanguages)
{
    EXPECT_EQ(main->Action(QStringLiteral("mnuFileImport"))->text(), QStringLiteral("&Import Channels..."));
    EXPECT_EQ(main->Action(QStringLiteral("mnuFileExport"))->text(), QStringLiteral("&Export Channels..."));
    ctx.Settings.LanguageIndex = 2;
    // Change_Language reapplies the menu captions in the newly chosen language.
    main->Change_Language();
    EXPECT_EQ(main->Action(QStringLiteral("mnuFileImport"))->text(), QStringLiteral("导入信道(&I)..."));
    EXPECT_EQ(main->Action(QStringLiteral("mnuFileExport"))->text(), QStringLiteral("导出信道(&E)..."));
}

TEST_F(ChannelExchangeTest, ImportReplacesAppendsOrMergesInTheSelectedGroupAndListsSkippedRows)
{
    // Group index 1 is the group the messages call B.
    ctx.Doc.Record.SelectedGroup = 1;
    // Three rows, of which the 69.3 tone is not in the radio's CTCSS list, so that row is skipped
    // and 2 channels are imported.
    const QString list = WriteList("list.csv", "Group,Channel,RX Frequency,Decode\r\nA,5,28.5,88.5\r\nA,6,28.6,69.3\r\n"
                                               "A,7,28.7,Off\r\n");
    // Yes answers the three-way question with Replace.
    prompt.Then(PromptAnswer::Yes);  // replace
    Import(list);
    EXPECT_EQ(dialogs.LastFilter, QStringLiteral("Channel List CSV (*.csv);;CHIRP CSV (*.csv);;Data File (*.dat)"));
    // Two messages: the Replace/Append/Merge question and the result, which lists the skipped
    // rows.
    ASSERT_EQ(prompt.Messages.size(), 2u);
    EXPECT_EQ(prompt.Messages[0].Buttons, PromptButtons::ReplaceAppendMerge);
    EXPECT_EQ(prompt.Messages[0].Text,
              "Import 2 channels into group B.\r\nReplace: group B holds exactly these channels.\r\nAppend: they "
              "follow its last channel.\r\nMerge: each updates the channel of its number in the fields the file "
              "holds; every other channel and setting stays.");
    EXPECT_EQ(prompt.Messages[1].Text, "Group B replaced: it holds the 2 channels imported.\r\n\r\nRows skipped:\r\n"
                                       "line 3, column 4 (Decode): tone \"69.3\" is not in this radio's CTCSS list\r\n");
    // Group B now holds only 5 and 7; row 6 was skipped.
    EXPECT_EQ(Channels(1), (std::vector<int>{5, 7}));
    EXPECT_TRUE(IsDocumentModified(ctx.Doc));
    EXPECT_EQ(SubWindowNames(), QStringList{QStringLiteral("frmCommChInfo")});

    prompt.Then(PromptAnswer::No);  // append
    Import(list);
    // Appended channels are numbered after the group's last channel, so 5 and 7 come in as 8 and
    // 9.
    EXPECT_EQ(Channels(1), (std::vector<int>{5, 7, 8, 9}));
    // The first 35 characters are "2 channels appended to group B." and two line breaks; the list
    // of skipped rows follows.
    EXPECT_EQ(prompt.Messages.back().Text.substr(0, 35), "2 channels appended to group B.\r\n\r\n");

    // Each import is one undo step.
    EXPECT_EQ(main->Action(QStringLiteral("mnuUndo"))->text(), QStringLiteral("&Undo Import Channels"));
    // The first Undo removes the append. The second undoes the replace, and two Redos bring the
    // group back to 5, 7, 8, 9.
    main->Action(QStringLiteral("mnuUndo"))->trigger();
    EXPECT_EQ(Channels(1), (std::vector<int>{5, 7}));
    main->Action(QStringLiteral("mnuUndo"))->trigger();
    main->Action(QStringLiteral("mnuRedo"))->trigger();
    main->Action(QStringLiteral("mnuRedo"))->trigger();
    EXPECT_EQ(Channels(1), (std::vector<int>{5, 7, 8, 9}));

    // Merge: channel 5's busy lock, which the file does not hold, stays.
    ctx.Doc.Record.Record(1, 1).Busy = 1;
    // Retry answers with Merge.
    prompt.Then(PromptAnswer::Retry);  // merge
    Import(WriteList("merge.csv", "Group,Channel,RX Frequency\r\nA,5,28.55\r\nA,6,28.65\r\n"));
    // Channel 5 is updated in place; channel 6 was not in the group, so it is added at the end.
    EXPECT_EQ(Channels(1), (std::vector<int>{5, 7, 8, 9, 6}));
    EXPECT_EQ(ctx.Doc.Record.Record(1, 1).Busy, 1);
    // Only the frequency from the file changes; it is formatted with six decimals.
    EXPECT_EQ(FormatChannelField(ctx.Doc, ctx.Doc.Record.Record(1, 1), ChannelColumn::RxFreq), "28.550000");
    EXPECT_EQ(prompt.Messages.back().Text, "2 channels merged into group B; its other channels and settings stay.");

    // Cancel at the question must leave the serialized record byte for byte as it was.
    const auto before = SerializeRecord(ctx.Doc.Record);
    prompt.Then(PromptAnswer::Cancel);
    Import(list);
    EXPECT_EQ(SerializeRecord(ctx.Doc.Record), before);
}

TEST_F(ChannelExchangeTest, ADataFilesGroupGoesIntoTheChosenGroupOrEachGroupIntoItsOwn)
{
    // C holds 7, the other groups nothing: a step of its own, so Undo comes back to it.
    ChangeDocument(ctx, QStringLiteral("set-up"), [this] {
        for (auto& n : ctx.Doc.Record.ChannelCount) n = 0;
        AddChannelRec(ctx.Doc, 7, 2, "28.7");
    });
    // The reference state is taken after the set-up step, which the undo checks return to.
    const auto before = SerializeRecord(ctx.Doc.Record);
    const QString other = WriteDataFile();

    // Group B of the file follows C's channel 7.
    prompt.Then(PromptAnswer::No);  // append
    // File group B (3 and 5) is appended to group C after its 7, so the channels come in as 8 and
    // 9. The document's own group B stays empty.
    ImportDataFile(other, 1, 2);
    ASSERT_EQ(prompt.Messages.size(), 2u);
    EXPECT_EQ(prompt.Messages[0].Text.substr(0, 33), "Import 2 channels into group C.\r\n");
    EXPECT_EQ(prompt.Messages[1].Text, "2 channels appended to group C.");
    EXPECT_EQ(Channels(2), (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(Channels(1), std::vector<int>{});
    main->Action(QStringLiteral("mnuUndo"))->trigger();
    // One Undo reverses the whole import.
    EXPECT_EQ(SerializeRecord(ctx.Doc.Record), before);

    // All groups: B and D, each into its own.
    prompt.Then(PromptAnswer::Yes);  // replace
    // With all groups chosen, each file group replaces its own group: B gets 3 and 5, D gets 1.
    // Group C, absent from the file, keeps 7.
    ImportDataFile(other, std::nullopt);
    // Messages accumulate across imports, so this import's question and result are at indexes 2
    // and 3.
    EXPECT_EQ(prompt.Messages[2].Text.substr(0, 38), "Import 3 channels, each into its own g");
    EXPECT_EQ(prompt.Messages[3].Text, "3 channels, groups B, D replaced");
    EXPECT_EQ(Channels(1), (std::vector<int>{3, 5}));
    EXPECT_EQ(Channels(2), std::vector<int>{7});
    EXPECT_EQ(Channels(3), std::vector<int>{1});
    main->Action(QStringLiteral("mnuUndo"))->trigger();
    EXPECT_EQ(SerializeRecord(ctx.Doc.Record), before);

    // Cancel in the group dialog imports nothing and asks nothing more.
    WhenModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    Import(other);
    // No new message, so the import stopped before asking anything more.
    EXPECT_EQ(prompt.Messages.size(), 4u);
    EXPECT_EQ(SerializeRecord(ctx.Doc.Record), before);
}

TEST_F(ChannelExchangeTest, TheChineseInterfaceListsProblemsInChinese)
{
    ctx.Settings.LanguageIndex = 2;
    main->Change_Language();
    Import(WriteList("bad.csv", "Group,Channel,RX Frequency\r\nA,1,abc\r\n"));
    ASSERT_EQ(prompt.Messages.size(), 1u);
    // The rejection and its line and column are reported in the interface's language.
    EXPECT_EQ(prompt.Messages[0].Text, "未导入该文件：\r\n第 2 行第 3 列（RX Frequency）：“abc”不是数字\r\n");
}

TEST_F(ChannelExchangeTest, AMalformedFileChangesNothingAndSaysWhy)
{
    const auto before = SerializeRecord(ctx.Doc.Record);
    // Unlike an unknown tone, which only skips its row, a value that does not parse or a row of
    // the wrong width rejects the whole file. Every such problem is listed.
    Import(WriteList("bad.csv", "Group,Channel,RX Frequency\r\nA,1,abc\r\nA,2\r\n"));
    ASSERT_EQ(prompt.Messages.size(), 1u);
    EXPECT_EQ(prompt.Messages[0].Text, "The file was not imported:\r\n"
                                       "line 2, column 3 (RX Frequency): \"abc\" is not a number\r\n"
                                       "line 3: the row has 2 cells; the header has 3\r\n");
    EXPECT_EQ(SerializeRecord(ctx.Doc.Record), before);
}

TEST_F(ChannelExchangeTest, ExportWritesTheSelectedGroupInTheChosenLayout)
{
    // Exports group index 2 (group C).
    ctx.Doc.Record.SelectedGroup = 2;
    const QString own = TempFile(QStringLiteral("own.csv"));
    dialogs.SaveAnswers.push_back(own);
    main->Action(QStringLiteral("mnuFileExport"))->trigger();
    // The suggested file name carries the group's letter.
    EXPECT_EQ(dialogs.LastPreset, QStringLiteral("new-C.csv"));
    // The default layout is byte for byte what WriteOwnCsv produces for the group.
    EXPECT_EQ(ReadFile(own), WriteOwnCsv(ctx.Doc, 2));

    const QString chirp = TempFile(QStringLiteral("chirp.csv"));
    dialogs.SaveAnswers.push_back(chirp);
    // Picking the CHIRP filter switches the export to that layout, whose header is checked below.
    dialogs.NextType = QStringLiteral("CHIRP CSV (*.csv)");
    main->Action(QStringLiteral("mnuFileExport"))->trigger();
    EXPECT_EQ(ReadFile(chirp).rfind("Location,Name,Frequency,", 0), 0u);
    // Each export says what went where (the new document's group C holds one channel).
    ASSERT_EQ(ChannelRecordsInUse(ctx.Doc.Record, 2), 1);
    ASSERT_EQ(prompt.Messages.size(), 2u);
    EXPECT_EQ(prompt.Messages[0].Text, "1 channel of group C exported to " + own.toStdString() + ".");
    EXPECT_EQ(prompt.Messages[1].Text, "1 channel of group C exported to " + chirp.toStdString() + ".");
    prompt.Messages.clear();

    // And back: the same channels.
    const auto before = SerializeRecord(ctx.Doc.Record);
    // Re-importing the file just exported, with Replace, leaves the record unchanged, so the
    // export loses nothing the import reads.
    prompt.Then(PromptAnswer::Yes);
    Import(own);
    EXPECT_EQ(SerializeRecord(ctx.Doc.Record), before);
}

TEST_F(ChannelExchangeTest, DialogsAreTitledByTheirCommandAndStartBesideTheDataFile)
{
    // Untitled: the dialog's own folder.
    Import(QString());
    EXPECT_EQ(dialogs.LastPlace.Title, QStringLiteral("Import Channels"));
    EXPECT_TRUE(dialogs.LastPlace.Folder.isEmpty());

    // Once the document has a saved path in a subfolder, both dialogs open in that folder.
    QDir(root.path()).mkpath(QStringLiteral("club"));
    ctx.Doc.DocumentPath = TempFile(QStringLiteral("club/net.dat")).toStdString();
    ctx.Doc.IsUntitled = false;
    Import(QString());
    EXPECT_EQ(dialogs.LastPlace.Folder, TempFile(QStringLiteral("club")));
    main->Action(QStringLiteral("mnuFileExport"))->trigger();
    EXPECT_EQ(dialogs.LastPlace.Title, QStringLiteral("Export Channels"));
    EXPECT_EQ(dialogs.LastPlace.Folder, TempFile(QStringLiteral("club")));

    // The title follows the language setting as each dialog opens, with no Change_Language call.
    ctx.Settings.LanguageIndex = 2;
    main->Action(QStringLiteral("mnuFileExport"))->trigger();
    EXPECT_EQ(dialogs.LastPlace.Title, QStringLiteral("导出信道"));
}

TEST_F(ChannelExchangeTest, OneChannelIsNamedInTheSingular)
{
    ctx.Doc.Record.SelectedGroup = 1;
    prompt.Then(PromptAnswer::Yes);
    Import(WriteList("one.csv", "Group,Channel,RX Frequency\r\nA,5,28.5\r\n"));
    ASSERT_EQ(prompt.Messages.size(), 2u);
    EXPECT_EQ(prompt.Messages[0].Text.rfind("Import 1 channel into group B.\r\n", 0), 0u) << prompt.Messages[0].Text;
    EXPECT_EQ(prompt.Messages[1].Text, "Group B replaced: it holds the 1 channel imported.");

    // Two: the plural again.
    prompt.Then(PromptAnswer::No);  // append
    // Appending the same one-row file again gives group B two channels, so the export message uses
    // the plural.
    Import(WriteList("one.csv", "Group,Channel,RX Frequency\r\nA,5,28.5\r\n"));
    prompt.Messages.clear();
    const QString out = TempFile(QStringLiteral("b.csv"));
    dialogs.SaveAnswers.push_back(out);
    main->Action(QStringLiteral("mnuFileExport"))->trigger();
    ASSERT_EQ(prompt.Messages.size(), 1u);
    EXPECT_EQ(prompt.Messages[0].Text, "2 channels of group B exported to " + out.toStdString() + ".");
}

}  // namespace
}  // namespace mv::gui::test
