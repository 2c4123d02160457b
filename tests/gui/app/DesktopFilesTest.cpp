// Data files from outside the Open dialog: the command line, a drop on the
// main window, File > Recent Files.

#include <QDropEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

#include "gui/app/QtText.h"
#include "gui/MainFixture.h"
#include "core/text/MainTexts.h"
#include "core/text/SharedTexts.h"

namespace mv::gui::test {
namespace {

// Adds helpers to the main-window fixture: saving test data files, dropping a file on the window
// and reading the Recent Files submenu.
class DesktopFilesTest : public MainWindowFixture {
protected:
    // A data file of the current document under name, the document untouched.
    QString DataFile(const QString& name)
    {
        const QString path = TempFile(name);
        // The copy is saved rather than ctx.Doc, so the window's document keeps its path and
        // untitled state while a file with the same contents appears on disk.
        Document copy = ctx.Doc;
        copy.DocumentPath = U(path);
        EXPECT_TRUE(SaveDataFile(copy, prompt, 1));
        return path;
    }
    void Drop(const QString& path)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        // The drag-enter must be accepted before the drop is sent; if it is refused, the ASSERT
        // leaves Drop without sending the drop, and the caller sees nothing open.
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(main.get(), &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(main.get(), &drop);
    }
    QStringList RecentMenuItems()
    {
        QMenu* file = main->findChild<QMenu*>(QStringLiteral("mnuFile"));
        // The signal is emitted by hand, since no menu is really opened, so that anything
        // connected to the File menu's opening runs before the submenu's items are read.
        Q_EMIT file->aboutToShow();
        QStringList items;
        for (QAction* a : main->Action(QStringLiteral("mnuFileRecent"))->menu()->actions()) items << a->text();
        return items;
    }
};

TEST_F(DesktopFilesTest, FileGivenAtStartIsOpenedAndNamedInTheCaption)
{
    const QString file = DataFile(QStringLiteral("some.dat"));
    EXPECT_TRUE(main->OpenFileFromOutside(file));
    EXPECT_TRUE(main->windowTitle().contains(QStringLiteral("some.dat"))) << main->windowTitle().toStdString();
    // Only the channel window is open after loading, as with an untitled start.
    EXPECT_EQ(SubWindowNames(), QStringList{QStringLiteral("frmCommChInfo")});
    EXPECT_TRUE(prompt.Messages.empty());
}

TEST_F(DesktopFilesTest, FileThatCannotBeOpenedGivesTheMessageAndKeepsTheUntitledDocument)
{
    const QString bad = TempFile(QStringLiteral("missing.dat"));
    EXPECT_FALSE(main->OpenFileFromOutside(bad));
    // "file error." and, on its second line, the file and the system's reason.
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{texts::MsgFileError.In(1) + "\r\n" +
                                                       bad.toStdString() + ": No such file or directory"});
    // A failed open leaves the untitled document, the new.dat caption and the empty recent list
    // untouched.
    EXPECT_TRUE(ctx.Doc.IsUntitled);
    EXPECT_TRUE(main->windowTitle().contains(QStringLiteral("new.dat")));
    EXPECT_EQ(SubWindowNames(), QStringList{QStringLiteral("frmCommChInfo")});
    EXPECT_TRUE(main->RecentFiles().isEmpty());
}

TEST_F(DesktopFilesTest, DroppedFileOpensAfterTheUnsavedChangesQuestion)
{
    const QString file = DataFile(QStringLiteral("dropped.dat"));
    ModifyDocument();
    // Cancel on the unsaved-changes question stops the drop, so the caption must not name the
    // dropped file.
    prompt.Then(PromptAnswer::Cancel);
    Drop(file);
    // The drop is handled after sendEvent returns, so the test polls for up to 2000 ms instead of
    // checking at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !prompt.Messages.empty(); }, 2000));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{texts::MsgUnsavedChanges.In(1)});
    EXPECT_FALSE(main->windowTitle().contains(QStringLiteral("dropped.dat")));

    // No discards the changes, and the file opens; the loaded document then counts as unmodified.
    prompt.Then(PromptAnswer::No);
    Drop(file);
    EXPECT_TRUE(QTest::qWaitFor([&] { return main->windowTitle().contains(QStringLiteral("dropped.dat")); }, 2000));
    EXPECT_FALSE(IsDocumentModified(ctx.Doc));
}

TEST_F(DesktopFilesTest, OnlyOneDataFileIsTakenByADrop)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(TempFile(QStringLiteral("a.txt")))});
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Cleared first, so only the window's own handler can accept it; a .txt URL must stay refused.
    enter.setAccepted(false);
    QApplication::sendEvent(main.get(), &enter);
    EXPECT_FALSE(enter.isAccepted());
}

TEST_F(DesktopFilesTest, RecentFilesNewestFirstAndADeletedOneTakenOffWithAMessage)
{
    const QString a = DataFile(QStringLiteral("a.dat"));
    const QString b = DataFile(QStringLiteral("b.dat"));
    // c is only a path: Save As below is what creates it.
    const QString c = TempFile(QStringLiteral("c.dat"));
    EXPECT_TRUE(RecentMenuItems().isEmpty());
    EXPECT_FALSE(main->Action(QStringLiteral("mnuFileRecent"))->isEnabled());

    ASSERT_TRUE(main->OpenFileFromOutside(a));
    dialogs.OpenAnswers.push_back(b);
    main->Action(QStringLiteral("mnuFileOpen"))->trigger();
    dialogs.SaveAnswers.push_back(c);
    main->Action(QStringLiteral("mnuFileSaveAs"))->trigger();
    ASSERT_TRUE(QFile::exists(c));
    // Each open or save puts its file on top: a opened, then b, then c saved gives {c, b, a}, with
    // items numbered &1 to &3.
    EXPECT_EQ(main->RecentFiles(), (QStringList{c, b, a}));
    EXPECT_EQ(RecentMenuItems(), (QStringList{"&1 " + c, "&2 " + b, "&3 " + a}));
    EXPECT_TRUE(main->Action(QStringLiteral("mnuFileRecent"))->isEnabled());

    // Opening one again moves it to the top.
    main->Action(QStringLiteral("mnuFileRecent"))->menu()->actions().at(2)->trigger();
    EXPECT_EQ(main->RecentFiles(), (QStringList{a, c, b}));

    ASSERT_TRUE(QFile::remove(b));
    prompt.Messages.clear();
    // Index 2 is now b, deleted from disk, so one message names it and b leaves the list, giving
    // {a, c}.
    main->Action(QStringLiteral("mnuFileRecent"))->menu()->actions().at(2)->trigger();
    ASSERT_EQ(prompt.Messages.size(), 1u);
    EXPECT_EQ(Q(prompt.Messages[0].Text), Q(texts::MsgRecentFileMissing, 1).arg(b));
    EXPECT_EQ(main->RecentFiles(), (QStringList{a, c}));
}

TEST_F(DesktopFilesTest, RecentFilesCaptionInBothLanguages)
{
    EXPECT_EQ(main->Action(QStringLiteral("mnuFileRecent"))->text(), QStringLiteral("Recent &Files"));
    ctx.Settings.LanguageIndex = 2;
    // Change_Language re-captions the menu from the new LanguageIndex; the Chinese caption keeps F
    // as its access letter in "(&F)".
    main->Change_Language();
    EXPECT_EQ(main->Action(QStringLiteral("mnuFileRecent"))->text(), QStringLiteral("最近的文件(&F)"));
}

}  // namespace
}  // namespace mv::gui::test
