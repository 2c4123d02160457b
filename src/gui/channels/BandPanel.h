#pragma once
// The picture of the channels on the band below the channel grid: every
// group's channels in use at their RX frequency (TX marked where it differs),
// the channel under the mouse named in a tooltip. A button beside the Close
// button hides and shows it. The panel reads the live document when it paints.

#include <QWidget>

#include <vector>

#include "report/BandPicture.h"

class QPushButton;

namespace mv::gui {

struct AppContext;

class BandPanel : public QWidget {
    Q_OBJECT
public:
    BandPanel(AppContext& ctx, QWidget* window);

    // Takes the panel's height from the bottom of grid (when shown and the
    // grid is high enough to spare it) and puts the panel there, its button
    // left on the row of the window's closeButton.
    void PlaceUnder(QWidget* grid, QWidget* closeButton);
    // Captions in the current language.
    void ShowCaptions();
    QPushButton* ToggleButton() const { return toggle_; }
    bool PictureShown() const { return shown_; }
    void SetPictureShown(bool shown);

    // The tooltip text of the mark at pos (widget coordinates); empty off the marks.
    QString ToolTipAt(const QPoint& pos) const;
    // Where the marks were drawn last.
    const std::vector<report::BandPictureHit>& Hits() const { return hits_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    BandPlot Plot() const;

    AppContext& ctx_;
    QPushButton* toggle_ = nullptr;
    bool shown_ = true;
    // The window leaves room for the picture.
    bool room_ = true;
    std::vector<report::BandPictureHit> hits_;
};

}  // namespace mv::gui
