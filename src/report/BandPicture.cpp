/*
 * Paints a band plot: a legend line at the top, one horizontal track per entry of plot.Groups, and
 * a frequency axis at the bottom, with each frequency mapped linearly between x0 and x1. Each
 * track gathers the marks of its group and draws a vertical stroke at Rx, plus a dashed line to a
 * triangle at Tx when TxDiffers. Every drawn stroke and triangle is returned as a hit rectangle
 * carrying its mark's index, which BandMarkAt later tests a point against. The painter's state is
 * saved at the start and restored at the end.
 */
#include "report/BandPicture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "core/base/NumberText.h"
#include "report/ReportFonts.h"
#include "core/text/ChannelTexts.h"
#include "core/text/ReportTexts.h"

namespace mv::report {

namespace {

QString U8(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QString GroupName(int g, int lang)
{
    return U8(texts::ReportGroup.In(lang) + " " + std::string(texts::ChGroupLetters[static_cast<std::size_t>(g)]));
}

// A triangle pointing down: its top edge is size wide, centred on x at y, and its apex lies size
// below.
void DrawTxMark(QPainter& p, double x, double y, double size, const QColor& colour)
{
    QPainterPath tri;
    tri.moveTo(x - size / 2, y);
    tri.lineTo(x + size / 2, y);
    tri.lineTo(x, y + size);
    tri.closeSubpath();
    p.fillPath(tri, colour);
}

// The legend line: each group's colour and name, then what the two marks mean.
void DrawLegend(QPainter& p, const QRectF& line, const BandPlot& plot, const BandPictureOptions& o,
                const QFontMetricsF& fm)
{
    const double box = o.FontSize * 0.8;
    const double cy = line.center().y();
    double x = line.left();
    for (int g : plot.Groups) {
        p.fillRect(QRectF(x, cy - box / 2, box, box), GroupColour(g));
        x += box + o.FontSize * 0.3;
        const QString name = GroupName(g, o.LanguageIndex);
        p.setPen(o.Text);
        // A baseline of cy + (ascent - descent) / 2 centres the text's height on cy, level with
        // the swatch.
        p.drawText(QPointF(x, cy + fm.ascent() / 2 - fm.descent() / 2), name);
        x += fm.horizontalAdvance(name) + o.FontSize;
    }
    // After the groups comes a wider gap, then a short vertical stroke as the RX sample, its
    // label, and the TX triangle sample with its label.
    x += o.FontSize;
    p.setPen(QPen(o.Text, std::max(1.0, o.FontSize / 6)));
    p.drawLine(QPointF(x, cy - box / 2 - 1), QPointF(x, cy + box / 2 + 1));
    x += o.FontSize * 0.5;
    const QString rx = U8(texts::BandPictureRx.In(o.LanguageIndex));
    p.drawText(QPointF(x, cy + fm.ascent() / 2 - fm.descent() / 2), rx);
    x += fm.horizontalAdvance(rx) + o.FontSize;
    DrawTxMark(p, x + box / 2, cy - box / 2, box, o.Text);
    x += box + o.FontSize * 0.3;
    p.drawText(QPointF(x, cy + fm.ascent() / 2 - fm.descent() / 2), U8(texts::BandPictureTx.In(o.LanguageIndex)));
}

}  // namespace

std::vector<BandPictureHit> PaintBandPicture(QPainter& p, const QRectF& area, const BandPlot& plot,
                                             const BandPictureOptions& o)
{
    std::vector<BandPictureHit> hits;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QFont font = ReportFont(o.FontSize);
    // Labels are 0.8 of the font size but never under 4 units.
    const QFont labelFont = ReportFont(std::max(4.0, o.FontSize * 0.8));
    const QFontMetricsF fm(font);
    const QFontMetricsF lm(labelFont);
    p.setFont(font);

    const double line = fm.height();
    const QRectF legend(area.left(), area.top(), area.width(), line * 1.4);
    DrawLegend(p, legend, plot, o, fm);

    double nameWidth = 0;
    for (int g : plot.Groups) nameWidth = std::max(nameWidth, fm.horizontalAdvance(GroupName(g, o.LanguageIndex)));
    // About one tick per seven font sizes of width, at least 2: an area 560 wide at size 8 asks
    // for 10.
    const auto ticks = BandAxisTicks(plot.Lower, plot.Upper, std::max(2, static_cast<int>(area.width() / (o.FontSize * 7))));
    // The last label is centred on x1, so half its width is kept free at the right edge.
    const double tickHalf = ticks.empty() ? 0 : fm.horizontalAdvance(U8(ticks.back().Text)) / 2;
    // The left column holds the group names and, on the axis line, the unit
    // beside the first tick's label.
    const double firstHalf = ticks.empty() ? 0 : fm.horizontalAdvance(U8(ticks.front().Text)) / 2;
    // x0 clears both the widest group name and "MHz" plus half the first tick label, followed by
    // one font size of gap.
    const double x0 = area.left() + std::max(nameWidth, fm.horizontalAdvance(QStringLiteral("MHz")) + firstHalf) + o.FontSize;
    const double x1 = area.right() - tickHalf - 2;
    const double axisHeight = line * 1.5;
    const double top = legend.bottom() + line * 0.4;
    const double bottom = area.bottom() - axisHeight;
    const double span = plot.Upper - plot.Lower;
    // A zero or negative span puts every mark in the middle, and frequencies outside the range are
    // clamped to the ends; with Lower 400 and Upper 480, 420 gives t = 0.25.
    auto xOf = [&](double mhz) {
        const double t = span > 0 ? (mhz - plot.Lower) / span : 0.5;
        return x0 + std::clamp(t, 0.0, 1.0) * (x1 - x0);
    };

    // Counting at least one group keeps the division valid with an empty list; tracks are never
    // under 1 unit high.
    const int groups = std::max<int>(1, static_cast<int>(plot.Groups.size()));
    const double trackHeight = std::max(1.0, (bottom - top) / groups);
    // On paper the marks grow with the room a track has; the labels keep the rest.
    const double markHeight = o.Labels ? std::clamp(trackHeight * 0.4, std::min(line * 1.6, trackHeight * 0.8), line * 4)
                                       : std::min(trackHeight * 0.8, line * 1.6);
    // Label rows that fit between the mark top and the track's top, at least one even when none
    // fit, and none without labels: trackHeight 60, markHeight 24 and a label height of 8 give (60
    // - 24 - 2) / 8 = 4.25, so 4 rows.
    const int maxRows = o.Labels ? std::max(1, static_cast<int>((trackHeight - markHeight - 2) / lm.height())) : 0;

    for (std::size_t t = 0; t < plot.Groups.size(); ++t) {
        const int g = plot.Groups[t];
        const QColor colour = GroupColour(g);
        const double trackBottom = top + trackHeight * static_cast<double>(t + 1);
        const double markTop = trackBottom - markHeight;
        // Odd tracks get the stripe, so plain and striped tracks alternate.
        if (t % 2 == 1) p.fillRect(QRectF(x0, trackBottom - trackHeight, x1 - x0, trackHeight), o.Stripe);
        // On a dark background the group's colour is lightened to stay legible as text.
        p.setPen(o.Text.lightness() > 127 ? colour.lighter(160) : colour);
        // The name sits in the nameWidth column, centred on the marks' height rather than the
        // whole track.
        p.drawText(QRectF(area.left(), markTop, nameWidth, markHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   GroupName(g, o.LanguageIndex));
        p.setPen(QPen(o.Rule, 0.5));
        p.drawLine(QPointF(x0, trackBottom), QPointF(x1, trackBottom));

        // Only marks whose Group matches this track are drawn here, so a mark of a group not
        // listed in plot.Groups is never drawn.
        std::vector<std::size_t> marks;
        for (std::size_t i = 0; i < plot.Marks.size(); ++i)
            if (plot.Marks[i].Group == g) marks.push_back(i);
        // The TX triangle is 35% of the mark height, capped at 0.6 of a line.
        const double tx = std::min(markHeight * 0.35, line * 0.6);
        for (std::size_t i : marks) {
            const BandMark& m = plot.Marks[i];
            const double x = xOf(m.Rx);
            // The dashed line and triangle are drawn first, so the Rx stroke is painted over them
            // where they meet.
            if (m.TxDiffers) {
                const double xt = xOf(m.Tx);
                p.setPen(QPen(colour, 0.6, Qt::DashLine));
                p.drawLine(QPointF(x, markTop), QPointF(xt, markTop));
                DrawTxMark(p, xt, markTop, tx, colour);
                // The triangle's box is padded by 1 unit; together with the stroke's box, a mark
                // whose Tx differs gets two hits with the same index.
                hits.push_back({QRectF(xt - tx / 2 - 1, markTop - 1, tx + 2, tx + 2), static_cast<int>(i)});
            }
            p.setPen(QPen(colour, std::max(1.0, o.FontSize / 6)));
            p.drawLine(QPointF(x, markTop), QPointF(x, trackBottom));
            // The stroke's hit box is 5 units wide whatever the pen width, so a thin stroke is
            // still easy to point at.
            hits.push_back({QRectF(x - 2.5, markTop, 5, markHeight), static_cast<int>(i)});
        }
        if (o.Labels && !marks.empty()) {
            std::vector<double> left, width;
            std::vector<QString> texts;
            for (std::size_t i : marks) {
                texts.push_back(QString::number(plot.Marks[i].ChNo));
                const double w = lm.horizontalAdvance(texts.back()) + 1;
                left.push_back(xOf(plot.Marks[i].Rx) - w / 2);
                width.push_back(w);
            }
            // LabelRows gives each label a row from its left edge and width, limited by maxRows;
            // rows[k] lifts label k's baseline by that many label heights above the mark top.
            const auto rows = LabelRows(left, width, maxRows);
            p.setFont(labelFont);
            p.setPen(colour.darker(130));
            for (std::size_t k = 0; k < marks.size(); ++k) {
                const double baseline = markTop - 1 - lm.descent() - rows[k] * lm.height();
                p.drawText(QPointF(left[k] + 0.5, baseline), texts[k]);
            }
            // The main font is restored for the next track's name and the axis.
            p.setFont(font);
        }
    }

    // The axis: the band's range with round frequencies.
    p.setPen(QPen(o.Text, std::max(0.8, o.FontSize / 8)));
    p.drawLine(QPointF(x0, bottom), QPointF(x1, bottom));
    for (const auto& tick : ticks) {
        const double x = xOf(tick.Mhz);
        // Each tick is 0.4 of a line long, with its label centred under it and the label's top at
        // the tick's end.
        p.drawLine(QPointF(x, bottom), QPointF(x, bottom + line * 0.4));
        const QString text = U8(tick.Text);
        const double w = fm.horizontalAdvance(text);
        p.drawText(QPointF(x - w / 2, bottom + line * 0.4 + fm.ascent()), text);
    }
    // The unit under the group names, on the line of the tick labels.
    p.drawText(QPointF(area.left(), bottom + line * 0.4 + fm.ascent()), QStringLiteral("MHz"));
    p.restore();
    return hits;
}

// Among the hits containing point, the one whose horizontal centre is nearest wins, and ties keep
// the earlier hit: a point at x 101 over boxes centred at 100 and 103 picks the first.
int BandMarkAt(const std::vector<BandPictureHit>& hits, const QPointF& point)
{
    // The nearest of the marks under the point, so close neighbours stay reachable.
    int best = -1;
    double bestDistance = 0;
    for (const auto& h : hits) {
        if (!h.Area.contains(point)) continue;
        const double d = std::fabs(h.Area.center().x() - point.x());
        if (best < 0 || d < bestDistance) {
            best = h.Mark;
            bestDistance = d;
        }
    }
    // -1 when no hit contains the point, including an empty list.
    return best;
}

}  // namespace mv::report
