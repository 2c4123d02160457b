#pragma once
// What a write would change in the radio, before it is written: one row per
// changed field, the radio's value beside the document's. Write or Cancel.

#include <QDialog>

#include <vector>

#include "core/exchange/DocumentDiff.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace mv::gui {

class FrmCompare : public QDialog {
    Q_OBJECT
public:
    FrmCompare(const std::vector<DocumentChange>& changes, int languageIndex, QWidget* parent = nullptr);

    QTableWidget* Table() const { return table_; }
    QPushButton* WriteButton() const { return write_; }
    QPushButton* CancelButton() const { return cancel_; }

private:
    QLabel* heading_ = nullptr;
    QTableWidget* table_ = nullptr;
    QPushButton* write_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace mv::gui
