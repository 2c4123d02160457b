#include "gui/channels/BandPanel.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QResizeEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolTip>

#include "gui/app/AppContext.h"
#include "gui/app/QtText.h"
#include "core/text/ReportTexts.h"

namespace mv::gui {

namespace {

constexpr int PanelHeight = 130;
// Lower than this the picture's group rows run into one another.
constexpr int MinPanelHeight = 100;
constexpr int Gap = 4;
constexpr double FontPixels = 10;

}  // namespace

BandPanel::BandPanel(AppContext& ctx, QWidget* window) : QWidget(window), ctx_(ctx)
{
    setObjectName(QStringLiteral("BandPanel"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    toggle_ = new QPushButton(window);
    toggle_->setObjectName(QStringLiteral("CommandBandPicture"));
    toggle_->setAutoDefault(false);
    // A click leaves the keys with the grid; Ctrl+Tab and F6 reach the button.
    toggle_->setFocusPolicy(Qt::TabFocus);
    connect(toggle_, &QPushButton::clicked, this, [this] { SetPictureShown(!shown_); });
    ShowCaptions();
}

QSize BandPanel::sizeHint() const { return {600, PanelHeight}; }

void BandPanel::ShowCaptions()
{
    const int lang = ctx_.Lang();
    toggle_->setText(Q(shown_ && room_ ? texts::BandPictureHide : texts::BandPictureShow, lang));
    toggle_->adjustSize();
    update();
}

void BandPanel::SetPictureShown(bool shown)
{
    if (shown == shown_) return;
    shown_ = shown;
    ShowCaptions();
    // The window lays itself out again, the grid taking the room back.
    if (QWidget* window = parentWidget()) {
        QResizeEvent relayout(window->size(), window->size());
        QCoreApplication::sendEvent(window, &relayout);
    }
}

void BandPanel::PlaceUnder(QWidget* grid, QWidget* closeButton)
{
    // A window too low for the picture beside a few rows of the grid leaves it
    // out (its button says so and waits for more room).
    QRect g = grid->geometry();
    const bool room = g.height() / 2 >= MinPanelHeight;
    if (room != room_) {
        room_ = room;
        toggle_->setEnabled(room_);
        ShowCaptions();
    }
    toggle_->adjustSize();
    toggle_->setGeometry(grid->x(), closeButton->y(), toggle_->width(), closeButton->height());
    setVisible(shown_ && room_);
    if (!shown_ || !room_) return;
    const int height = std::min(PanelHeight, g.height() / 2);
    g.setHeight(g.height() - height - Gap);
    grid->setGeometry(g);
    setGeometry(g.left(), g.bottom() + 1 + Gap, g.width(), height);
}

BandPlot BandPanel::Plot() const
{
    return BuildBandPlot(ctx_.Doc, {0, 1, 2, 3, 4, 5});
}

void BandPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    p.setPen(palette().mid().color());
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    report::BandPictureOptions o;
    o.FontSize = FontPixels;
    o.LanguageIndex = ctx_.Lang();
    // Drawn on the base colour, so in the theme's text colours.
    o.Text = palette().text().color();
    o.Rule = palette().mid().color();
    o.Stripe = palette().alternateBase().color();
    hits_ = report::PaintBandPicture(p, QRectF(rect()).adjusted(6, 4, -6, -2), Plot(), o);
}

QString BandPanel::ToolTipAt(const QPoint& pos) const
{
    const int mark = report::BandMarkAt(hits_, pos);
    if (mark < 0) return {};
    const BandPlot plot = Plot();
    if (mark >= static_cast<int>(plot.Marks.size())) return {};
    return Q(BandMarkText(plot.Marks[static_cast<std::size_t>(mark)], ctx_.Lang()));
}

bool BandPanel::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString text = ToolTipAt(help->pos());
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this);
        return true;
    }
    return QWidget::event(event);
}

}  // namespace mv::gui
