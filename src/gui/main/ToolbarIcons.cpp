/*
 * Draws the program's icons as vector shapes instead of loading image files. `DrawIcon` makes a
 * transparent square pixmap, scales the painter from a 32-unit grid to the requested pixel size
 * and lets `Paint` draw the chosen kind. `Paint` builds several icons from the shared helpers:
 * `Sheet` for a page, `Radio` for a handheld set and `Arrow` for a direction. All of them share
 * one palette.
 */
#include "gui/main/ToolbarIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

namespace mv::gui {

namespace {

// Every icon is drawn on a 32-unit grid and scaled to the requested size.
constexpr qreal Grid = 32.0;

// Palette shared by the helpers and by `Paint`; the outline ink and the paper fill recur in most
// icons.
const QColor Ink(40, 48, 64);
const QColor Paper(250, 250, 245);
const QColor Blue(40, 100, 190);
const QColor Green(40, 150, 70);
const QColor Red(200, 50, 40);
const QColor Amber(230, 160, 30);

// A page whose top-right corner is cut off from (20,3) to (26,9); the two extra lines draw the
// folded flap.
void Sheet(QPainter& p)
{
    QPainterPath path;
    path.moveTo(7, 3);
    path.lineTo(20, 3);
    path.lineTo(26, 9);
    path.lineTo(26, 29);
    path.lineTo(7, 29);
    path.closeSubpath();
    p.setPen(QPen(Ink, 1.5));
    p.setBrush(Paper);
    p.drawPath(path);
    p.drawLine(QPointF(20, 3), QPointF(20, 9));
    p.drawLine(QPointF(20, 9), QPointF(26, 9));
}

// A 14-by-20 body at (9,10) with an antenna rising to y=2, a display, and a 2-by-3 keypad whose
// dots sit at x 12.5, 16 and 19.5 and at y 22 and 26.
void Radio(QPainter& p, const QColor& body)
{
    p.setPen(QPen(Ink, 1.5));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(9, 10, 14, 20), 2, 2);
    p.drawLine(QPointF(12, 10), QPointF(12, 2));
    p.setBrush(QColor(180, 220, 200));
    p.drawRect(QRectF(11.5, 13, 9, 5));
    p.setBrush(Ink);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col) p.drawEllipse(QPointF(12.5 + col * 3.5, 22 + row * 4), 0.9, 0.9);
}

// Draws the shaft, then a filled triangular head built from the unit direction `u` and its normal
// `n`. The tip lies 3 units past `to` and the base 4 units back, 4 units to each side. For
// example, from (22,20) to (28,28): d=(6,8), length 10, u=(0.6,0.8), tip (29.8,30.4).
void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour)
{
    p.setPen(QPen(colour, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    const QPointF d = to - from;
    const qreal len = std::hypot(d.x(), d.y());
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    QPolygonF head{to + u * 3, to - u * 4 + n * 4, to - u * 4 - n * 4};
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(head);
}

// All coordinates are in grid units; `DrawIcon` has already applied the scale.
void Paint(QPainter& p, IconKind kind)
{
    switch (kind) {
    case IconKind::New:
        Sheet(p);
        p.setPen(QPen(Amber, 2.5));
        // A plus sign over the page's lower-right corner.
        p.drawLine(QPointF(24, 18), QPointF(24, 30));
        p.drawLine(QPointF(18, 24), QPointF(30, 24));
        break;
    case IconKind::Open:
        p.setPen(QPen(Ink, 1.5));
        p.setBrush(QColor(240, 200, 90));
        p.drawRect(QRectF(3, 9, 22, 18));
        p.setBrush(QColor(250, 220, 120));
        p.drawPolygon(QPolygonF{QPointF(3, 27), QPointF(9, 15), QPointF(30, 15), QPointF(25, 27)});
        break;
    case IconKind::Save:
        p.setPen(QPen(Ink, 1.5));
        p.setBrush(Blue);
        p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
        p.setBrush(Paper);
        p.drawRect(QRectF(9, 4, 14, 9));
        p.setBrush(QColor(210, 210, 210));
        p.drawRect(QRectF(8, 18, 16, 10));
        break;
    case IconKind::Print:
        p.setPen(QPen(Ink, 1.5));
        p.setBrush(Paper);
        p.drawRect(QRectF(9, 3, 14, 10));
        p.setBrush(QColor(160, 165, 175));
        p.drawRoundedRect(QRectF(3, 12, 26, 12), 2, 2);
        p.setBrush(Paper);
        p.drawRect(QRectF(9, 20, 14, 9));
        p.setBrush(Green);
        p.drawEllipse(QPointF(25, 16), 1.3, 1.3);
        break;
    case IconKind::Read:
        Radio(p, QColor(90, 95, 105));
        // The read arrow points down and out from the radio, away from it.
        Arrow(p, QPointF(22, 20), QPointF(28, 28), Green);
        break;
    case IconKind::Write:
        Radio(p, QColor(90, 95, 105));
        // The write arrow runs from the corner up toward the radio.
        Arrow(p, QPointF(30, 29), QPointF(24, 21), Red);
        break;
    case IconKind::Comm:
        p.setPen(QPen(Ink, 1.5));
        p.setBrush(QColor(170, 175, 185));
        p.drawPolygon(QPolygonF{QPointF(3, 10), QPointF(29, 10), QPointF(25, 22), QPointF(7, 22)});
        p.setBrush(Ink);
        for (int i = 0; i < 5; ++i) p.drawEllipse(QPointF(8 + i * 4, 14), 1, 1);
        for (int i = 0; i < 4; ++i) p.drawEllipse(QPointF(10 + i * 4, 18), 1, 1);
        p.setPen(QPen(Blue, 2.5));
        p.drawLine(QPointF(16, 22), QPointF(16, 30));
        break;
    case IconKind::Help:
        p.setPen(QPen(Ink, 1.5));
        p.setBrush(Blue);
        p.drawEllipse(QRectF(3, 3, 26, 26));
        p.setPen(QPen(Paper, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(16, 14), QPointF(16, 23));
        p.setPen(Qt::NoPen);
        p.setBrush(Paper);
        p.drawEllipse(QPointF(16, 9), 2, 2);
        break;
    case IconKind::ClosePane:
        p.setPen(QPen(Ink, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(7, 7), QPointF(25, 25));
        p.drawLine(QPointF(25, 7), QPointF(7, 25));
        break;
    case IconKind::Radio:
        Radio(p, QColor(60, 65, 80));
        break;
    case IconKind::Channels:
        p.setPen(QPen(Ink, 1.5));
        p.setBrush(Paper);
        p.drawRect(QRectF(4, 5, 24, 22));
        for (int i = 1; i < 4; ++i) p.drawLine(QPointF(4, 5 + i * 5.5), QPointF(28, 5 + i * 5.5));
        p.drawLine(QPointF(12, 5), QPointF(12, 27));
        break;
    case IconKind::Features:
        p.setPen(QPen(Ink, 1.5));
        for (int i = 0; i < 3; ++i) {
            const qreal y = 8 + i * 8;
            p.drawLine(QPointF(4, y), QPointF(28, y));
            p.setBrush(i == 1 ? Amber : Blue);
            p.drawEllipse(QPointF(8 + i * 8, y), 3, 3);
        }
        break;
    case IconKind::LocalInfo:
        p.setPen(QPen(Ink, 1.5));
        p.setBrush(QColor(180, 220, 200));
        p.drawRoundedRect(QRectF(3, 8, 26, 16), 2, 2);
        p.drawLine(QPointF(7, 14), QPointF(25, 14));
        p.drawLine(QPointF(7, 19), QPointF(19, 19));
        break;
    case IconKind::RadioInfo:
        p.setPen(QPen(Ink, 1.5));
        p.setBrush(Green);
        // Drawn like Help, but with a green circle of 24 units instead of a blue one of 26.
        p.drawEllipse(QRectF(4, 4, 24, 24));
        p.setPen(QPen(Paper, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(16, 14), QPointF(16, 23));
        p.setPen(Qt::NoPen);
        p.setBrush(Paper);
        p.drawEllipse(QPointF(16, 9), 2, 2);
        break;
    }
}

}  // namespace

QIcon DrawIcon(IconKind kind, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // For example, size 16 gives a scale of 0.5, so the 32-unit grid fills 16 pixels; the pane's
    // 12-pixel close icon gets 0.375.
    p.scale(size / Grid, size / Grid);
    Paint(p, kind);
    // Painting is ended before the pixmap is copied into the icon.
    p.end();
    return QIcon(pixmap);
}

}  // namespace mv::gui
