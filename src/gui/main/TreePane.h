#pragma once
// The tree pane (Picture1): the frame with the list of editor areas and the
// pane's own small toolbar, whose one button hides the pane.

#include <QWidget>

class QAction;
class QFrame;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace mv::gui {

class TreePane : public QWidget {
    Q_OBJECT
public:
    explicit TreePane(QWidget* parent = nullptr);

    // Clears and rebuilds the tree: root "N0" and one child per editor area.
    void Rebuild(int languageIndex);
    QTreeWidget* Tree() const { return tree_; }
    QAction* HideButton() const { return hideButton_; }

Q_SIGNALS:
    // A node was clicked; key is "N1", "N2", "N8" or "N9" (or "N0" for the root).
    void NodeClicked(const QString& key);

private:
    QFrame* frame_ = nullptr;
    QTreeWidget* tree_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QAction* hideButton_ = nullptr;
};

// The bar between the tree pane and the window area (CommandMove): dragging it
// reports the horizontal mouse movement relative to the bar.
class SplitterBar : public QWidget {
    Q_OBJECT
public:
    explicit SplitterBar(QWidget* parent = nullptr);
    bool IsDragging() const { return dragging_; }

Q_SIGNALS:
    void Dragged(int dx);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool dragging_ = false;
    int pressX_ = 0;
};

}  // namespace mv::gui
