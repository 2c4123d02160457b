#pragma once
// Paints the grid's current cell in the highlight colours, so the cursor can be
// seen whatever the selection shows and whether or not an editor lies over it.

#include <QAbstractItemView>
#include <QStyledItemDelegate>

namespace mv::gui {

class CurrentCellDelegate : public QStyledItemDelegate {
public:
    explicit CurrentCellDelegate(QAbstractItemView* view) : QStyledItemDelegate(view), view_(view) {}

protected:
    // After the item's own colours, which would otherwise cover the highlight.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.isValid() && index == view_->currentIndex()) {
            option->backgroundBrush = option->palette.brush(QPalette::Active, QPalette::Highlight);
            option->palette.setBrush(QPalette::Text, option->palette.brush(QPalette::Active, QPalette::HighlightedText));
        }
    }

private:
    QAbstractItemView* view_;
};

}  // namespace mv::gui
