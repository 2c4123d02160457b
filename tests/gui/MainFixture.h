#pragma once
// A fresh main window for each test, loaded and shown.

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSet>

#include "gui/app/QtText.h"
#include "gui/GuiFixture.h"
#include "gui/main/frmMain.h"

namespace mv::gui::test {

class MainWindowFixture : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        main = std::make_unique<frmMain>(ctx);
        main->Load();
        main->show();
    }
    void TearDown() override { main.reset(); }

    QStringList SubWindowNames() const
    {
        QStringList names;
        for (QMdiSubWindow* sub : main->WindowArea()->subWindowList()) names << sub->widget()->objectName();
        return names;
    }
    // Any change that counts as an unsaved change.
    void ModifyDocument() { ++ctx.Doc.Record.OptFeatures[0]; }
    std::vector<std::string> MessageTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& m : prompt.Messages) texts.push_back(m.Text);
        return texts;
    }

    // The access letter ("&x", lower case) of each item of a menu; "" for an item without one.
    QStringList AccessLetters(const char* menu) const
    {
        QStringList letters;
        for (QAction* a : main->findChild<QMenu*>(QString::fromLatin1(menu))->actions()) {
            if (a->isSeparator()) continue;
            const QString text = a->text();
            const int amp = text.indexOf(QLatin1Char('&'));
            letters << (amp >= 0 && amp + 1 < text.size() ? text.mid(amp + 1, 1).toLower() : QString());
        }
        return letters;
    }
    // True when every item has a letter and no two share one.
    static bool LettersOfTheirOwn(const QStringList& letters)
    {
        return !letters.contains(QString()) && QSet<QString>(letters.begin(), letters.end()).size() == letters.size();
    }

    std::unique_ptr<frmMain> main;
};

}  // namespace mv::gui::test
