/*
 * Keeps a find window that asks the ChannelFinder for matches each time the text changes. It lists
 * them in the finder's order, so a row number is also the index that finder_.Show takes. An event
 * filter on the box and the list turns Enter into ShowChosen, and lets Up and Down in the box move
 * the list's current row. Closing only hides the window, so Open can show it again with captions
 * redone for the current language.
 */
#include "gui/dialogs/FrmFind.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/base/FillText.h"
#include "core/base/NumberText.h"
#include "core/text/ChannelTexts.h"
#include "core/text/FindTexts.h"
#include "gui/app/AppContext.h"
#include "gui/app/QtText.h"
#include "gui/main/ChannelFinder.h"

namespace mv::gui {

namespace {

constexpr int ListWidth = 560;
constexpr int ListHeight = 300;
// Room between one column's text and the next.
constexpr int ColumnGap = 14;

bool IsEnterKey(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

}  // namespace

FrmFind::FrmFind(AppContext& ctx, ChannelFinder& finder, QWidget* parent)
    : QDialog(parent), ctx_(ctx), finder_(finder)
{
    setObjectName(QStringLiteral("FrmFind"));
    label_ = new QLabel(this);
    text_ = new QLineEdit(this);
    text_->setObjectName(QStringLiteral("FindText"));
    label_->setBuddy(text_);
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("FindList"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setAllColumnsShowFocus(true);
    list_->setColumnCount(static_cast<int>(texts::CapFindColumns.size()));
    list_->setMinimumSize(ListWidth, ListHeight);
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("FindCount"));
    show_ = new QPushButton(this);
    show_->setObjectName(QStringLiteral("CommandShow"));
    close_ = new QPushButton(this);
    close_->setObjectName(QStringLiteral("CommandClose"));
    // Enter belongs to the box and the list, not to a default button.
    show_->setAutoDefault(false);
    close_->setAutoDefault(false);

    auto* top = new QHBoxLayout;
    top->addWidget(label_);
    top->addWidget(text_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(count_, 1);
    buttons->addWidget(show_);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);

    connect(text_, &QLineEdit::textChanged, this, &FrmFind::Search);
    connect(list_, &QTreeWidget::itemDoubleClicked, this, &FrmFind::ShowChosen);
    connect(show_, &QPushButton::clicked, this, &FrmFind::ShowChosen);
    connect(close_, &QPushButton::clicked, this, &FrmFind::hide);
    text_->installEventFilter(this);
    list_->installEventFilter(this);

    ShowCaptions();
    // Setting the text emits textChanged and so runs Search through the connection above; the
    // explicit Search also covers an empty text, which changes nothing and emits no signal.
    text_->setText(Q(finder_.Text()));
    Search();
}

void FrmFind::ShowCaptions()
{
    const int lang = ctx_.Lang();
    setWindowTitle(Q(texts::CapFindTitle, lang));
    label_->setText(Q(texts::CapFindLabel, lang));
    QStringList titles;
    for (const TextTable& title : texts::CapFindColumns) titles << Q(title, lang);
    list_->setHeaderLabels(titles);
    show_->setText(Q(texts::CapFindShow, lang));
    close_->setText(Q(texts::CapFindClose, lang));
}

void FrmFind::Open()
{
    // The language may have changed since the window was last up.
    ShowCaptions();
    Search();
    show();
    raise();
    activateWindow();
    text_->setFocus();
    text_->selectAll();
}

void FrmFind::Search()
{
    const int lang = ctx_.Lang();
    const auto& found = finder_.Search(U(text_->text()));
    list_->clear();
    QList<QTreeWidgetItem*> items;
    for (const ChannelMatch& m : found)
        items << new QTreeWidgetItem(QStringList{Q(texts::ChGroupLetters[static_cast<std::size_t>(m.Group)]),
                                                 QString::number(m.Channel), Q(m.RxFreq), Q(m.TxFreq), Q(m.Decode),
                                                 Q(m.Encode)});
    list_->addTopLevelItems(items);
    // Makes the first match current, so Enter right after typing shows it without picking a row.
    if (!items.isEmpty()) list_->setCurrentItem(items.front());
    // The last column takes the rest of the width.
    for (int c = 0; c + 1 < list_->columnCount(); ++c) {
        list_->resizeColumnToContents(c);
        list_->setColumnWidth(c, list_->columnWidth(c) + ColumnGap);
    }
    // A blank or all-space text finds nothing and shows no message; any other text without a match
    // says so.
    if (found.empty())
        count_->setText(text_->text().trimmed().isEmpty() ? QString() : Q(texts::CapFindNone, lang));
    else
        count_->setText(Q(FillText(texts::CapFindCount.In(lang), {FormatInteger(static_cast<long long>(found.size()))})));
    // With no matches there is nothing to show, so the button is turned off.
    show_->setEnabled(!found.empty());
}

void FrmFind::ShowChosen()
{
    const int row = list_->indexOfTopLevelItem(list_->currentItem());
    // With nothing current, as in an empty list, the window is left as it is.
    if (row < 0) return;
    hide();
    finder_.Show(static_cast<std::size_t>(row));
}

bool FrmFind::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (IsEnterKey(key)) {
            ShowChosen();
            // Consuming the key keeps it from reaching the box or the list and from pressing any
            // button.
            return true;
        }
        if (watched == text_ && (key.key() == Qt::Key_Up || key.key() == Qt::Key_Down)) {
            // With no current row the index is -1, so Down goes to the first row; past either end
            // topLevelItem returns null and the current row stays.
            const int row = list_->indexOfTopLevelItem(list_->currentItem()) + (key.key() == Qt::Key_Down ? 1 : -1);
            if (QTreeWidgetItem* item = list_->topLevelItem(row)) list_->setCurrentItem(item);
            // Up and Down in the box are always consumed, even at the ends of the list.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace mv::gui
