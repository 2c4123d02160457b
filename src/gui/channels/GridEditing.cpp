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
#include <QTableWidget>

#include "gui/app/AppContext.h"
#include "gui/app/DocumentEdits.h"
#include "gui/app/QtText.h"
#include "core/channels/ChannelOps.h"
#include "core/channels/FreqText.h"
#include "core/base/NumberText.h"
#include "gui/channels/frmCommChInfo.h"
#include "gui/dialogs/FrmComSet.h"
#include "core/text/ChannelTexts.h"
#include "core/text/HistoryTexts.h"

namespace mv::gui {

namespace {

// The typed text as the cell shows it until the record is shown again.
QString FormatTyped(const QString& typed)
{
    const auto value = ParseNumericText(U(typed));
    return value ? Q(FormatFreq(*value)) : typed;
}

}  // namespace

void frmCommChInfo::SetCurrentCell(int row, int col)
{
    if (row < 1 || col < 1) {
        grid_->setCurrentCell(-1, -1);
        return;
    }
    grid_->setCurrentCell(row - 1, col);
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
        const QString text = CellText(editRow_, editCol_);
        if (editCol_ == field::RxFreq || editCol_ == field::TxFreq) {
            PlaceEditor(text1_, editRow_, editCol_);
            text1_->show();
            text1_->setText(text);
            SetGridFocus(editCol_);
            if (!text.isEmpty()) text1_->selectAll();
        } else if (editCol_ >= field::Busy && editCol_ <= field::EncTone) {
            QComboBox* list = ListEditor(editCol_ - 2);
            PlaceEditor(list, editRow_, editCol_);
            list->setCurrentIndex(list->findText(text));
            list->show();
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
        QTableWidgetItem* cell = Cell(editRow_, editCol_);
        if (editCol_ == field::RxFreq || editCol_ == field::TxFreq) {
            if (text1_->isHidden()) return;
            const QString typed = text1_->text();
            if (!TypedFreqAccepted(typed)) {
                refused = true;
                return;
            }
            HideEditor(text1_);
            if (cell) cell->setText(FormatTyped(typed));
            StoreCellEdit(editRow_, editCol_,
                          [&] { return SaveChannelEdit(Channels(), editRow_, editCol_, U(typed)); });
        } else {
            QComboBox* list = ListEditor(editCol_ - 2);
            if (!list || list->isHidden()) return;
            if (cell) cell->setText(list->currentText());
            StoreCellEdit(editRow_, editCol_,
                          [&] { return SaveChannelEdit(Channels(), editRow_, editCol_, list->currentIndex()); });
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
    {
        // Back to the cell being corrected, without entering it anew.
        const QSignalBlocker quiet(grid_);
        SetCurrentCell(editRow_, editCol_);
    }
    grid_->viewport()->update();
    refusedText_ = text1_->text();
    titleChannel_ = editRow_;
    ShowTitle();
    PlaceEditor(text1_, editRow_, editCol_);
    text1_->show();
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
        // Hidden first, so the cell entry that follows does not store it again.
        HideEditor(text1_);
        StoreCellEdit(editRow_, editCol_,
                      [&] { return SaveChannelEdit(Channels(), editRow_, editCol_, U(typed)); });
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
            StoreCellEdit(editRow_, editCol_,
                          [&] { return SaveChannelEdit(Channels(), editRow_, editCol_, U(text1_->text())); });
            text1_->setText(CellText(editRow_, editCol_));
        } else if (editCol_ >= field::Busy) {
            SaveShowGridData();
        }
    });
}

void frmCommChInfo::StoreCellEdit(int row, int col, const std::function<ChannelEditResult()>& save)
{
    ChannelEditResult result = ChannelEditResult::Dropped;
    ChangeDocument(ctx_, StepCaption(row, col), [&] { result = save(); }, this);
    // This window is the step's source: the other windows show the change on the
    // document-changed signal, this one shows its own row, also when nothing was
    // stored (the record's value replaces what was typed).
    if (!chInfoOpen_) return;
    if (result == ChannelEditResult::Added || result == ChannelEditResult::Deleted) InitComboList();
    if (row >= 1 && row <= RowCount) reShowGrid(row);
}

QString frmCommChInfo::StepCaption(int row, int col) const
{
    const int lang = ctx_.Lang();
    const QString title = col >= 0 && col < ColumnCount ? Q(texts::ChColumnTitles[static_cast<std::size_t>(col)], lang)
                                                       : QString();
    return Q(texts::StepChannel, lang) + QString::number(row) + QLatin1Char(' ') + title;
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
    if (!editor || editor->isHidden()) return;
    const bool wasHiding = hidingEditor_;
    hidingEditor_ = true;
    // The focus stays in the grid rather than wandering to the next control.
    if (editor->hasFocus()) grid_->setFocus(Qt::OtherFocusReason);
    editor->hide();
    hidingEditor_ = wasHiding;
}

void frmCommChInfo::PlaceEditor(QWidget* editor, int row, int col)
{
    const QRect cell = grid_->visualRect(grid_->model()->index(row - 1, col));
    if (editor == text1_)
        editor->setGeometry(cell);
    else
        editor->setGeometry(cell.left(), cell.top(), cell.width(), editor->height());
}

void frmCommChInfo::PlaceOpenEditor()
{
    if (editRow_ <= 0 || editCol_ <= 0) return;
    if (!text1_->isHidden())
        PlaceEditor(text1_, editRow_, editCol_);
    else if (QComboBox* list = editCol_ >= field::Busy ? ListEditor(editCol_ - 2) : nullptr; list && !list->isHidden())
        PlaceEditor(list, editRow_, editCol_);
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
