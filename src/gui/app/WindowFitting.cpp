#include "gui/app/WindowFitting.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QEvent>

#include <algorithm>

namespace mv::gui {

namespace {

// A scroll area is never made smaller than this many lines of text.
constexpr int MinimumLines = 4;
// The window frame's width and height while the window manager has not told them yet.
constexpr int AssumedFrameWidth = 2;
constexpr int AssumedTitleBarHeight = 32;

QScreen* ScreenOf(const QWidget* window)
{
    if (const QWidget* parent = window->parentWidget()) {
        if (QScreen* s = parent->window()->screen()) return s;
    }
    if (QScreen* s = window->screen()) return s;
    return QGuiApplication::primaryScreen();
}

// Fits its window on every show.
class ShowFitter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType())
            FitToScreen(static_cast<QWidget*>(watched));
        return false;
    }
};

}  // namespace

FittingScrollArea::FittingScrollArea(QWidget* contents, QWidget* parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("FittingScrollArea"));
    setFrameShape(QFrame::NoFrame);
    // The controls keep the size they ask for and scroll, rather than squeeze
    // their labels when the window is smaller.
    setWidgetResizable(false);
    setWidget(contents);
    contents->resize(contents->sizeHint());
    contents->installEventFilter(this);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void FittingScrollArea::showEvent(QShowEvent* event)
{
    // The captions are set after the controls are built: take their size now.
    if (widget()) widget()->resize(widget()->sizeHint());
    updateGeometry();
    QScrollArea::showEvent(event);
}

bool FittingScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    // A caption set after the window was built changes what the controls ask for.
    if (watched == widget() && event->type() == QEvent::LayoutRequest) {
        widget()->resize(widget()->sizeHint());
        updateGeometry();
    }
    return QScrollArea::eventFilter(watched, event);
}

QSize FittingScrollArea::sizeHint() const
{
    const int frame = 2 * frameWidth();
    QSize wish = widget() ? widget()->sizeHint().expandedTo(widget()->minimumSizeHint()) : QSize(0, 0);
    return wish + QSize(frame, frame);
}

QSize FittingScrollArea::minimumSizeHint() const
{
    const int lines = MinimumLines * fontMetrics().height();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QSize wish = sizeHint();
    return QSize(std::min(wish.width(), 3 * lines + bar), std::min(wish.height(), lines + bar));
}

void FitToScreen(QWidget* window)
{
    const QScreen* screen = ScreenOf(window);
    if (!screen) return;
    const QRect available = screen->availableGeometry();
    // The frame around the inside: known once shown, assumed before.
    QMargins frame(AssumedFrameWidth, AssumedTitleBarHeight, AssumedFrameWidth, AssumedFrameWidth);
    if (window->isVisible()) {
        const QRect outer = window->frameGeometry();
        const QRect inner = window->geometry();
        if (outer != inner)
            frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                             outer.bottom() - inner.bottom());
    }
    const QSize room(available.width() - frame.left() - frame.right(),
                     available.height() - frame.top() - frame.bottom());
    QSize wish = window->size();
    if (wish.height() > room.height()) wish.rwidth() += window->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QSize size = wish.boundedTo(room).expandedTo(window->minimumSizeHint()).expandedTo(window->minimumSize());
    window->resize(size);
    // Inside the screen, frame and title bar included.
    QRect outer(window->pos(), size.grownBy(frame));
    if (outer.right() > available.right()) outer.moveRight(available.right());
    if (outer.bottom() > available.bottom()) outer.moveBottom(available.bottom());
    if (outer.left() < available.left()) outer.moveLeft(available.left());
    if (outer.top() < available.top()) outer.moveTop(available.top());
    window->move(outer.topLeft());
}

void FitOnShow(QWidget* window)
{
    window->installEventFilter(new ShowFitter(window));
}

void FitInArea(QMdiSubWindow* sub, const QMdiArea* area)
{
    const QRect room = area->viewport()->rect();
    if (room.isEmpty()) return;
    QRect g = sub->geometry();
    // Cut in height, the window scrolls: room for its scroll bar beside the controls.
    QSize wish = g.size();
    if (wish.height() > room.height()) wish.rwidth() += sub->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QSize size = wish.boundedTo(room.size()).expandedTo(sub->minimumSizeHint());
    g.setSize(size);
    if (g.right() > room.right()) g.moveRight(room.right());
    if (g.bottom() > room.bottom()) g.moveBottom(room.bottom());
    if (g.left() < 0) g.moveLeft(0);
    if (g.top() < 0) g.moveTop(0);
    if (g != sub->geometry()) sub->setGeometry(g);
}

}  // namespace mv::gui
