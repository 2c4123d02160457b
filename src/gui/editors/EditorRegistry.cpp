#include "editors/EditorRegistry.h"

#include <QRegularExpression>

#include "app/AppContext.h"
#include "app/QtText.h"
#include "editors/EditorPlaceholder.h"
#include "features/FrmEmbMsg.h"
#include "features/FrmOptFeatures.h"
#include "main/frmMain.h"
#include "text/MainTexts.h"

namespace mv::gui {

namespace {

// The menu caption without its accelerator mark, as the window's caption.
QString PlainCaption(std::string_view menuItem, int languageIndex)
{
    QString text = Q(texts::MenuCaptionOf(menuItem), languageIndex);
    text.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
    text.remove(QLatin1Char('&'));
    return text;
}

EditorFactory Placeholder(const QString& name, std::string_view menuItem)
{
    return [name, menuItem](AppContext& ctx, frmMain&) -> QWidget* {
        return new EditorPlaceholder(name, PlainCaption(menuItem, ctx.Lang()));
    };
}

}  // namespace

EditorRegistry::EditorRegistry()
{
    Register(NameChannelWindow, Placeholder(NameChannelWindow, "mnuChannelInfo"));
    Register(NameOptFeatures,
             [](AppContext& ctx, frmMain& main) -> QWidget* { return new FrmOptFeatures(ctx, main.WindowArea()); });
    Register(NameLocalInformation, [](AppContext& ctx, frmMain&) -> QWidget* { return new FrmEmbMsg(ctx); });
}

QWidget* EditorRegistry::Create(const QString& name, AppContext& ctx, frmMain& main) const
{
    const auto it = factories_.find(name);
    return it == factories_.end() ? nullptr : it->second(ctx, main);
}

}  // namespace mv::gui
