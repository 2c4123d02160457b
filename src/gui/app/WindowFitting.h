#pragma once
// Windows that fit the screen they open on. A window whose controls need more
// room than the screen (or the main window's child area) has scrolls them in
// a scroll area of its own, while its buttons stay below it, always in sight.

#include <QScrollArea>

class QMdiArea;
class QMdiSubWindow;

namespace mv::gui {

// A scroll area that asks for the whole of its contents when there is room
// (QScrollArea's own wish is capped at a few dozen lines), and can be made as
// small as a few lines when there is not. The contents keep the size their
// layout asks for.
class FittingScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit FittingScrollArea(QWidget* contents, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Cuts a top-level window to the available area of the screen it is on (the
// parent's screen, else the primary), frame included, and moves it inside
// that area. A window without a scroll area of its own that still cannot fit
// keeps its layout's minimum.
void FitToScreen(QWidget* window);
// FitToScreen each time the window is shown, once its size is known.
void FitOnShow(QWidget* window);

// Cuts a child window of the main window to the visible part of the child
// area: moved up and left as far as needed, then made smaller down to its
// minimum size.
void FitInArea(QMdiSubWindow* sub, const QMdiArea* area);

}  // namespace mv::gui
