#pragma once
// A fresh, active main window per test, with the editor windows opened through
// its menu and driven through QTest's keyboard and mouse input.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include "gui/features/FrmEmbMsg.h"
#include "gui/features/FrmOptFeatures.h"
#include "gui/MainFixture.h"

namespace mv::gui::test {

class FeatureWindowsTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    }

    // The editor window of that name, opened through its menu item.
    template <class Window>
    Window* Open(const char* menuItem, const QString& name)
    {
        main->Action(QString::fromLatin1(menuItem))->trigger();
        for (QMdiSubWindow* sub : main->WindowArea()->subWindowList())
            if (sub->widget() && sub->widget()->objectName() == name) return qobject_cast<Window*>(sub->widget());
        return nullptr;
    }
    FrmOptFeatures* OpenFeatures() { return Open<FrmOptFeatures>("mnuOptFeature", QStringLiteral("FrmOptFeatures")); }
    FrmEmbMsg* OpenMessage() { return Open<FrmEmbMsg>("mnuEmbeddedMsg", QStringLiteral("FrmEmbMsg")); }

    std::int16_t Feature(int element) const { return ctx.Doc.Record.OptFeatures[static_cast<std::size_t>(element)]; }
    void SetFeature(int element, int value)
    {
        ctx.Doc.Record.OptFeatures[static_cast<std::size_t>(element)] = static_cast<std::int16_t>(value);
    }
};

// Chooses item `index` of a drop-down list with the arrow keys, as a user would
// (each step is a choice of its own); false when the list does not follow.
inline bool Choose(QComboBox* combo, int index)
{
    for (int steps = 0; combo->currentIndex() != index; ++steps) {
        if (steps > combo->count()) return false;
        QTest::keyClick(combo, combo->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
    }
    return true;
}

// A left click on the box's square.
inline void Click(QCheckBox* box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect square = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, {}, square.center());
}

// Gives the box the keyboard focus; false when it does not get it.
inline bool Focus(QWidget* box)
{
    box->window()->activateWindow();
    if (!QTest::qWaitForWindowActive(box->window())) return false;
    box->setFocus(Qt::MouseFocusReason);
    return QTest::qWaitFor([box] { return box->hasFocus(); }, 2000);
}

}  // namespace mv::gui::test
