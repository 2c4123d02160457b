/*
 * Implements the channel grid's painting delegate and its two kept editors. ChannelCellDelegate
 * recolours cells in initStyleOption. KeptEditorDelegate hands the view the same widget on every
 * createEditor and ignores destroyEditor, so the widget and its state outlive each edit.
 * FreqEditorDelegate and ListEditorDelegate derive from it: they copy values between their editor
 * and the model's EditRole, place the editor over the cell, and filter only events aimed at their
 * own editor.
 */
#include "gui/channels/ChannelDelegates.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScrollBar>

namespace mv::gui {

ChannelCellDelegate::ChannelCellDelegate(QAbstractItemView* view) : QStyledItemDelegate(view), view_(view) {}

// Builds the option the way painting would, with the view's palette and state first and then the
// index's data and the colours initStyleOption picks, so a cell's colours can be read without
// painting.
QStyleOptionViewItem ChannelCellDelegate::PaintOption(const QModelIndex& index) const
{
    QStyleOptionViewItem option;
    option.initFrom(view_);
    initStyleOption(&option, index);
    return option;
}

void ChannelCellDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // An invalid index keeps the base option unchanged.
    if (!index.isValid()) return;
    const QPalette& palette = view_->palette();
    // The text brush goes into every colour group, so the cell looks the same whether the grid is
    // active, inactive or disabled.
    const auto paint = [option](const QBrush& background, const QBrush& text) {
        option->backgroundBrush = background;
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            option->palette.setBrush(group, QPalette::Text, text);
        // The colours above are the whole story: the style's own selection
        // colours would differ between a focused and an unfocused grid.
        option->state &= ~QStyle::State_Selected;
    };
    const QItemSelectionModel* selection = view_->selectionModel();
    // The current cell and every cell of a selected row take the Active highlight colours even
    // without focus; otherwise only column 0, the number column, is recoloured, and other cells
    // keep the style's defaults.
    if (index == view_->currentIndex() ||
        (selection && selection->isRowSelected(index.row(), index.parent())))
        paint(palette.brush(QPalette::Active, QPalette::Highlight),
              palette.brush(QPalette::Active, QPalette::HighlightedText));
    else if (index.column() == 0)
        paint(palette.brush(QPalette::Button), palette.brush(QPalette::ButtonText));
}

KeptEditorDelegate::KeptEditorDelegate(QAbstractItemView* view, QWidget* editor)
    : ChannelCellDelegate(view), kept_(editor)
{
    // Hidden until the view opens it over a cell.
    kept_->hide();
}

QWidget* KeptEditorDelegate::createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const
{
    // Every call returns the same widget and ignores the parent and index the view passes; the
    // widget was already built on the viewport.
    return kept_;
}

void KeptEditorDelegate::destroyEditor(QWidget*, const QModelIndex&) const
{
    // Kept for the next edit; the view has hidden it.
}

// ---- Text1 ----------------------------------------------------------------

FreqEditorDelegate::FreqEditorDelegate(QAbstractItemView* view)
    : KeptEditorDelegate(view, new QLineEdit(view->viewport()))
{
    // The cast holds because the base constructor was given a QLineEdit just above.
    editor_ = static_cast<QLineEdit*>(Kept());
    editor_->setObjectName(QStringLiteral("Text1"));
    // A frame in the highlight colour, so the open editor stands out on any row.
    editor_->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid palette(highlight); padding: 0px; }"));
    editor_->setAlignment(Qt::AlignCenter);
    // Nothing but what the key filter admits may arrive by any other way either
    // (input methods, dropped text).
    editor_->setAttribute(Qt::WA_InputMethodEnabled, false);
    editor_->setAcceptDrops(false);
    // Text that reaches the line edit without a key press, such as a paste, must still consist of
    // digits and points; the key filter only sees key presses.
    editor_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), editor_));
}

void FreqEditorDelegate::setEditorData(QWidget*, const QModelIndex& index) const
{
    editor_->setText(index.data(Qt::EditRole).toString());
    // With the whole value selected, the first typed key replaces it; an empty cell has nothing to
    // select.
    if (!editor_->text().isEmpty()) editor_->selectAll();
}

void FreqEditorDelegate::setModelData(QWidget*, QAbstractItemModel* model, const QModelIndex& index) const
{
    // The model receives the raw text as typed, with no conversion here.
    model->setData(index, editor_->text(), Qt::EditRole);
}

void FreqEditorDelegate::updateEditorGeometry(QWidget*, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // Covers the cell exactly, unlike the list editor, which keeps its own height.
    editor_->setGeometry(option.rect);
}

bool FreqEditorDelegate::AdmitsText(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Characters below 32 and DEL (127) pass, so keys that carry control text (Backspace,
        // Enter, Tab, Escape) still reach the editor; a key with empty text, such as an arrow,
        // passes because the loop never runs.
        const bool admitted = (u >= u'0' && u <= u'9') || u == u'.' || u < 32 || u == 127;
        if (!admitted) return false;
    }
    return true;
}

bool FreqEditorDelegate::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses on its own editor are judged; everything else passes through.
    if (watched != editor_ || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    // Chorded keys pass unfiltered, so the window sees shortcuts such as Ctrl+C.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    // Returning true swallows the key: typing 'a' gives the text "a", AdmitsText returns false,
    // and the editor never sees it.
    return !AdmitsText(key->text());
}

// ---- Combo8_k -------------------------------------------------------------

ListEditorDelegate::ListEditorDelegate(QAbstractItemView* view, int k)
    : KeptEditorDelegate(view, new QComboBox(view->viewport()))
{
    // The cast holds because the base constructor was given a QComboBox just above.
    editor_ = static_cast<QComboBox*>(Kept());
    // For example, k = 3 yields the name Combo8_3.
    editor_->setObjectName(QStringLiteral("Combo8_%1").arg(k));
}

void ListEditorDelegate::setEditorData(QWidget*, const QModelIndex& index) const
{
    // A value missing from the list makes findText return -1, which leaves the combo with no
    // current item.
    editor_->setCurrentIndex(editor_->findText(index.data(Qt::EditRole).toString()));
}

void ListEditorDelegate::setModelData(QWidget*, QAbstractItemModel* model, const QModelIndex& index) const
{
    // The model receives the list position, not the text.
    model->setData(index, editor_->currentIndex(), Qt::EditRole);
}

void ListEditorDelegate::updateEditorGeometry(QWidget*, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // As high as a row (the window makes the rows so), at the cell's place.
    editor_->setGeometry(option.rect.left(), option.rect.top(), option.rect.width(), editor_->height());
}

bool ListEditorDelegate::OwnKey(const QKeyEvent& event)
{
    // The keypad flag is masked so keypad arrows count as plain ones; any other extra modifier,
    // such as Shift with F4, disqualifies the key.
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    const int key = event.key();
    return (mods == Qt::AltModifier && (key == Qt::Key_Up || key == Qt::Key_Down)) ||
           (key == Qt::Key_F4 && mods == Qt::NoModifier);
}

bool ListEditorDelegate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != editor_) return false;
    switch (event->type()) {
    // Accepting ShortcutOverride keeps these keys from triggering an application shortcut, so the
    // KeyPress that follows reaches this filter.
    case QEvent::ShortcutOverride:
        if (!OwnKey(*static_cast<QKeyEvent*>(event))) return false;
        event->accept();
        return true;
    case QEvent::KeyPress:
        if (!OwnKey(*static_cast<QKeyEvent*>(event))) return false;
        // The list opens here, and the combo's own handling of the key is skipped.
        editor_->showPopup();
        return true;
    case QEvent::Wheel:
        // The wheel event is sent to the grid's vertical scroll bar instead, so rolling over a
        // closed list scrolls rows rather than changing the value.
        QCoreApplication::sendEvent(View()->verticalScrollBar(), event);
        return true;
    default: return false;
    }
}

}  // namespace mv::gui
