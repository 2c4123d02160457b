#pragma once
// Program > Restore Backup...: the backups, newest first (date, model, band,
// channels in use); the chosen one is written after a question that names it.

#include <QDialog>

#include <vector>

#include "platform/BackupFolder.h"

class QPushButton;
class QTableWidget;

namespace mv::gui {

class FrmRestoreBackup : public QDialog {
    Q_OBJECT
public:
    // selected: the backup whose row is selected at first (the newest when empty or not listed).
    FrmRestoreBackup(std::vector<platform::BackupEntry> backups, int languageIndex, QWidget* parent = nullptr,
                     const QString& selected = QString());

    // The chosen backup's file; empty when none is chosen.
    QString ChosenPath() const;
    // The chosen backup; null when none is chosen.
    const platform::BackupEntry* Chosen() const;
    QTableWidget* Table() const { return table_; }
    QPushButton* RestoreButton() const { return restore_; }

private:
    std::vector<platform::BackupEntry> backups_;
    QTableWidget* table_ = nullptr;
    QPushButton* restore_ = nullptr;
};

}  // namespace mv::gui
