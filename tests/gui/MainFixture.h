#pragma once
// A fresh main window for each test, loaded and shown.

#include <QMdiArea>
#include <QMdiSubWindow>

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

    std::unique_ptr<frmMain> main;
};

}  // namespace mv::gui::test
