/*
 * Switches the whole application between the platform's own style and palette and the Fusion style
 * with a light or a dark palette. PlatformStyleName remembers the style active at its first call,
 * which ApplyTheme makes before changing anything, so System can restore that style later.
 * ApplyTheme sets the style first and the palette second, so Light takes the palette of the style
 * it has just installed.
 */
#include "gui/app/AppTheme.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace mv::gui {

namespace {

const QString FusionStyle = QStringLiteral("Fusion");

// The style the platform chose at start, taken before any theme replaces it.
QString PlatformStyleName()
{
    // This is set once, at the first call. If no style exists yet, Fusion is remembered instead.
    static const QString name = QApplication::style() ? QApplication::style()->name() : FusionStyle;
    return name;
}

}  // namespace

QPalette DarkPalette()
{
    const QColor window(53, 53, 53);
    const QColor base(35, 35, 35);
    const QColor text(230, 230, 230);
    const QColor dimmed(127, 127, 127);
    const QColor highlight(42, 130, 218);
    // Colours set without a group apply to every group. The Disabled colours below must come
    // afterwards or these calls would overwrite them.
    QPalette p;
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, window);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, dimmed);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, QColor(255, 80, 80));
    p.setColor(QPalette::Light, window.lighter(150));
    p.setColor(QPalette::Midlight, window.lighter(125));
    p.setColor(QPalette::Mid, window.darker(125));
    p.setColor(QPalette::Dark, QColor(25, 25, 25));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Link, highlight.lighter(130));
    p.setColor(QPalette::LinkVisited, QColor(170, 130, 220));
    p.setColor(QPalette::Highlight, highlight);
    p.setColor(QPalette::HighlightedText, Qt::white);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, dimmed);
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(80, 80, 80));
    p.setColor(QPalette::Disabled, QPalette::HighlightedText, dimmed);
    return p;
}

void ApplyTheme(ThemeChoice theme)
{
    const QString platformStyle = PlatformStyleName();
    // The platform's look untouched until a theme of our own was chosen once.
    static bool ownThemeApplied = false;
    // Choosing System before any own theme leaves the platform's style and palette exactly as they
    // are.
    if (theme == ThemeChoice::System && !ownThemeApplied) return;
    ownThemeApplied = true;
    const QString wanted = theme == ThemeChoice::System ? platformStyle : FusionStyle;
    // The style is replaced only when its name differs, ignoring case. If QStyleFactory cannot
    // create the wanted style, the current one stays and QApplication takes ownership of any new
    // one.
    if (QApplication::style()->name().compare(wanted, Qt::CaseInsensitive) != 0)
        if (QStyle* style = QStyleFactory::create(wanted)) QApplication::setStyle(style);
    switch (theme) {
    case ThemeChoice::System:
        // No colours of our own: the platform's, following its changes.
        QApplication::setPalette(QPalette());
        break;
    case ThemeChoice::Light:
        // Light uses the standard palette of the style now active, normally Fusion.
        QApplication::setPalette(QApplication::style()->standardPalette());
        break;
    case ThemeChoice::Dark:
        QApplication::setPalette(DarkPalette());
        break;
    }
}

}  // namespace mv::gui
