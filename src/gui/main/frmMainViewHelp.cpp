// The main window's View > Theme submenu, Help > User Guide, and the items
// and keys of Edit > Find (frmMainFind.cpp).

#include <QAction>
#include <QActionGroup>
#include <QFile>
#include <QMdiArea>
#include <QMenu>

#include "core/base/FillText.h"
#include "core/text/FindTexts.h"
#include "core/text/GuideTexts.h"
#include "core/text/ThemeTexts.h"
#include "gui/app/AppContext.h"
#include "gui/app/AppTheme.h"
#include "gui/app/QtText.h"
#include "gui/app/SettingsStore.h"
#include "gui/dialogs/FrmUserGuide.h"
#include "gui/main/ChannelFinder.h"
#include "gui/main/frmMain.h"

namespace mv::gui {

namespace {

// Pairs a Theme menu item's object name with the theme it applies.
struct ThemeItem {
    const char* Name;
    ThemeChoice Theme;
};
// Gives the menu order and is reused by ChooseTheme to set the check marks.
constexpr ThemeItem ThemeItems[] = {
    {"mnuViewThemeSystem", ThemeChoice::System},
    {"mnuViewThemeLight", ThemeChoice::Light},
    {"mnuViewThemeDark", ThemeChoice::Dark},
};

}  // namespace

// Needs mnuView, mnuHelpUserGuide and mnuEditFind from BuildMenus to exist already. It also
// creates finder_, which EditFind, FindNext and FindPrevious use.
void frmMain::BuildFindThemeAndGuide()
{
    // View > Theme: one of three, the stored one checked.
    QMenu* view = menus_.value(QStringLiteral("mnuView"));
    // The submenu is appended after View's trailing separator; ThemeMenuCaptions gives its title.
    QMenu* theme = view->addMenu(QString());
    theme->setObjectName(QStringLiteral("mnuViewTheme"));
    theme->menuAction()->setObjectName(QStringLiteral("mnuViewTheme"));
    menus_.insert(theme->objectName(), theme);
    actions_.insert(theme->objectName(), theme->menuAction());
    // A QActionGroup is exclusive by default, so checking one theme unchecks the others.
    auto* group = new QActionGroup(theme);
    // With no settings store, System is checked.
    const ThemeChoice stored = ctx_.Store ? ctx_.Store->ReadTheme() : ThemeChoice::System;
    for (const ThemeItem& item : ThemeItems) {
        QAction* a = theme->addAction(QString());
        a->setObjectName(QString::fromLatin1(item.Name));
        a->setCheckable(true);
        a->setChecked(item.Theme == stored);
        group->addAction(a);
        actions_.insert(a->objectName(), a);
        connect(a, &QAction::triggered, this, [this, choice = item.Theme] { ChooseTheme(choice); });
    }

    QAction* guide = actions_.value(QStringLiteral("mnuHelpUserGuide"));
    guide->setShortcut(QKeySequence(Qt::Key_F1));
    connect(guide, &QAction::triggered, this, &frmMain::UserGuide);

    // The finder reports each match as a group and channel; ShowChannel selects that channel in
    // the channel window.
    finder_ = std::make_unique<ChannelFinder>(ctx_.Doc, [this](int g, int channel) { ShowChannel(g, channel); });
    QAction* find = actions_.value(QStringLiteral("mnuEditFind"));
    find->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    connect(find, &QAction::triggered, this, &frmMain::EditFind);
    // F3 and Shift+F3 step through the matches without the list: keys of the
    // window, not items of the menu.
    const auto windowKey = [this](const char* name, QKeySequence key, void (frmMain::*slot)()) {
        auto* a = new QAction(this);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(key);
        addAction(a);
        actions_.insert(a->objectName(), a);
        connect(a, &QAction::triggered, this, slot);
    };
    windowKey("actFindNext", QKeySequence(Qt::Key_F3), &frmMain::FindNext);
    windowKey("actFindPrevious", QKeySequence(Qt::SHIFT | Qt::Key_F3), &frmMain::FindPrevious);
}

void frmMain::ApplyFindThemeAndGuideCaptions()
{
    const int lang = ctx_.Lang();
    const auto apply = [this, lang](const auto& table) {
        for (const auto& caption : table)
            if (QAction* a = actions_.value(Q(caption.Name))) a->setText(Q(caption.Text, lang));
    };
    apply(texts::ThemeMenuCaptions);
    apply(texts::GuideMenuCaptions);
    apply(texts::FindMenuCaptions);
}

// Applies the theme, stores it if there is a store, and sets the check marks from the chosen
// value.
void frmMain::ChooseTheme(ThemeChoice theme)
{
    ApplyTheme(theme);
    if (ctx_.Store) ctx_.Store->WriteTheme(theme);
    for (const ThemeItem& item : ThemeItems)
        if (QAction* a = actions_.value(QString::fromLatin1(item.Name))) a->setChecked(item.Theme == theme);
    // The child area's plain background (no picture) is taken from the palette.
    LoadBKPic();
}

FrmUserGuide* frmMain::GuideWindow() const { return guideWindow_; }

// Tries each file UserGuideFiles returns, in order, and uses the first that opens. If none opens,
// the message lists every path tried, one per line.
void frmMain::UserGuide()
{
    const int lang = ctx_.Lang();
    QString file;
    QByteArray markdown;
    QStringList tried;
    for (const std::string& candidate : UserGuideFiles(ctx_.Paths, lang)) {
        QFile f(Q(candidate));
        tried << f.fileName();
        if (f.open(QIODevice::ReadOnly)) {
            file = f.fileName();
            markdown = f.readAll();
            break;
        }
    }
    if (file.isEmpty()) {
        ctx_.Prompt->Tell(FillText(texts::MsgUserGuideMissing.In(lang), {U(tried.join(QStringLiteral("\r\n")))}),
                          PromptIcon::Information);
        return;
    }
    // Created on first use and reused after that; WA_DeleteOnClose deletes it when it is closed.
    if (!guideWindow_) {
        guideWindow_ = new FrmUserGuide(this);
        guideWindow_->setAttribute(Qt::WA_DeleteOnClose);
    }
    // The file is read as raw bytes and decoded as UTF-8 here.
    guideWindow_->ShowGuide(file, QString::fromUtf8(markdown), Q(texts::CapUserGuide, lang));
    guideWindow_->show();
    guideWindow_->raise();
    guideWindow_->activateWindow();
}

}  // namespace mv::gui
