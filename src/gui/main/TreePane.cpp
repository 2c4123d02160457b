/*
 * Builds the side pane: a small toolbar whose only action is a hide button, above a framed
 * one-column tree. `Rebuild` refills the tree with one root and one child per `Nodes` entry,
 * captioned in the given language. A click on any item emits `NodeClicked` with the key stored
 * under `KeyRole`. `SplitterBar` is a thin grip that emits how far it has been dragged sideways.
 */
#include "gui/main/TreePane.h"

#include <QAction>
#include <QFrame>
#include <QHeaderView>
#include <QMouseEvent>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "gui/app/QtText.h"
#include "gui/main/ToolbarIcons.h"
#include "core/text/Accelerator.h"
#include "core/text/MainTexts.h"

namespace mv::gui {

namespace {

// Each item stores its key under this role instead of relying on its caption, so a click reports
// the same key in every language.
constexpr int KeyRole = Qt::UserRole;

struct NodeSpec {
    const char* Key;
    std::string_view MenuItem;
    IconKind Icon;
};

// The order here is the order of the root's children; each caption is taken from the named menu
// item.
constexpr NodeSpec Nodes[] = {{"N1", "mnuChannelInfo", IconKind::Channels},
                              {"N2", "mnuOptFeature", IconKind::Features},
                              {"N8", "mnuEmbeddedMsg", IconKind::LocalInfo},
                              {"N9", "mnuEMG", IconKind::RadioInfo}};

}  // namespace

TreePane::TreePane(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Picture1"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);

    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName(QStringLiteral("Toolbar1"));
    toolbar_->setIconSize(QSize(12, 12));
    auto* spacer = new QWidget(toolbar_);
    // The expanding spacer pushes the hide button to the right edge of the toolbar.
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    toolbar_->addWidget(spacer);
    hideButton_ = toolbar_->addAction(DrawIcon(IconKind::ClosePane, 12), QString());
    hideButton_->setObjectName(QStringLiteral("删除"));
    hideButton_->setData(QStringLiteral("删除"));
    layout->addWidget(toolbar_);

    frame_ = new QFrame(this);
    frame_->setObjectName(QStringLiteral("Frame1"));
    frame_->setFrameShape(QFrame::StyledPanel);
    auto* frameLayout = new QVBoxLayout(frame_);
    frameLayout->setContentsMargins(1, 1, 1, 1);
    tree_ = new QTreeWidget(frame_);
    tree_->setObjectName(QStringLiteral("TreeView1"));
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    tree_->setRootIsDecorated(true);
    frameLayout->addWidget(tree_);
    layout->addWidget(frame_, 1);

    connect(tree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
        if (item) Q_EMIT NodeClicked(item->data(0, KeyRole).toString());
    });
}

void TreePane::Rebuild(int languageIndex)
{
    // Clearing first means repeated calls, for example after a language change, never duplicate
    // nodes.
    tree_->clear();
    // The root's caption is one text for every language and carries the key "N0".
    auto* root = new QTreeWidgetItem(tree_, QStringList{Q(texts::ModelTitle)});
    root->setData(0, KeyRole, QStringLiteral("N0"));
    root->setIcon(0, DrawIcon(IconKind::Radio, 16));
    for (const auto& node : Nodes) {
        // The menu's caption without its accelerator mark: a tree node has none.
        const QString caption = Q(StripAccelerator(texts::MenuCaptionOf(node.MenuItem)[languageIndex]));
        auto* child = new QTreeWidgetItem(root, QStringList{caption});
        child->setData(0, KeyRole, QString::fromLatin1(node.Key));
        child->setIcon(0, DrawIcon(node.Icon, 16));
    }
    root->setExpanded(true);
}

SplitterBar::SplitterBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CommandMove"));
    setCursor(Qt::SizeHorCursor);
    setFixedWidth(5);
}

void SplitterBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    dragging_ = true;
    // The grab point is kept in the bar's own coordinates.
    pressX_ = event->position().toPoint().x();
}

void SplitterBar::mouseMoveEvent(QMouseEvent* event)
{
    // Relative to the point where the bar was grabbed, so the bar follows the mouse.
    if (dragging_) Q_EMIT Dragged(event->position().toPoint().x() - pressX_);
}

void SplitterBar::mouseReleaseEvent(QMouseEvent*)
{
    // Any button's release ends the drag, but only a left press starts one.
    dragging_ = false;
}

}  // namespace mv::gui
