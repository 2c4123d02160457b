/*
 * Lays out the report in two passes. The Put helpers walk the content top to bottom through a
 * PageFlow, which tracks the vertical position in points and records each drawing step as a
 * closure on the current page. PaintReport then replays those closures page by page on the device.
 * Laying out first gives the page count before anything is drawn, so each footer can show it. The
 * order is title block, band picture, each table from a new page, and then the sections.
 */
#include "report/ReportPainter.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <functional>

#include "report/BandPicture.h"
#include "report/ReportFonts.h"

namespace mv::report {

namespace {

// Sizes in points: the painter is scaled so one unit is one point on paper.
constexpr double TitleSize = 16;
constexpr double HeadingSize = 11;
constexpr double TextSize = 9;
constexpr double TableSize = 8;
constexpr double MinTableSize = 5;
constexpr double CellPad = 3;

QString U8(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

using PaintOp = std::function<void(QPainter&)>;

// Collects the paint operations of each page; rows are placed whole.
class PageFlow {
public:
    // The flow starts with one empty page, so Pages is never empty and even a report with no
    // content has one page.
    PageFlow(double width, double height) : width_(width), height_(height) { pages_.emplace_back(); }

    double Width() const { return width_; }
    double Y() const { return y_; }
    double Left() const { return height_ - y_; }
    bool AtTop() const { return y_ == 0; }
    void NewPage()
    {
        pages_.emplace_back();
        y_ = 0;
    }
    // Room for h more units on this page, or a new page.
    void Need(double h)
    {
        // At the top of a page nothing moves, so a block taller than a page is placed there anyway
        // instead of starting empty page after empty page.
        if (y_ + h > height_ && !AtTop()) NewPage();
    }
    // Adds op at the current position and moves down by h.
    void Put(double h, const std::function<void(QPainter&, double y)>& op)
    {
        const double y = y_;
        // The closure keeps y by value, so later moves don't change where this step draws.
        pages_.back().push_back([op, y](QPainter& p) { op(p, y); });
        y_ += h;
    }
    // Skip stops at the page's height and never starts a page; a later Need does that.
    void Skip(double h) { y_ = std::min(y_ + h, height_); }
    const std::vector<std::vector<PaintOp>>& Pages() const { return pages_; }

private:
    double width_;
    double height_;
    double y_ = 0;
    std::vector<std::vector<PaintOp>> pages_;
};

void PutHeading(PageFlow& flow, const QString& text, double keepWithNext)
{
    const QFont font = ReportFont(HeadingSize, true);
    const double h = QFontMetricsF(font).height() * 1.5;
    // keepWithNext reserves room for what follows so a heading isn't left alone at a page's foot;
    // a table passes its header plus one row.
    flow.Need(h + keepWithNext);
    flow.Put(h, [font, text, w = flow.Width(), h](QPainter& p, double y) {
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QRectF(0, y, w, h), Qt::AlignLeft | Qt::AlignVCenter, text);
    });
}

void PutTitleBlock(PageFlow& flow, const ReportContent& c)
{
    const QFont title = ReportFont(TitleSize, true);
    const QFont text = ReportFont(TextSize);
    const QFont bold = ReportFont(TextSize, true);
    const double th = QFontMetricsF(title).height() * 1.4;
    // The title block is placed without Need because it opens the first page.
    flow.Put(th, [title, t = U8(c.Title), w = flow.Width(), th](QPainter& p, double y) {
        p.setFont(title);
        p.setPen(Qt::black);
        p.drawText(QRectF(0, y, w, th), Qt::AlignLeft | Qt::AlignVCenter, t);
    });
    const QFontMetricsF bm(bold);
    double labelWidth = 0;
    // The labels share one column as wide as the widest bold label, and the values start 10 units
    // to its right.
    for (const auto& f : c.TitleBlock) labelWidth = std::max(labelWidth, bm.horizontalAdvance(U8(f.Label)));
    const double lh = QFontMetricsF(text).height() * 1.3;
    for (const auto& f : c.TitleBlock) {
        flow.Put(lh, [=, l = U8(f.Label), v = U8(f.Value), w = flow.Width()](QPainter& p, double y) {
            p.setFont(bold);
            p.drawText(QRectF(0, y, labelWidth, lh), Qt::AlignLeft | Qt::AlignVCenter, l);
            p.setFont(text);
            p.drawText(QRectF(labelWidth + 10, y, w - labelWidth - 10, lh), Qt::AlignLeft | Qt::AlignVCenter, v);
        });
    }
    // A 6-unit band with the rule across its middle, then 6 more units of space.
    flow.Put(6, [w = flow.Width()](QPainter& p, double y) {
        p.setPen(QPen(Qt::black, 0.8));
        p.drawLine(QPointF(0, y + 3), QPointF(w, y + 3));
    });
    flow.Skip(6);
}

void PutBandPicture(PageFlow& flow, const ReportContent& c)
{
    PutHeading(flow, U8(c.BandTitle), 0);
    // The picture takes all the room left on the page below its heading, however much that is.
    const double h = flow.Left();
    flow.Put(h, [plot = c.Band, w = flow.Width(), h, lang = c.LanguageIndex](QPainter& p, double y) {
        BandPictureOptions o;
        o.FontSize = TextSize;
        o.Labels = true;
        o.LanguageIndex = lang;
        PaintBandPicture(p, QRectF(0, y, w, h), plot, o);
    });
}

struct TableLayout {
    QFont Font;
    QFont HeaderFont;
    std::vector<double> Widths;
    double RowHeight = 0;
    double HeaderHeight = 0;
};

// Column widths from the widest cell and the longest word of each title; a
// table wider than the page gets a smaller font.
TableLayout LayoutTable(const ReportTable& t, double pageWidth)
{
    TableLayout l;
    // Sizes go from 8 down by 0.5 to 5, seven tries; the first that fits the page width is kept,
    // and at 5 the layout is kept even if it is still too wide.
    for (double size = TableSize; size >= MinTableSize; size -= 0.5) {
        l.Font = ReportFont(size);
        l.HeaderFont = ReportFont(size, true);
        const QFontMetricsF fm(l.Font), hm(l.HeaderFont);
        l.Widths.assign(t.Columns.size(), 0);
        for (std::size_t col = 0; col < t.Columns.size(); ++col) {
            // A title may wrap between words, so its column needs only its longest word; cells
            // never wrap, so the widest whole cell counts.
            for (const QString& word : U8(t.Columns[col]).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                l.Widths[col] = std::max(l.Widths[col], hm.horizontalAdvance(word));
            for (const auto& row : t.Rows)
                if (col < row.size()) l.Widths[col] = std::max(l.Widths[col], fm.horizontalAdvance(U8(row[col])));
            l.Widths[col] += 2 * CellPad;
        }
        double total = 0;
        for (double w : l.Widths) total += w;
        if (total <= pageWidth || size - 0.5 < MinTableSize) {
            // The room left over goes to every column alike.
            const double extra = t.Columns.empty() ? 0 : std::max(0.0, pageWidth - total) / static_cast<double>(t.Columns.size());
            for (double& w : l.Widths) w += extra;
            break;
        }
    }
    const QFontMetricsF hm(l.HeaderFont);
    l.RowHeight = QFontMetricsF(l.Font).height() + 2 * CellPad * 0.6;
    int lines = 1;
    for (std::size_t col = 0; col < t.Columns.size(); ++col) {
        const QRectF r = hm.boundingRect(QRectF(0, 0, l.Widths[col] - 2 * CellPad, 1000), Qt::TextWordWrap,
                                         U8(t.Columns[col]));
        // The header is as tall as the title that wraps to the most lines at the final widths; the
        // 0.01 keeps a ratio such as 2.005 at 2 lines.
        lines = std::max(lines, static_cast<int>(std::ceil(r.height() / hm.height() - 0.01)));
    }
    l.HeaderHeight = lines * hm.height() + 2 * CellPad * 0.6;
    return l;
}

void PutTableRow(PageFlow& flow, const TableLayout& l, const std::vector<std::string>& cells, bool header,
                 bool shaded)
{
    const double h = header ? l.HeaderHeight : l.RowHeight;
    std::vector<QString> texts;
    for (const auto& c : cells) texts.push_back(U8(c));
    // The layout and texts are copied into the closure, which runs after this call has returned.
    flow.Put(h, [l, texts, header, shaded, h](QPainter& p, double y) {
        p.setFont(header ? l.HeaderFont : l.Font);
        double x = 0;
        double total = 0;
        for (double w : l.Widths) total += w;
        if (header) p.fillRect(QRectF(0, y, total, h), QColor(0xdd, 0xdd, 0xdd));
        else if (shaded) p.fillRect(QRectF(0, y, total, h), QColor(0xf4, 0xf4, 0xf4));
        p.setPen(QPen(QColor(0x88, 0x88, 0x88), 0.4));
        p.drawLine(QPointF(0, y + h), QPointF(total, y + h));
        p.setPen(Qt::black);
        // Cells beyond the columns are not drawn, and columns without a cell stay blank.
        for (std::size_t col = 0; col < l.Widths.size() && col < texts.size(); ++col) {
            const QRectF cell(x + CellPad, y, l.Widths[col] - 2 * CellPad, h);
            p.drawText(cell, (header ? Qt::TextWordWrap : 0) | Qt::AlignLeft | Qt::AlignVCenter, texts[col]);
            x += l.Widths[col];
        }
    });
}

void PutTable(PageFlow& flow, const ReportTable& t)
{
    const TableLayout l = LayoutTable(t, flow.Width());
    const QString heading = U8(t.Heading);
    PutHeading(flow, heading, l.HeaderHeight + l.RowHeight);
    // An empty table prints its EmptyText in place of the header and rows.
    if (t.Rows.empty()) {
        const QFont font = ReportFont(TextSize);
        const double h = QFontMetricsF(font).height() * 1.4;
        flow.Put(h, [font, text = U8(t.EmptyText), w = flow.Width(), h](QPainter& p, double y) {
            p.setFont(font);
            p.drawText(QRectF(0, y, w, h), Qt::AlignLeft | Qt::AlignVCenter, text);
        });
        return;
    }
    PutTableRow(flow, l, t.Columns, true, false);
    for (std::size_t i = 0; i < t.Rows.size(); ++i) {
        // A body row that would overrun starts a new page directly, rather than through Need, so
        // the heading and header row can be repeated first.
        if (l.RowHeight > flow.Left()) {
            // Continued on a new page under the same heading and titles.
            flow.NewPage();
            PutHeading(flow, heading, 0);
            PutTableRow(flow, l, t.Columns, true, false);
        }
        // Shading alternates by row index across pages, not from each page's first row.
        PutTableRow(flow, l, t.Rows[i], false, i % 2 == 1);
    }
}

void PutSection(PageFlow& flow, const ReportSection& s)
{
    const QFont text = ReportFont(TextSize);
    const QFont bold = ReportFont(TextSize, true);
    const QFontMetricsF bm(bold);
    const double lh = QFontMetricsF(text).height() * 1.35;
    flow.Skip(6);
    PutHeading(flow, U8(s.Heading), lh);
    double labelWidth = 0;
    for (const auto& f : s.Fields) labelWidth = std::max(labelWidth, bm.horizontalAdvance(U8(f.Label)));
    // Labels are capped at 60% of the width and elided on the right when they are longer.
    labelWidth = std::min(labelWidth, flow.Width() * 0.6);
    for (const auto& f : s.Fields) {
        // Each field line is checked on its own, so a section may break between any two fields.
        flow.Need(lh);
        flow.Put(lh, [=, l = U8(f.Label), v = U8(f.Value), w = flow.Width()](QPainter& p, double y) {
            p.setPen(QPen(QColor(0xcc, 0xcc, 0xcc), 0.4));
            p.drawLine(QPointF(0, y + lh), QPointF(w, y + lh));
            p.setPen(Qt::black);
            p.setFont(bold);
            p.drawText(QRectF(0, y, labelWidth, lh), Qt::AlignLeft | Qt::AlignVCenter,
                       QFontMetricsF(bold).elidedText(l, Qt::ElideRight, labelWidth));
            p.setFont(text);
            p.drawText(QRectF(labelWidth + 12, y, w - labelWidth - 12, lh), Qt::AlignLeft | Qt::AlignVCenter, v);
        });
    }
}

}  // namespace

int PaintReport(QPagedPaintDevice& device, const ReportContent& c)
{
    // Only the paint rectangle's size, in points inside the margins, is used; the footer's two
    // lines come off its bottom.
    const QRectF paper = device.pageLayout().paintRect(QPageLayout::Point);
    const QFont footerFont = ReportFont(TextSize - 1);
    const double footer = QFontMetricsF(footerFont).height() * 2;
    PageFlow flow(paper.width(), paper.height() - footer);

    PutTitleBlock(flow, c);
    if (c.HasBandPicture) PutBandPicture(flow, c);
    for (const auto& t : c.Tables) {
        // Each table starts on a new page unless the flow is already at the top of one.
        if (!flow.AtTop()) flow.NewPage();
        PutTable(flow, t);
    }
    for (const auto& s : c.Sections) PutSection(flow, s);

    QPainter p;
    // If the painter cannot start on the device, the whole report fails with 0 before any page is
    // drawn.
    if (!p.begin(&device)) return 0;
    // Scales points (72 per inch) to device units, so a layout in points lands the same at any
    // resolution.
    p.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
    const int count = static_cast<int>(flow.Pages().size());
    for (int i = 0; i < count; ++i) {
        if (i > 0) device.newPage();
        for (const auto& op : flow.Pages()[static_cast<std::size_t>(i)]) op(p);
        p.setFont(footerFont);
        p.setPen(Qt::black);
        // The footer goes in the strip reserved below the flow's height, aligned to its bottom.
        p.drawText(QRectF(0, paper.height() - footer, paper.width(), footer), Qt::AlignHCenter | Qt::AlignBottom,
                   U8(PageNumberText(i + 1, count, c.LanguageIndex)));
    }
    p.end();
    return count;
}

}  // namespace mv::report
