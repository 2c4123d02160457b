/*
 * Lists the backup entries it is given, one read-only table row per entry in the given order, and
 * reports which one the user picked. The row index is the only link between the table and
 * backups_: Chosen maps the current row back to the vector entry, so the rows must keep the
 * vector's order. Restore and a double-click accept the dialog, Cancel rejects it, and what is
 * done with the choice is left to the caller.
 */
#include "gui/dialogs/FrmRestoreBackup.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "gui/app/QtText.h"
#include "gui/app/WindowFitting.h"
#include "gui/dialogs/TableFit.h"
#include "core/document/DocumentOps.h"
#include "core/text/SharedTexts.h"
#include "core/text/TransferTexts.h"

namespace mv::gui {

FrmRestoreBackup::FrmRestoreBackup(std::vector<platform::BackupEntry> backups, int lang, QWidget* parent,
                                   const QString& selected)
    : QDialog(parent), backups_(std::move(backups))
{
    setObjectName(QStringLiteral("FrmRestoreBackup"));
    FitOnShow(this);
    setWindowTitle(Q(texts::CapRestoreBackup, lang));
    setModal(true);

    // The row count is fixed from backups_ here, and there is one row per entry.
    table_ = new QTableWidget(static_cast<int>(backups_.size()), 4, this);
    table_->setObjectName(QStringLiteral("TableBackups"));
    table_->setHorizontalHeaderLabels({Q(texts::CapBackupDate, lang), Q(texts::CapBackupModel, lang),
                                       Q(texts::CapBackupBand, lang), Q(texts::CapBackupChannels, lang)});
    table_->verticalHeader()->setVisible(false);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Whole rows, one at a time, so that currentRow names a single backup.
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int row = 0; row < static_cast<int>(backups_.size()); ++row) {
        const platform::BackupEntry& b = backups_[static_cast<std::size_t>(row)];
        table_->setItem(row, 0, new QTableWidgetItem(Q(BackupTimeText(b.Name.Time))));
        table_->setItem(row, 1, new QTableWidgetItem(Q(b.Name.Model)));
        table_->setItem(row, 2, new QTableWidgetItem(Q(BandTextFromIndex(b.Name.Band))));
        // A negative channel count is shown as "-" instead of a number.
        table_->setItem(row, 3,
                        new QTableWidgetItem(b.Channels < 0 ? QStringLiteral("-") : QString::number(b.Channels)));
    }
    table_->resizeColumnsToContents();
    table_->horizontalHeader()->setStretchLastSection(true);
    // This runs after resizeColumnsToContents so that the minimum size uses the content widths.
    FitTableToContents(table_);
    // The last row whose path matches wins; with an empty or unlisted selected, row 0 is used.
    // Example: when selected equals the path of row 2, first becomes 2.
    int first = 0;
    for (int row = 0; row < static_cast<int>(backups_.size()); ++row)
        if (!selected.isEmpty() && backups_[static_cast<std::size_t>(row)].Path == selected) first = row;
    // selectRow also makes the row current, which is what Chosen reads.
    if (!backups_.empty()) table_->selectRow(first);

    restore_ = new QPushButton(Q(texts::CapRestore, lang), this);
    restore_->setObjectName(QStringLiteral("CommandRestore"));
    // With no backups there is nothing to restore, and no row can be double-clicked either.
    restore_->setEnabled(!backups_.empty());
    auto* cancel = new QPushButton(Q(texts::CapCancel, lang), this);
    cancel->setObjectName(QStringLiteral("CommandCancel"));
    connect(restore_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(table_, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(restore_);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addLayout(buttons);
    // The minimum size set by FitTableToContents can still make the window larger than this.
    resize(560, 320);
}

QString FrmRestoreBackup::ChosenPath() const
{
    const platform::BackupEntry* chosen = Chosen();
    return chosen ? chosen->Path : QString();
}

const platform::BackupEntry* FrmRestoreBackup::Chosen() const
{
    // currentRow is -1 when there is no current row; the range check turns that case into null.
    const int row = table_->currentRow();
    if (row < 0 || row >= static_cast<int>(backups_.size())) return nullptr;
    return &backups_[static_cast<std::size_t>(row)];
}

}  // namespace mv::gui
