#pragma once
// Draws the picture of the channels on the band (core's BandPlot): a legend,
// one track per group with a mark at each channel's RX frequency (a triangle
// at TX where it differs), and the band's range as the axis below. The
// channel window draws it on screen with tooltips, the report on its first page
// with the channel numbers as labels.

#include <QColor>
#include <QRectF>
#include <QString>

#include <vector>

#include "core/report/BandPlot.h"

class QPainter;

namespace mv::report {

struct BandPictureOptions {
    double FontSize = 8;   // in the drawing's units
    bool Labels = false;   // channel numbers above the marks
    int LanguageIndex = 1;
    // Paper's colours; a window passes its palette's so a dark theme stays readable.
    QColor Text = Qt::black;               // legend, axis and its labels
    QColor Rule = QColor(0xa0, 0xa0, 0xa0);  // the line under each track
    QColor Stripe = QColor(0xf2, 0xf2, 0xf2);  // every other track's background
};

// Where a mark was drawn, for tooltips.
struct BandPictureHit {
    QRectF Area;
    int Mark = 0;  // index into BandPlot::Marks
};

// Paints plot into area and returns where its marks are.
std::vector<BandPictureHit> PaintBandPicture(QPainter& painter, const QRectF& area, const BandPlot& plot,
                                             const BandPictureOptions& options);

// The mark under point, or -1.
int BandMarkAt(const std::vector<BandPictureHit>& hits, const QPointF& point);

}  // namespace mv::report
