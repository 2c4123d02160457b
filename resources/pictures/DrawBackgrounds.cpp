// Draws the main window's two background pictures, PIC/BK_1.jpg (English) and
// PIC/BK_2.jpg (Chinese), at build time.
//
// Each picture is a seamless tile with a one-pixel frame around it: the main
// window cuts the frame off before it tiles the picture, so the pattern inside
// must wrap around at its edges.

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>

namespace {

constexpr int Tile = 240;  // inner size; the picture is Tile + 2 pixels square

struct Scheme {
    QColor Top;
    QColor Bottom;
    QColor Wave;
};

// Draws shape(p) at the tile and at its eight wrapped neighbours, so that what
// leaves the tile on one side enters it on the other.
template <class Shape>
void Wrapped(QPainter& p, Shape shape)
{
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            p.save();
            p.translate(dx * Tile, dy * Tile);
            shape(p);
            p.restore();
        }
}

QImage Draw(const Scheme& s, int seed)
{
    QImage inner(Tile, Tile, QImage::Format_RGB32);
    {
        QPainter p(&inner);
        p.setRenderHint(QPainter::Antialiasing);
        // A vertical gradient would show seams; a flat base with a soft diagonal sheen wraps.
        p.fillRect(inner.rect(), s.Top);
        for (int y = 0; y < Tile; ++y) {
            const double t = 0.5 + 0.5 * std::sin(2.0 * M_PI * y / Tile);
            QColor c;
            c.setRgbF(s.Top.redF() + (s.Bottom.redF() - s.Top.redF()) * t,
                      s.Top.greenF() + (s.Bottom.greenF() - s.Top.greenF()) * t,
                      s.Top.blueF() + (s.Bottom.blueF() - s.Top.blueF()) * t);
            p.setPen(c);
            p.drawLine(0, y, Tile, y);
        }
        // Radio waves: arcs spreading from two masts.
        const QPointF masts[] = {{Tile * 0.25, Tile * 0.7}, {Tile * 0.75, Tile * 0.2}};
        for (int m = 0; m < 2; ++m) {
            const QPointF c = masts[(m + seed) % 2];
            Wrapped(p, [&](QPainter& q) {
                for (int r = 1; r <= 4; ++r) {
                    QColor wave = s.Wave;
                    wave.setAlphaF(0.34 - 0.07 * r);
                    q.setPen(QPen(wave, 2.0));
                    const double radius = 14.0 * r;
                    const QRectF box(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius);
                    q.drawArc(box, 30 * 16, 120 * 16);
                    q.drawArc(box, 210 * 16, 120 * 16);
                }
                QColor mast = s.Wave;
                mast.setAlphaF(0.35);
                q.setPen(QPen(mast, 2.0));
                q.drawLine(c + QPointF(0, -4), c + QPointF(0, 14));
            });
        }
    }
    // The frame is only a shade darker than the pattern, so the JPEG compression
    // does not smear a visible line into the pixels next to it.
    QImage picture(Tile + 2, Tile + 2, QImage::Format_RGB32);
    picture.fill(s.Top.darker(112));
    QPainter p(&picture);
    p.drawImage(1, 1, inner);
    return picture;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: mv8273-pictures <PIC folder>\n");
        return 2;
    }
    QDir dir(args.at(1));
    if (!dir.mkpath(QStringLiteral("."))) return 1;
    const Scheme english{QColor(58, 84, 120), QColor(84, 112, 150), QColor(200, 220, 245)};
    const Scheme chinese{QColor(110, 52, 48), QColor(140, 76, 60), QColor(250, 215, 160)};
    const bool ok = Draw(english, 0).save(dir.filePath(QStringLiteral("BK_1.jpg")), "JPG", 100) &&
                    Draw(chinese, 1).save(dir.filePath(QStringLiteral("BK_2.jpg")), "JPG", 100);
    return ok ? 0 : 1;
}
