/*
 * Shows a modal table of the changes a write would make, one row per DocumentChange with its
 * place, the radio's old value and the document's new one, under a heading built from the number
 * of changes. Write accepts and Cancel rejects, so the caller learns the choice from the dialog's
 * result.
 */
#include "gui/dialogs/FrmCompare.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "gui/app/QtText.h"
#include "gui/app/WindowFitting.h"
#include "gui/dialogs/TableFit.h"
#include "core/text/SharedTexts.h"
#include "core/text/TransferTexts.h"
#include "core/transfer/WriteCheck.h"

namespace mv::gui {

FrmCompare::FrmCompare(const std::vector<DocumentChange>& changes, int lang, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmCompare"));
    FitOnShow(this);
    setWindowTitle(Q(texts::CapCompare, lang));
    setModal(true);

    heading_ = new QLabel(Q(CompareHeading(changes.size(), lang)), this);
    heading_->setObjectName(QStringLiteral("LabelHeading"));
    heading_->setWordWrap(true);

    // Rows match the changes vector one to one; an empty vector gives a table with headers and no
    // rows.
    table_ = new QTableWidget(static_cast<int>(changes.size()), 3, this);
    table_->setObjectName(QStringLiteral("TableChanges"));
    table_->setHorizontalHeaderLabels({Q(texts::CapCompareWhere, lang), Q(texts::CapCompareRadio, lang),
                                       Q(texts::CapCompareDocument, lang)});
    table_->verticalHeader()->setVisible(false);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Whole rows are selected, so a change reads as one line across its three columns.
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int row = 0; row < static_cast<int>(changes.size()); ++row) {
        const DocumentChange& c = changes[static_cast<std::size_t>(row)];
        table_->setItem(row, 0, new QTableWidgetItem(Q(ChangePlace(c))));
        table_->setItem(row, 1, new QTableWidgetItem(Q(c.Old)));
        table_->setItem(row, 2, new QTableWidgetItem(Q(c.New)));
    }
    // Columns are first sized to their text, then the last one stretches and the table is fitted
    // to its contents, so the Radio and Document values are not cut short.
    table_->resizeColumnsToContents();
    table_->horizontalHeader()->setStretchLastSection(true);
    FitTableToContents(table_);

    write_ = new QPushButton(Q(texts::CapCompareWrite, lang), this);
    write_->setObjectName(QStringLiteral("CommandWrite"));
    cancel_ = new QPushButton(Q(texts::CapCancel, lang), this);
    cancel_->setObjectName(QStringLiteral("CommandCancel"));
    // Cancel is the default: a stray Enter writes nothing.
    cancel_->setDefault(true);
    connect(write_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(write_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addWidget(table_);
    layout->addLayout(buttons);
    resize(620, 380);
}

}  // namespace mv::gui
