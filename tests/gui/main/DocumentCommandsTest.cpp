// New, Open, Save, Save As and Exit, with their questions.

#include <QAction>
#include <QFile>
#include <QFileInfo>

#include <functional>

#include "gui/MainFixture.h"

namespace mv::gui::test {
namespace {

using DocumentCommandsTest = MainWindowFixture;

// The exact question asked before a modified document is replaced or closed; the tests compare it
// character for character.
constexpr const char* Unsaved = "File has been modify,save it now?";

TEST_F(DocumentCommandsTest, NewFromTheMenuAsksFirstAndCancelKeepsTheDocument)
{
    // With no answer queued, the first trigger does not accept the question, so the document stays
    // modified.
    ModifyDocument();
    main->Action(QStringLiteral("mnuFileNew"))->trigger();
    ASSERT_EQ(prompt.Messages.size(), 1u);
    EXPECT_EQ(prompt.Messages[0].Text, "All data will be cleared.");
    EXPECT_EQ(prompt.Messages[0].Buttons, PromptButtons::OkCancel);
    EXPECT_EQ(prompt.Messages[0].Icon, PromptIcon::Warning);
    EXPECT_TRUE(IsDocumentModified(ctx.Doc));

    prompt.Then(PromptAnswer::Ok);
    main->Action(QStringLiteral("mnuFileNew"))->trigger();
    EXPECT_FALSE(IsDocumentModified(ctx.Doc));
    // The new document leaves only the channel window open.
    EXPECT_EQ(SubWindowNames(), QStringList{QStringLiteral("frmCommChInfo")});
}

// Toolbar New and Initial Setting replace the document: a modified one asks
// first, and Cancel keeps everything as it was.
TEST_F(DocumentCommandsTest, ToolbarNewAndInitialSettingAskForAModifiedDocument)
{
    // Each command is paired with a label so the same steps run for both, and SCOPED_TRACE names
    // the one that fails.
    const std::pair<const char*, std::function<void(frmMain&)>> commands[] = {
        {"toolbar New", [](frmMain& m) { m.ToolButton(QStringLiteral("新建"))->trigger(); }},
        {"Initial Setting", [](frmMain& m) { m.Action(QStringLiteral("MnuInitial"))->trigger(); }},
    };
    for (const auto& [what, run] : commands) {
        SCOPED_TRACE(what);
        prompt.Messages.clear();
        // Opens a second subwindow, so the test can see windows kept on Cancel and closed on No.
        main->Action(QStringLiteral("mnuOptFeature"))->trigger();
        ModifyDocument();
        const RecordBytes before = SerializeRecord(ctx.Doc.Record);
        const QStringList windows = SubWindowNames();
        run(*main);
        ASSERT_EQ(prompt.Messages.size(), 1u);
        EXPECT_EQ(prompt.Messages[0].Text, Unsaved);
        EXPECT_EQ(prompt.Messages[0].Buttons, PromptButtons::YesNoCancel);
        EXPECT_EQ(SerializeRecord(ctx.Doc.Record), before);
        EXPECT_EQ(SubWindowNames(), windows);

        // No discards the changes and the command replaces the document.
        prompt.Then(PromptAnswer::No);
        run(*main);
        EXPECT_FALSE(IsDocumentModified(ctx.Doc));
        EXPECT_EQ(SubWindowNames(), QStringList{QStringLiteral("frmCommChInfo")});
        prompt.Messages.clear();
        // Run a third time on the unmodified document, the command asks nothing.
        run(*main);  // unmodified now: no question
        EXPECT_TRUE(prompt.Messages.empty());
    }
}

TEST_F(DocumentCommandsTest, OpenOfAModifiedDocumentAsksAndCancelStops)
{
    ModifyDocument();
    main->Action(QStringLiteral("mnuFileOpen"))->trigger();
    ASSERT_EQ(prompt.Messages.size(), 1u);
    EXPECT_EQ(prompt.Messages[0].Text, Unsaved);
    EXPECT_EQ(prompt.Messages[0].Buttons, PromptButtons::YesNoCancel);
    EXPECT_EQ(prompt.Messages[0].Icon, PromptIcon::Warning);
    // The file dialog is never opened after the question is cancelled.
    EXPECT_EQ(dialogs.OpenCalls, 0);
}

TEST_F(DocumentCommandsTest, OpenOfAnUnmodifiedDocumentGoesStraightToTheDialog)
{
    main->Action(QStringLiteral("mnuFileOpen"))->trigger();
    EXPECT_TRUE(prompt.Messages.empty());
    EXPECT_EQ(dialogs.OpenCalls, 1);
    EXPECT_EQ(dialogs.LastFilter, QStringLiteral("Data File (*.dat)"));
}

TEST_F(DocumentCommandsTest, NoOpensTheChosenFileWithoutSaving)
{
    const QString file = TempFile(QStringLiteral("other.dat"));
    ctx.Doc.DocumentPath = U(file);
    // Saves a real file to open later. The path is then reset so the document in memory is
    // untitled again before it is modified.
    ASSERT_TRUE(SaveDataFile(ctx.Doc, prompt, 1));
    ctx.Doc.DocumentPath = UntitledName;
    ctx.Doc.IsUntitled = true;
    ModifyDocument();

    prompt.Then(PromptAnswer::No);
    dialogs.OpenAnswers.push_back(file);
    main->Action(QStringLiteral("mnuFileOpen"))->trigger();
    EXPECT_EQ(dialogs.SaveCalls, 0);
    EXPECT_FALSE(ctx.Doc.IsUntitled);
    // The title shows the model, the band range and the opened file's name.
    EXPECT_EQ(main->windowTitle(), QStringLiteral("8273[28.000000 - 29.700000 MHz][File Name:other.dat]"));
    EXPECT_EQ(SubWindowNames(), QStringList{QStringLiteral("frmCommChInfo")});
}

TEST_F(DocumentCommandsTest, ACutFileIsRefusedAndTheDocumentAndItsWindowsStay)
{
    const QString good = TempFile(QStringLiteral("good.dat"));
    ctx.Doc.DocumentPath = U(good);
    ASSERT_TRUE(SaveDataFile(ctx.Doc, prompt, 1));
    QFile file(good);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString cut = TempFile(QStringLiteral("cut.dat"));
    QFile out(cut);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // Copies only the first 10000 bytes, so the file is shorter than the 18863 bytes a full data
    // file has.
    out.write(file.read(10000));
    out.close();
    ctx.Doc.DocumentPath = UntitledName;
    ctx.Doc.IsUntitled = true;
    // Opens a second subwindow; the assertion below checks there are two, and the refusal must
    // leave both open.
    main->Action(QStringLiteral("mnuOptFeature"))->trigger();
    ModifyDocument();
    const RecordBytes before = SerializeRecord(ctx.Doc.Record);
    const QStringList windows = SubWindowNames();
    const QString title = main->windowTitle();
    ASSERT_EQ(windows.size(), 2);

    prompt.Then(PromptAnswer::No);
    dialogs.OpenAnswers.push_back(cut);
    main->Action(QStringLiteral("mnuFileOpen"))->trigger();
    // Two messages: the unsaved question, answered No, then the size error.
    ASSERT_EQ(prompt.Messages.size(), 2u);
    EXPECT_EQ(prompt.Messages[1].Text,
              "file error.\r\n" + U(cut) + ": 18863 bytes expected, 10000 found");
    EXPECT_EQ(SerializeRecord(ctx.Doc.Record), before);
    EXPECT_TRUE(ctx.Doc.IsUntitled);
    EXPECT_EQ(main->windowTitle(), title);
    EXPECT_EQ(SubWindowNames(), windows);
}

// No save path is queued, so the Save As dialog returns nothing. The open is then abandoned, no
// new.dat is written and the document stays modified.
TEST_F(DocumentCommandsTest, YesForAnUntitledDocumentOpensSaveAsAndCancellingItCancelsTheOpen)
{
    ModifyDocument();
    prompt.Then(PromptAnswer::Yes);
    main->Action(QStringLiteral("mnuFileOpen"))->trigger();
    EXPECT_EQ(dialogs.SaveCalls, 1);
    EXPECT_EQ(dialogs.OpenCalls, 0);
    EXPECT_FALSE(QFile::exists(QStringLiteral("new.dat")));
    EXPECT_TRUE(IsDocumentModified(ctx.Doc));
}

TEST_F(DocumentCommandsTest, YesForAnUntitledDocumentSavesUnderTheChosenNameThenOpens)
{
    ModifyDocument();
    const QString saved = TempFile(QStringLiteral("kept.dat"));
    prompt.Then(PromptAnswer::Yes);
    dialogs.SaveAnswers.push_back(saved);
    main->Action(QStringLiteral("mnuFileOpen"))->trigger();
    // The file is written at full size, and only after that is the Open dialog shown once.
    EXPECT_EQ(QFileInfo(saved).size(), 18863);
    EXPECT_EQ(dialogs.OpenCalls, 1);
}

TEST_F(DocumentCommandsTest, SaveOfAnUntitledDocumentGoesToSaveAs)
{
    main->Action(QStringLiteral("mnuFileSave"))->trigger();
    EXPECT_TRUE(prompt.Messages.empty());
    EXPECT_EQ(dialogs.SaveCalls, 1);
    // An untitled document offers new.dat as the preset name.
    EXPECT_EQ(dialogs.LastPreset, QStringLiteral("new.dat"));
}

TEST_F(DocumentCommandsTest, SaveAsWritesTheChosenFileAndNamesIt)
{
    const QString file = TempFile(QStringLiteral("mine.dat"));
    dialogs.SaveAnswers.push_back(file);
    main->Action(QStringLiteral("mnuFileSaveAs"))->trigger();
    EXPECT_EQ(QFileInfo(file).size(), 18863);
    EXPECT_FALSE(ctx.Doc.IsUntitled);
    EXPECT_EQ(main->windowTitle(), QStringLiteral("8273[28.000000 - 29.700000 MHz][File Name:mine.dat]"));
}

TEST_F(DocumentCommandsTest, SaveOfATitledDocumentAsksTheOverwriteQuestionWithTheQuotedName)
{
    const QString file = TempFile(QStringLiteral("mine.dat"));
    dialogs.SaveAnswers.push_back(file);
    main->Action(QStringLiteral("mnuFileSaveAs"))->trigger();
    ModifyDocument();

    // No answer is queued, so the overwrite question is not accepted and the document stays
    // modified.
    main->Action(QStringLiteral("mnuFileSave"))->trigger();  // Cancel
    ASSERT_EQ(prompt.Messages.size(), 1u);
    EXPECT_EQ(prompt.Messages[0].Text, "\"mine.dat\"file will be Overwrite,Continue?");
    EXPECT_EQ(prompt.Messages[0].Buttons, PromptButtons::OkCancel);
    EXPECT_EQ(prompt.Messages[0].Icon, PromptIcon::Question);
    EXPECT_TRUE(IsDocumentModified(ctx.Doc));

    prompt.Then(PromptAnswer::Ok);
    main->ToolButton(QStringLiteral("保存"))->trigger();
    EXPECT_FALSE(IsDocumentModified(ctx.Doc));
    // The only save dialog was the earlier Save As; the Ok save wrote to the known path.
    EXPECT_EQ(dialogs.SaveCalls, 1);
}

TEST_F(DocumentCommandsTest, ExitWithChangesAsksAndCancelKeepsRunning)
{
    ModifyDocument();
    main->Action(QStringLiteral("mnuFileExit"))->trigger();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{Unsaved});
    // Declining the question leaves the window open.
    EXPECT_TRUE(main->isVisible());
}

TEST_F(DocumentCommandsTest, ExitYesForAnUntitledDocumentAsksForANameAndCancellingKeepsRunning)
{
    ModifyDocument();
    prompt.Then(PromptAnswer::Yes);
    // Closing the window goes through the same question as File > Exit.
    main->close();
    EXPECT_EQ(dialogs.SaveCalls, 1);
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(QFile::exists(QStringLiteral("new.dat")));
}

TEST_F(DocumentCommandsTest, ExitYesWhoseSaveFailsKeepsRunning)
{
    // The folder does not exist, so the save fails with a system error.
    ctx.Doc.DocumentPath = U(TempFile(QStringLiteral("missing-folder/kept.dat")));
    ctx.Doc.IsUntitled = false;
    ModifyDocument();
    prompt.Then(PromptAnswer::Yes);
    main->close();
    // The GUI shows the same second line as the command line: the file and the reason.
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{Unsaved, "file error.\r\n" + ctx.Doc.DocumentPath +
                                                                     ": No such file or directory"}));
    // A failed save keeps the program open and the changes unsaved.
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(IsDocumentModified(ctx.Doc));
}

TEST_F(DocumentCommandsTest, ExitYesForATitledDocumentSavesItWithoutADialog)
{
    const QString file = TempFile(QStringLiteral("titled.dat"));
    dialogs.SaveAnswers.push_back(file);
    main->Action(QStringLiteral("mnuFileSaveAs"))->trigger();
    ModifyDocument();
    prompt.Then(PromptAnswer::Yes);
    main->close();
    // The one dialog counted is the earlier Save As; Yes saved to the titled path directly and
    // then closed.
    EXPECT_EQ(dialogs.SaveCalls, 1);
    EXPECT_FALSE(main->isVisible());
    EXPECT_FALSE(IsDocumentModified(ctx.Doc));
}

TEST_F(DocumentCommandsTest, ExitNoClosesAndStoresThePlacement)
{
    ModifyDocument();
    // The frame's corner and the inside size.
    main->move(30, 40);
    main->resize(800, 600);
    prompt.Then(PromptAnswer::No);
    main->Action(QStringLiteral("mnuFileExit"))->trigger();
    EXPECT_FALSE(main->isVisible());
    const WindowPlacement p = store->ReadPlacement();
    EXPECT_EQ(p.Left, 450);
    EXPECT_EQ(p.Top, 600);
    EXPECT_EQ(p.Width, 12000);
    EXPECT_EQ(p.Height, 9000);
}

TEST_F(DocumentCommandsTest, ExitWhileMinimisedKeepsTheStoredPlacement)
{
    // A minimised window stores nothing: the width stays at the default and no placement.ini
    // appears in the temp folder.
    main->showMinimized();
    main->close();
    const WindowPlacement p = store->ReadPlacement();
    EXPECT_EQ(p.Width, WindowPlacement{}.Width);
    EXPECT_FALSE(QFile::exists(TempFile(QStringLiteral("placement.ini"))));
}


TEST_F(DocumentCommandsTest, LoadNewDocLaterRunsAfterTheCallerReturns)
{
    ModifyDocument();
    // The new document is deferred: right after the call the old document is still modified and
    // the timer is running.
    main->LoadNewDoc_();
    EXPECT_TRUE(IsDocumentModified(ctx.Doc));
    EXPECT_TRUE(main->TimerReNew().isActive());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !main->TimerReNew().isActive(); }));
    // Once the timer has fired, a fresh, unmodified document is in place.
    EXPECT_FALSE(IsDocumentModified(ctx.Doc));
}

}  // namespace
}  // namespace mv::gui::test
