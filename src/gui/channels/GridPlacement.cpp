// The channel window: its size and where its controls go. At its first
// width the lists stand in one row at their places; a narrower window puts
// them on more rows. The grid takes the rest, Close and the band picture's
// button stay at the bottom; the columns widen in step with a wider grid.

#include <QComboBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>

#include <algorithm>
#include <tuple>

#include "gui/channels/BandPanel.h"
#include "gui/channels/GridSizes.h"
#include "gui/channels/frmCommChInfo.h"

namespace mv::gui {

using namespace chinfo_size;

QSize frmCommChInfo::sizeHint() const
{
    QSize hint(Px(WindowWidth), Px(WindowHeight));
    // No larger than the visible part of a window area reaching past the
    // screen (less the frame), so arranging the windows keeps Close in sight.
    const QRect room = VisibleWindowArea();
    if (const QWidget* sub = parentWidget(); sub && !room.isEmpty()) {
        const QSize frame = sub->size() - size();
        hint = hint.boundedTo(room.size() - frame).expandedTo(minimumSizeHint());
    }
    return hint;
}

std::vector<frmCommChInfo::ListPlace> frmCommChInfo::ListPlaces(int width) const
{
    // Each label stands LabelGap to the left of its list; every group's
    // emergency label and list share the place of the shown group's.
    const int listHeight = combo2_->sizeHint().height();
    QLabel* emergency = EmergencyLabelOf(std::clamp(combo6_->currentIndex(), 0, GroupCount - 1));
    const std::array<std::tuple<QLabel*, int, int>, 3> pairs{{{bandLabel_, BandListLeft, BandListWidth},
                                                              {groupLabel_, GroupListLeft, GroupListWidth},
                                                              {emergency, EmergencyListLeft, EmergencyListWidth}}};
    std::vector<ListPlace> places;
    const int top = Px(ControlTop);
    // Wide enough: the lists at their places in one row.
    if (width >= Px(GridLeft + EmergencyListLeft + EmergencyListWidth)) {
        for (const auto& [label, left, listWidth] : pairs) {
            const int labelWidth = label->sizeHint().width();
            places.push_back({QRect(Px(left - LabelGap) - labelWidth, top, labelWidth, listHeight),
                              QRect(Px(left), top, Px(listWidth), listHeight)});
        }
        return places;
    }
    // Narrower (a small window area, a large scale): each label and its list
    // follow on as many rows as they need.
    int x = Px(GridLeft);
    int y = top;
    for (const auto& [label, left, listWidth] : pairs) {
        const int labelWidth = label->sizeHint().width();
        const int need = labelWidth + Px(LabelGap) + Px(listWidth);
        if (x > Px(GridLeft) && x + need > width - Px(GridLeft)) {
            x = Px(GridLeft);
            y += listHeight + Px(LabelGap);
        }
        places.push_back({QRect(x, y, labelWidth, listHeight),
                          QRect(x + labelWidth + Px(LabelGap), y, Px(listWidth), listHeight)});
        x += need + 3 * Px(LabelGap);
    }
    return places;
}

int frmCommChInfo::GridTopFor(int width) const
{
    // Below the lists, as far as the first row is from the window's top.
    const std::vector<ListPlace> places = ListPlaces(width);
    int bottom = 0;
    for (const ListPlace& place : places) bottom = std::max(bottom, place.List.bottom() + 1);
    return bottom + Px(GridTop) - Px(ControlTop) - combo2_->sizeHint().height();
}

void frmCommChInfo::PlaceControls()
{
    const int listHeight = combo2_->sizeHint().height();
    const std::vector<ListPlace> places = ListPlaces(width());
    const auto place = [&](QLabel* label, QComboBox* list, const ListPlace& at) {
        list->setGeometry(at.List);
        label->setGeometry(at.Label.x(), at.Label.y(), at.Label.width(), at.Label.height());
    };
    place(bandLabel_, combo2_, places[0]);
    place(groupLabel_, combo6_, places[1]);
    for (int g = 0; g < GroupCount; ++g)
        place(emergencyLabels_[static_cast<std::size_t>(g)], emergencyLists_[static_cast<std::size_t>(g)], places[2]);

    // The grid takes the window's width and height; the Close button stays at
    // its bottom right corner.
    const int gridTop = GridTopFor(width());
    const int closeTop = std::max(height() - Px(BottomMargin + CloseHeight), gridTop + 4 * listHeight);
    const int gridWidth = std::max(Px(MinGridWidth), width() - Px(GridLeft) - Px(RightMargin));
    commandClose_->setGeometry(Px(GridLeft) + gridWidth - Px(CloseWidth), closeTop, Px(CloseWidth), Px(CloseHeight));
    grid_->setGeometry(Px(GridLeft), gridTop, gridWidth, closeTop - Px(BottomMargin) - gridTop);
    const double scale = std::max(1.0, static_cast<double>(gridWidth) / Px(GridWidth));
    if (scale != columnScale_) {
        columnScale_ = scale;
        ApplyColumnWidths();
    }
    bandPanel_->PlaceUnder(grid_, commandClose_);
}

QSize frmCommChInfo::minimumSizeHint() const
{
    // The grid's title row and a few channels, the lists above (on as many
    // rows as the narrowest window needs), the band picture's button and Close below.
    const int listHeight = combo2_->sizeHint().height();
    int width = Px(MinGridWidth);
    for (QLabel* label : {bandLabel_, groupLabel_, EmergencyLabelOf(0)})
        width = std::max(width, label->sizeHint().width() + Px(LabelGap) + Px(BandListWidth));
    width = std::max(width, bandPanel_->ToggleButton()->sizeHint().width() + Px(CloseWidth) + Px(LabelGap));
    width += 2 * Px(GridLeft);
    return {width, GridTopFor(width) + 4 * listHeight + Px(BottomMargin + CloseHeight + BottomMargin)};
}

void frmCommChInfo::ApplyColumnWidths()
{
    for (int c = 0; c < ColumnCount; ++c) {
        const bool option = c >= FirstOptionColumn && c <= LastOptionColumn;
        const int twips = option ? OptionColumnWidth : ColumnWidths[static_cast<std::size_t>(c)];
        grid_->setColumnWidth(c, static_cast<int>(Px(twips) * columnScale_));
    }
}

void frmCommChInfo::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceControls();
}

}  // namespace mv::gui
