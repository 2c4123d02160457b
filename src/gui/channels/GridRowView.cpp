// The channel window's side of the row commands (ChannelRowController): the
// open editor's value for copy, a plain value pasted into it as if typed, and
// the grid shown again after an operation on rows.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>

#include <algorithm>

#include "core/channels/ChannelView.h"
#include "gui/app/QtText.h"
#include "gui/channels/ChannelDelegates.h"
#include "gui/channels/frmCommChInfo.h"
#include "core/text/ChannelTexts.h"

namespace mv::gui {

QString frmCommChInfo::EditorText() const
{
    QString text;
    if (!text1_->isHidden()) {
        // No rows selected: the value of the cell being edited.
        text = text1_->hasSelectedText() ? text1_->selectedText() : text1_->text();
    } else if (QComboBox* list = editCol_ >= field::Busy ? ListEditor(editCol_ - 2) : nullptr;
               list && !list->isHidden()) {
        text = list->currentText();
    } else if (CurrentRow() >= 1) {
        text = CellText(CurrentRow(), CurrentCol());
    }
    return text;
}

bool frmCommChInfo::PasteIntoEditor(const QString& text)
{
    const QComboBox* open = editCol_ >= field::Busy ? ListEditor(editCol_ - 2) : nullptr;
    if (text1_->isHidden() && (!open || open->isHidden())) EnterGridEdit();
    const QString value = text.trimmed();
    if (!text1_->isHidden()) {
        // The characters a key could type, and nothing else, as typing would.
        QString typed;
        for (const QChar c : value)
            if (c.isPrint() && FreqEditorDelegate::AdmitsText(QString(c))) typed += c;
        if (!typed.isEmpty()) text1_->insert(typed);
        return true;
    }
    QComboBox* list = editCol_ >= field::Busy ? ListEditor(editCol_ - 2) : nullptr;
    if (!list || list->isHidden()) return false;
    for (int lang = 1; lang <= 2; ++lang) {
        const auto items = ChannelListItems(editCol_, lang);
        for (std::size_t i = 0; i < items.size(); ++i)
            if (Q(items[i]).compare(value, Qt::CaseInsensitive) == 0) {
                list->setCurrentIndex(static_cast<int>(i));
                return true;
            }
    }
    return false;
}

void frmCommChInfo::ShowRows(const std::vector<int>& rows)
{
    // A command given on the grid leaves the keys there, so the next row key
    // (Alt+Up again, Delete) acts on the rows and not in the reopened editor.
    const bool keysOnGrid = QApplication::focusWidget() == grid_;
    Guarded(texts::chinfo_error::SetGridData, [&] {
        InitComboList();
        SetGridData();
        SelectRows(rows);
        SetEditNoVisable();
        int row = rows.empty() ? CurrentRow() : rows.front();
        int col = std::max(CurrentCol(), 1);
        if (row < 1) return;
        // The editor opens again on what the cell holds now; a row without a
        // channel starts with its receive frequency, as the grid's rule is.
        if (col >= field::TxFreq && col <= field::DecTone && CellText(row, field::RxFreq).isEmpty())
            col = field::RxFreq;
        if (row == CurrentRow() && col == CurrentCol()) {
            EnterGridEdit();
        } else {
            editRow_ = 0;
            SetCurrentCell(row, col);
        }
        grid_->scrollTo(IndexOf(row, col));
    });
    if (keysOnGrid) {
        timerFocus_.stop();
        grid_->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace mv::gui
