// The channel window: entering a cell, the in-place editors and storing what
// they hold.
//
// Exactly one editor is open at a time, over the cell (EditRow, EditCol). The
// value goes to SaveChannelEdit when the cell is left, when the editor loses
// the focus to another control of the window, when the group changes and when
// the window closes; SaveChannelEdit then shows the row again from the record,
// so a cell always ends with what was stored. A typed frequency outside the
// band (or no number) is refused before anything is stored: the user is told,
// and the editor stays open over its cell with the text selected.

#include <QComboBox>
#include <QSignalBlocker>
#include <QLineEdit>
#include <QTableView>

#include "gui/app/AppContext.h"
#include "gui/app/DocumentEdits.h"
#include "gui/app/QtText.h"
#include "core/channels/ChannelOps.h"
#include "core/channels/FreqText.h"
#include "gui/channels/BandPanel.h"
#include "gui/channels/ChannelDelegates.h"
#include "gui/channels/ChannelTableModel.h"
#include "gui/channels/frmCommChInfo.h"
#include "gui/dialogs/FrmComSet.h"
#include "core/text/ChannelTexts.h"
#include "core/text/HistoryTexts.h"

namespace mv::gui {

void frmCommChInfo::SetCurrentCell(int row, int col)
{
    grid_->setCurrentIndex(row < 1 || col < 1 ? QModelIndex() : IndexOf(row, col));
}

void frmCommChInfo::SetCurrentCellQuietly(int row, int col)
{
    const bool was = quietCurrent_;
    quietCurrent_ = true;
    SetCurrentCell(row, col);
    quietCurrent_ = was;
}

void frmCommChInfo::EnterCell()
{
    Guarded(texts::chinfo_error::EnterCell, [this] {
        const int row = CurrentRow();
        const int col = CurrentCol();
        if (row == 0 || col == 0) return;
        if (skipNextEnter_) {
            skipNextEnter_ = false;
            return;
        }
        titleChannel_ = row;
        ShowTitle();
        if (col == field::RxFreq && rxRedirect_) {
            // The window's own move to the receive frequency: nothing to store.
            rxRedirect_ = false;
        } else {
            if (editRow_ > 0 && editCol_ > 0 && !SaveShowGridData()) return;
            if (col >= field::TxFreq && col <= field::DecTone && !FlexConcludeRx()) return;
        }
        EnterGridEdit();
    });
}

bool frmCommChInfo::FlexConcludeRx()
{
    bool ok = false;
    Guarded(texts::chinfo_error::FlexConcludeRx, [&] {
        const int row = CurrentRow();
        if (!CellText(row, field::RxFreq).isEmpty()) {
            ok = true;
            return;
        }
        // A channel starts with its receive frequency: go there instead.
        editCol_ = field::RxFreq;
        editRow_ = row;
        rxRedirect_ = true;
        SetCurrentCell(row, field::RxFreq);
    });
    return ok;
}

void frmCommChInfo::EnterGridEdit()
{
    Guarded(texts::chinfo_error::EnterGridEdit, [this] {
        editTopRow_ = grid_->rowAt(0) + 1;
        editCol_ = CurrentCol();
        editRow_ = CurrentRow();
        if (editRow_ < 1) return;
        if (editCol_ == field::RxFreq || editCol_ == field::TxFreq) {
            OpenEditorAt(text1_, editRow_, editCol_);
            SetGridFocus(editCol_);
        } else if (editCol_ >= field::Busy && editCol_ <= field::EncTone) {
            OpenEditorAt(ListEditor(editCol_ - 2), editRow_, editCol_);
            SetGridFocus(editCol_);
        }
    });
}

void frmCommChInfo::SetGridFocus(int column)
{
    focusCol_ = column;
    // Focused at once, so keys typed right after a move land in the new
    // editor; the timer gives the focus back should the event that moved the
    // cell take it away again.
    TimerFocus_Timer();
    timerFocus_.start();
}

void frmCommChInfo::TimerFocus_Timer()
{
    Guarded(texts::chinfo_error::FocusTimer, [this] {
        const bool wasHiding = hidingEditor_;
        hidingEditor_ = true;
        QComboBox* own = focusCol_ >= field::Busy ? ListEditor(focusCol_ - 2) : nullptr;
        if (focusCol_ == field::RxFreq || focusCol_ == field::TxFreq) {
            if (!text1_->isHidden() && text1_->isEnabled()) text1_->setFocus();
        } else if (own) {
            if (!own->isHidden() && own->isEnabled()) own->setFocus();
            HideEditor(text1_);
        }
        for (QComboBox* list : listEditors_)
            if (list != own) HideEditor(list);
        hidingEditor_ = wasHiding;
    });
}

bool frmCommChInfo::SaveShowGridData()
{
    const int row = editRow_;
    bool refused = false;
    const bool stored = Guarded(texts::chinfo_error::SaveShowGridData, [&] {
        if (editRow_ <= 0 || editCol_ <= 0) return;
        if (editCol_ == field::RxFreq || editCol_ == field::TxFreq) {
            if (text1_->isHidden()) return;
            if (!TypedFreqAccepted(text1_->text())) {
                refused = true;
                return;
            }
            StoreEditor(text1_, editRow_, editCol_);
        } else {
            QComboBox* list = ListEditor(editCol_ - 2);
            if (!list || list->isHidden()) return;
            StoreEditor(list, editRow_, editCol_);
        }
    });
    if (refused) {
        KeepRefusedEdit();
        return false;
    }
    // After a failure the row shows what the record holds, not what was typed.
    if (!stored && row >= 1 && row <= RowCount) reShowGrid(row);
    return true;
}

bool frmCommChInfo::TypedFreqAccepted(const QString& typed)
{
    if (typed.isEmpty()) return true;
    // The check that storing makes, without the band limit in place of the
    // value: an empty answer means refused (and told).
    return !FreqFormatInput(Channels(), U(typed), false).empty();
}

void frmCommChInfo::KeepRefusedEdit()
{
    if (editRow_ < 1 || editCol_ < 1) return;
    // Back to the cell being corrected, without entering it anew.
    SetCurrentCellQuietly(editRow_, editCol_);
    grid_->viewport()->update();
    refusedText_ = text1_->text();
    titleChannel_ = editRow_;
    ShowTitle();
    if (!grid_->isPersistentEditorOpen(IndexOf(editRow_, editCol_))) {
        // Opened again over its cell, with what was typed.
        const QString typed = text1_->text();
        OpenEditorAt(text1_, editRow_, editCol_);
        text1_->setText(typed);
    }
    text1_->selectAll();
    SetGridFocus(editCol_);
}

void frmCommChInfo::CancelEdit()
{
    // The cell keeps the stored value; the keys go to the grid.
    SetEditNoVisable();
    grid_->setFocus(Qt::OtherFocusReason);
    if (editRow_ >= 1 && editRow_ <= RowCount) reShowGrid(editRow_);
}

QWidget* frmCommChInfo::OpenEditor() const
{
    if (!text1_->isHidden()) return text1_;
    for (QComboBox* list : listEditors_)
        if (!list->isHidden()) return list;
    return nullptr;
}

void frmCommChInfo::CompletePendingEdit()
{
    if (!text1_->isHidden()) {
        Text1_Validate();
        return;
    }
    if (editCol_ >= field::Busy && editCol_ <= field::EncTone) Combo8_Validate();
}

void frmCommChInfo::Text1_Validate()
{
    Guarded(texts::chinfo_error::SaveShowGridData, [this] {
        if (text1_->isHidden()) return;
        const QString typed = text1_->text();
        // The window going away drops a refused text (told once already);
        // otherwise it stays for correction.
        if (closing_ && typed == refusedText_) return;
        if (!TypedFreqAccepted(typed)) {
            if (!closing_) KeepRefusedEdit();
            return;
        }
        StoreEditor(text1_, editRow_, editCol_);
    });
}

void frmCommChInfo::Combo8_Validate()
{
    Guarded(texts::chinfo_error::ListEditorValidate, [this] {
        QComboBox* list = editCol_ >= field::Busy ? ListEditor(editCol_ - 2) : nullptr;
        if (list && !list->isHidden() && list->isEnabled()) SaveShowGridData();
    });
}

void frmCommChInfo::CommitEdit()
{
    // Stores what the open editor holds and leaves it open, showing the
    // stored value, so the user can go on where they were.
    Guarded(texts::chinfo_error::SaveShowGridData, [this] {
        if (editRow_ <= 0 || editCol_ <= 0) return;
        if (!text1_->isHidden()) {
            // A refused text stays in the editor, nothing stored.
            if (!TypedFreqAccepted(text1_->text())) return;
            freqDelegate_->setModelData(text1_, model_, IndexOf(editRow_, editCol_));
            if (chInfoOpen_) reShowGrid(editRow_);
            text1_->setText(CellText(editRow_, editCol_));
        } else if (editCol_ >= field::Busy) {
            SaveShowGridData();
        }
    });
}

void frmCommChInfo::StoreEditor(QWidget* editor, int row, int col)
{
    // The model stores it as one step with this window as its source and shows
    // the row again from the record (the record's value replaces what was typed).
    // The frequency editor closes first, so the cell entry that follows does
    // not store it again; a list stays open until another cell's editor opens.
    if (editor == text1_) {
        HideEditor(editor);
        freqDelegate_->setModelData(editor, model_, IndexOf(row, col));
    } else if (col >= field::Busy && col <= field::EncTone) {
        listDelegates_[static_cast<std::size_t>(col - 3)]->setModelData(editor, model_, IndexOf(row, col));
    }
    // The emergency lists show the stored choice again (refilled when a
    // channel came or went), the band picture the new frequencies.
    if (chInfoOpen_) reShowGrid(row);
}

void frmCommChInfo::ShowDocument()
{
    Guarded(texts::chinfo_error::SetGridData, [this] {
        // An open editor still showing the stored value follows the record; one
        // holding the user's unstored choice keeps it (another window changed
        // the document, not this cell).
        QComboBox* list = editCol_ >= field::Busy ? ListEditor(editCol_ - 2) : nullptr;
        const QString shownBefore = editRow_ > 0 && editCol_ > 0 ? CellText(editRow_, editCol_) : QString();
        const bool textUntouched = !text1_->isHidden() && text1_->text() == shownBefore;
        const bool listUntouched = list && !list->isHidden() && list->currentText() == shownBefore;
        {
            const QSignalBlocker quiet(combo2_);
            QStringList bands;
            for (int i = 0; i < combo2_->count(); ++i) bands << combo2_->itemText(i);
            combo2_->setCurrentIndex(combo2_->findText(ComboTextMatch(bands, Q(ctx_.Doc.BandText))));
        }
        const int group = ctx_.Doc.Record.SelectedGroup;
        if (group >= 0 && group < GroupCount) {
            const QSignalBlocker quiet(combo6_);
            combo6_->setCurrentIndex(group);
        }
        // The channels may be others now (an undone paste or deletion): the
        // emergency lists offer what the group holds.
        InitComboList();
        SetGridData();
        ShowTitle();
        const QString stored = editRow_ > 0 && editCol_ > 0 ? CellText(editRow_, editCol_) : QString();
        if (textUntouched) {
            text1_->setText(stored);
            if (!stored.isEmpty()) text1_->selectAll();
        } else if (listUntouched) {
            list->setCurrentIndex(list->findText(stored));
        }
    });
    ApplyOptionColumns();
}

void frmCommChInfo::SetEditNoVisable()
{
    HideEditor(text1_);
    for (QComboBox* list : listEditors_) HideEditor(list);
}

void frmCommChInfo::HideEditor(QWidget* editor)
{
    QPersistentModelIndex* at = OpenPlaceOf(editor);
    if (!at || (editor->isHidden() && !at->isValid())) return;
    const bool wasHiding = hidingEditor_;
    hidingEditor_ = true;
    // The focus stays in the grid rather than wandering to the next control.
    if (editor->hasFocus()) grid_->setFocus(Qt::OtherFocusReason);
    // Closed where the view holds it open, which hides it.
    const QModelIndex index = *at;
    *at = QPersistentModelIndex();
    if (index.isValid() && grid_->isPersistentEditorOpen(index)) grid_->closePersistentEditor(index);
    editor->hide();
    hidingEditor_ = wasHiding;
}

void frmCommChInfo::OpenEditorAt(QWidget* editor, int row, int col)
{
    const QModelIndex index = IndexOf(row, col);
    QPersistentModelIndex* at = OpenPlaceOf(editor);
    if (!at) return;
    if (*at == index && grid_->isPersistentEditorOpen(index)) {
        grid_->itemDelegateForIndex(index)->setEditorData(editor, index);
        editor->show();
        return;
    }
    HideEditor(editor);
    *at = index;
    grid_->openPersistentEditor(index);
}

QPersistentModelIndex* frmCommChInfo::OpenPlaceOf(QWidget* editor)
{
    if (editor == text1_) return &openAt_[0];
    for (std::size_t k = 0; k < listEditors_.size(); ++k)
        if (listEditors_[k] == editor) return &openAt_[k + 1];
    return nullptr;
}

void frmCommChInfo::GridNextLine()
{
    Guarded(texts::chinfo_error::GridNextLine, [this] {
        const int row = CurrentRow();
        SetCurrentCell(row >= RowCount ? 1 : row + 1, std::max(CurrentCol(), 1));
    });
}

void frmCommChInfo::GridNextCol()
{
    Guarded(texts::chinfo_error::GridNextCol, [this] {
        const int row = CurrentRow();
        if (row < 1) return;
        // Hidden option columns are passed over: nothing can be edited there.
        int col = CurrentCol() + 1;
        while (col < ColumnCount && !ColumnShown(col)) ++col;
        if (col < ColumnCount) {
            SetCurrentCell(row, col);
            return;
        }
        skipNextEnter_ = true;
        SetCurrentCell(row, field::RxFreq);
        GridNextLine();
    });
}

}  // namespace mv::gui
