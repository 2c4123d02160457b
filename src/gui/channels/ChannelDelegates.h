#pragma once
// The channel grid's item delegates: how a cell is painted, and the in-place
// editors of its columns.
//
// Each editor is made once, on the grid's viewport, and lives as long as the
// grid: the window finds it by its name (Text1, Combo8_1..9) and keeps its
// state between edits. The view opens it over a cell as the cell's persistent
// editor and places it there (also while scrolling and resizing); closing it
// only hides it. The window decides when a cell is entered and left; the
// delegates fill the editor from the model, give its value back to the model
// and filter its keys.

#include <QStyledItemDelegate>

class QAbstractItemView;
class QComboBox;
class QLineEdit;

namespace mv::gui {

// Paints the current cell in the highlight colours, so the cursor can be seen
// whether or not an editor lies over it; the number column in the colours of a
// button; selected rows in the highlight colours, also while the keys are
// elsewhere. The colours follow the palette, so a theme change repaints them.
class ChannelCellDelegate : public QStyledItemDelegate {
public:
    explicit ChannelCellDelegate(QAbstractItemView* view);
    // How the cell at index is painted now (its background and text colours).
    QStyleOptionViewItem PaintOption(const QModelIndex& index) const;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    QAbstractItemView* View() const { return view_; }

private:
    QAbstractItemView* view_;
};

// A delegate whose one editor is made once and kept: the view opens it over a
// cell and hides it again; it is never destroyed before the grid.
class KeptEditorDelegate : public ChannelCellDelegate {
public:
    KeptEditorDelegate(QAbstractItemView* view, QWidget* editor);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

protected:
    QWidget* Kept() const { return kept_; }

private:
    QWidget* kept_;
};

// Text1, the editor of both frequency columns. Its key filter takes the digits,
// the point and the control keys; any other typed character is discarded
// (keys with Ctrl, Alt or Meta are the window's to judge).
class FreqEditorDelegate : public KeptEditorDelegate {
public:
    explicit FreqEditorDelegate(QAbstractItemView* view);
    QLineEdit* Editor() const { return editor_; }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    // True for the characters a frequency is typed with, and control characters.
    static bool AdmitsText(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* editor_;
};

// Combo8_k, the list editor of field column k + 2 (k = 1..9): on/off lists and
// tones. Alt+Up/Down and F4 open its list before any shortcut of the program
// sees them; the wheel scrolls the grid instead of changing the value unseen.
class ListEditorDelegate : public KeptEditorDelegate {
public:
    ListEditorDelegate(QAbstractItemView* view, int k);
    QComboBox* Editor() const { return editor_; }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    // Keys that open the list: Alt+Up, Alt+Down, F4.
    static bool OwnKey(const QKeyEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QComboBox* editor_;
};

}  // namespace mv::gui
