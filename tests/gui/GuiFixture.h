#pragma once
// What every GUI test needs: one QApplication for the process, a scripted
// prompt and scripted file dialogs, and an application context whose settings
// live in a temporary folder of the test's own.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <deque>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/InstallLocator.h"
#include "gui/app/AppContext.h"
#include "gui/app/FileDialogs.h"
#include "gui/app/SettingsStore.h"
#include "core/document/DocumentOps.h"
#include "support/FakePrompt.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace mv::gui::test {

inline QApplication& App()
{
    static int argc = 1;
    static char name[] = "mv_gui_test";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt objects must not outlive their application at exit.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// The file the user "chooses" in the next open or save dialog (empty: cancel).
class ScriptedDialogs : public FileDialogs {
public:
    QString GetOpenFileName(QWidget*, const QString& filter) override
    {
        ++OpenCalls;
        LastFilter = filter;
        return Next(OpenAnswers);
    }
    QString GetSaveFileName(QWidget*, const QString& preset, const QString& filter) override
    {
        ++SaveCalls;
        LastPreset = preset;
        LastFilter = filter;
        return Next(SaveAnswers);
    }
    // The file type "chosen" with the next save dialog of several types (empty: the first).
    QString GetSaveFileNameAndType(QWidget* parent, const QString& preset, const QString& filters,
                                   QString& type) override
    {
        const QString chosen = GetSaveFileName(parent, preset, filters);
        type = NextType.isEmpty() ? filters.section(QStringLiteral(";;"), 0, 0) : NextType;
        return chosen;
    }
    QString NextType;
    // The dialogs of a command: their title and folder.
    QString GetOpenFileNameAt(QWidget* parent, const QString& filter, const DialogPlace& place) override
    {
        LastPlace = place;
        return GetOpenFileName(parent, filter);
    }
    QString GetSaveFileNameAndTypeAt(QWidget* parent, const QString& preset, const QString& filters, QString& type,
                                     const DialogPlace& place) override
    {
        LastPlace = place;
        return GetSaveFileNameAndType(parent, preset, filters, type);
    }
    DialogPlace LastPlace;

    std::deque<QString> OpenAnswers;
    std::deque<QString> SaveAnswers;
    int OpenCalls = 0;
    int SaveCalls = 0;
    QString LastPreset;
    QString LastFilter;

private:
    static QString Next(std::deque<QString>& q)
    {
        if (q.empty()) return {};
        QString s = q.front();
        q.pop_front();
        return s;
    }
};

// An installation root in a temporary folder (settings file and placement
// store), with the program folder of the build tree (templates, pictures).
class GuiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        App();
        ASSERT_TRUE(root.isValid());
        QDir(root.path()).mkpath(QStringLiteral("language"));
        WriteSettingsFile(QStringLiteral("[language]\nIsFirstRun=0\nCurrentLanguage=1\ncomPort=1\n"
                                         "Handshaking=0\nStopBit=1\n"));
        ctx.Paths = platform::DiscoverInstallPathsFor(MV_BIN_DIR);
        ctx.Paths.SettingsFile = SettingsFile().toStdString();
        store = std::make_unique<IniSettingsStore>(ctx.Paths.SettingsFile, root.filePath(QStringLiteral("placement.ini")));
        ctx.Prompt = &prompt;
        ctx.Dialogs = &dialogs;
        ctx.Store = store.get();
        ctx.Settings.LanguageIndex = ctx.Settings.PreviousLanguageIndex = 1;
        ctx.Settings.SystemLanguage = 2;
        ctx.Settings.PortName = "COM1";
        ctx.Versions.LoadVersionList(ctx.Paths.VersionListFile);
        ResetDocument(ctx.Doc, ctx.Paths.InitFolder, "20260101");
        ctx.RadioInfo = NewEmbeddedInfo(ctx.Doc.ModelName);
        ctx.BackupFolder = root.filePath(QStringLiteral("backups"));  // never the user's own
    }

    QString SettingsFile() const { return root.filePath(QStringLiteral("language/mysetup.ini")); }
    void WriteSettingsFile(const QString& text)
    {
        QFile f(SettingsFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
    }
    QByteArray ReadSettingsFile() const
    {
        QFile f(SettingsFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString TempFile(const QString& name) const { return root.filePath(name); }

    QTemporaryDir root;
    mv::test::FakePrompt prompt;
    ScriptedDialogs dialogs;
    std::unique_ptr<IniSettingsStore> store;
    AppContext ctx;
};

}  // namespace mv::gui::test

#include <QTest>
#include <QTimer>

namespace mv::gui::test {

// Runs handle(dialog) on the next modal window once it is up (null when none came).
template <class Handle>
void WhenModal(Handle handle)
{
    QTimer::singleShot(0, [handle] { handle(QApplication::activeModalWidget()); });
}

}  // namespace mv::gui::test
