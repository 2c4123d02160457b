// The channel window: the commands on many rows. Copy puts the rows on the
// system clipboard as tab-separated text; paste takes such text back (from
// this program or a spreadsheet), or, when the clipboard holds a plain value,
// puts it into the open cell editor as if typed. Every other command is one
// core operation on the document, run as one step of the edit history.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>

#include "gui/app/AppContext.h"
#include "gui/app/DocumentEdits.h"
#include "gui/app/QtText.h"
#include "core/channels/ChannelColumns.h"
#include "core/channels/ChannelOps.h"
#include "core/channels/ChannelView.h"
#include "core/exchange/ChannelClipboard.h"
#include "gui/channels/GridDialogs.h"
#include "core/channels/GroupOps.h"
#include "core/base/NumberText.h"
#include "gui/channels/frmCommChInfo.h"
#include "core/text/CountedText.h"
#include "core/text/ChannelOpsTexts.h"
#include "core/text/ChannelTexts.h"
#include "core/base/FillText.h"

namespace mv::gui {

namespace {

// Counts in captions go through FormatInteger, so they follow its number formatting.
std::string Num(long long n) { return FormatInteger(n); }

std::string GroupLetter(int g)
{
    // A group index outside the letter table gives an empty string, so a caption still forms with
    // a blank letter.
    return g >= 0 && g < static_cast<int>(texts::ChGroupLetters.size())
               ? std::string(texts::ChGroupLetters[static_cast<std::size_t>(g)])
               : std::string();
}

// Only digits and the decimal point survive a paste into the frequency editor: "145.500 MHz"
// becomes "145.500".
bool FreqCharacter(QChar c) { return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.'); }

}  // namespace

QMenu* frmCommChInfo::RowMenu()
{
    const int lang = ctx_.Lang();
    // The menu and its actions are built once; each later call only retranslates the captions, so
    // a language switch relabels the same actions.
    if (!rowMenu_) {
        rowMenu_ = new QMenu(this);
        rowMenu_->setObjectName(QStringLiteral("RowMenu"));
        for (const RowCommandSpec& spec : RowCommandSpecs()) {
            // A separator is skipped when it would be the menu's first item.
            if (spec.SeparatorBefore && !rowMenu_->isEmpty()) rowMenu_->addSeparator();
            QAction* a = rowMenu_->addAction(QString());
            // The object name links an action to its caption in RowMenuCaptions, matched in the
            // loop below.
            a->setObjectName(QString::fromLatin1(spec.Name));
            if (spec.Key.key() != Qt::Key_unknown) {
                // Shown in the menu; the window's key handling does the work.
                a->setShortcut(QKeySequence(spec.Key));
                // WidgetShortcut keeps the shortcut to the menu widget itself, so the same key
                // pressed in the grid is not also taken by this action.
                a->setShortcutContext(Qt::WidgetShortcut);
            }
            const RowCommand command = spec.Command;
            // command is captured by value, so each action runs its own command.
            connect(a, &QAction::triggered, this, [this, command] { RunRowCommand(command); });
        }
    }
    // A caption whose Name matches no action is ignored; an action without a matching caption
    // keeps an empty text.
    for (QAction* a : rowMenu_->actions())
        for (const auto& caption : texts::RowMenuCaptions)
            if (a->objectName() == Q(caption.Name)) a->setText(Q(caption.Text, lang));
    return rowMenu_;
}

void frmCommChInfo::ShowRowMenuAtCurrentCell()
{
    // With no current cell, row and column below 1, the menu opens over channel 1's first field
    // cell.
    const int row = std::max(CurrentRow(), 1);
    const int col = std::max(CurrentCol(), 1);
    // visualRect is in viewport coordinates, hence the mapping through the viewport to global
    // coordinates.
    const QRect cell = grid_->visualRect(IndexOf(row, col));
    RowMenu()->popup(grid_->viewport()->mapToGlobal(cell.center()));
}

void frmCommChInfo::ShowRowMenuAt(const QPoint& viewportPos)
{
    // rowAt gives -1 below the last row, which makes row 0 and skips the selection step.
    const int row = grid_->rowAt(viewportPos.y()) + 1;
    // A right click on the number of a row outside the selection selects it first.
    if (row >= 1 && grid_->columnAt(viewportPos.x()) == 0 && !IsRowSelected(row)) SelectRows({row});
    RowMenu()->popup(grid_->viewport()->mapToGlobal(viewportPos));
}

// Every command is enabled exactly while the channel info window is open; which command it is does
// not matter.
bool frmCommChInfo::RowCommandEnabled(RowCommand) const { return chInfoOpen_; }

std::vector<int> frmCommChInfo::TargetRows() const
{
    std::vector<int> rows = SelectedRows();
    // Selected rows win; otherwise the single current row, or an empty list when there is no
    // current row.
    if (rows.empty() && CurrentRow() >= 1) rows.push_back(CurrentRow());
    return rows;
}

int frmCommChInfo::TargetRow() const
{
    const std::vector<int> rows = SelectedRows();
    // The first selected row, otherwise the current row, which may be below 1 when there is none.
    return rows.empty() ? CurrentRow() : rows.front();
}

bool frmCommChInfo::RowCommandKey(QKeyEvent* event, bool inEditor)
{
    // Read before any command runs, because the command may change the selection.
    const bool rowsSelected = !SelectedRows().empty();
    RowCommand command;
    // The platform's standard sequences are tested first, so copy, paste and cut work with
    // whatever keys the platform uses, independent of the spec table.
    if (event->matches(QKeySequence::Paste)) {
        command = RowCommand::Paste;
    } else if (event->matches(QKeySequence::Copy)) {
        command = RowCommand::Copy;
    } else if (event->matches(QKeySequence::Cut)) {
        // Without selected rows the key cuts nothing (as before in a cell).
        if (rowsSelected) RunRowCommand(RowCommand::Cut);
        // The cut key is consumed even when nothing is cut, so neither the grid nor the editor
        // sees it.
        return true;
    } else if (event->matches(QKeySequence::SelectAll)) {
        if (inEditor) return false;
        command = RowCommand::SelectAll;
    } else {
        // The keypad modifier is dropped, so a keypad key matches the same spec as the main key.
        const QKeyCombination key(event->modifiers() & ~Qt::KeypadModifier, Qt::Key(event->key()));
        const RowCommandSpec* found = nullptr;
        for (const RowCommandSpec& spec : RowCommandSpecs())
            if (spec.Key.key() != Qt::Key_unknown && spec.Key == key) found = &spec;
        // An unknown key returns false, so the grid or editor handles it normally.
        if (!found) return false;
        command = found->Command;
        // In an editor Delete is the editor's own key; on the grid it takes the
        // selected rows only.
        if (command == RowCommand::DeleteRows && (inEditor || !rowsSelected)) return false;
        // Rows move only when no editor is open.
        if (inEditor && (command == RowCommand::MoveUp || command == RowCommand::MoveDown)) return false;
    }
    // In an editor Copy takes the editor's text (CopyRowsToClipboard without
    // rows does), not rows selected beside it.
    if (inEditor && command == RowCommand::Copy) {
        CopyEditorText();
        return true;
    }
    RunRowCommand(command);
    return true;
}

void frmCommChInfo::RunRowCommand(RowCommand command)
{
    if (!chInfoOpen_) return;
    const int lang = ctx_.Lang();
    // Group, target rows and count are fixed before any dialog opens or the document changes, so
    // each caption names the rows the command was given on.
    const int g = ctx_.Doc.Record.SelectedGroup;
    const std::vector<int> rows = TargetRows();
    const auto count = static_cast<long long>(rows.size());
    const std::string n = Num(count);
    switch (command) {
    case RowCommand::Copy: CopyRowsToClipboard(); return;
    case RowCommand::Cut:
        // Cut with no target row does nothing, not even the copy.
        if (rows.empty()) return;
        // Copied before the delete, while the rows still hold their channels; LeaveGap blanks the
        // rows without moving the rows below them.
        CopyRowsToClipboard();
        PerformRowOp(FillText(texts::CountedCutChannels.In(count, lang), {n}),
                     [&](Document& d) { return DeleteRows(d, g, rows, DeleteMode::LeaveGap, lang); });
        return;
    case RowCommand::Paste: PasteFromClipboard(PasteMode::Overwrite); return;
    case RowCommand::PasteInsert: PasteFromClipboard(PasteMode::Insert); return;
    case RowCommand::InsertRow: {
        const int at = TargetRow();
        PerformRowOp(FillText(texts::CapInsertRow[lang], {Num(at)}),
                     [&](Document& d) { return InsertEmptyRow(d, g, at, lang); });
        return;
    }
    case RowCommand::DeleteRows:
    case RowCommand::BlankRows: {
        // Delete shifts the later rows up; Blank leaves empty rows in place; both use the same
        // counted caption.
        const DeleteMode mode = command == RowCommand::DeleteRows ? DeleteMode::ShiftUp : DeleteMode::LeaveGap;
        PerformRowOp(FillText(texts::CountedDeleteRows.In(count, lang), {n}),
                     [&](Document& d) { return DeleteRows(d, g, rows, mode, lang); });
        return;
    }
    case RowCommand::MoveUp:
    case RowCommand::MoveDown: {
        // Each command moves the rows by one place.
        const int delta = command == RowCommand::MoveUp ? -1 : 1;
        PerformRowOp(FillText(texts::CountedMoveRows.In(count, lang), {n}),
                     [&](Document& d) { return MoveRows(d, g, rows, delta, lang); });
        return;
    }
    case RowCommand::MoveTo: {
        if (rows.empty()) return;
        bool ok = false;
        // The dialog starts at the first target row and allows channels 1..60 in steps of 1;
        // Cancel leaves ok false and nothing moves.
        const int to = QInputDialog::getInt(this, Q(texts::CapMoveToTitle, lang), Q(texts::CapMoveToLabel, lang),
                                            rows.front(), 1, RowCount, 1, &ok);
        if (ok) MoveRowsToChannel(to);
        return;
    }
    case RowCommand::SelectAll: {
        std::vector<int> all;
        // All 60 rows are selected, whether or not they hold a channel.
        for (int r = 1; r <= RowCount; ++r) all.push_back(r);
        SelectRows(all);
        return;
    }
    case RowCommand::SortAsc:
    case RowCommand::SortDesc: {
        const SortOrder order = command == RowCommand::SortAsc ? SortOrder::Ascending : SortOrder::Descending;
        // Sorting acts on the whole group rather than on the target rows, so the caption names
        // only the group letter.
        PerformRowOp(FillText(texts::CapSortGroup[lang], {GroupLetter(g)}),
                     [&](Document& d) { return SortGroup(d, g, order, lang); });
        return;
    }
    case RowCommand::SetColumn: {
        SetColumnDialog dialog(lang, this);
        if (dialog.exec() != QDialog::Accepted) return;
        // The dialog's choice picks one of the two operations; both act on TargetRows.
        if (dialog.IsTxOffset())
            SetTxOffsetOfRows(dialog.Offset());
        else
            SetColumnOfRows(dialog.FieldCode(), dialog.Position());
        return;
    }
    case RowCommand::Groups: {
        GroupsDialog dialog(lang, g, this);
        // GroupOperation asks for confirmation where channels would be replaced or deleted.
        if (dialog.exec() == QDialog::Accepted) GroupOperation(dialog.Operation(), dialog.OtherGroup());
        return;
    }
    }
}

void frmCommChInfo::MoveRowsToChannel(int channel)
{
    const int lang = ctx_.Lang();
    const int g = ctx_.Doc.Record.SelectedGroup;
    const std::vector<int> rows = TargetRows();
    // The count here includes target rows that hold no channel.
    PerformRowOp(FillText(texts::CountedMoveRows.In(static_cast<long long>(rows.size()), lang),
                          {Num(static_cast<long long>(rows.size()))}),
                 [&](Document& d) { return MoveRowsTo(d, g, rows, channel, lang); });
}

void frmCommChInfo::SetColumnOfRows(int fieldCode, int position)
{
    const int lang = ctx_.Lang();
    const int g = ctx_.Doc.Record.SelectedGroup;
    const std::vector<int> rows = TargetRows();
    // Field codes outside Busy..EncTone are ignored without any message.
    if (fieldCode < field::Busy || fieldCode > field::EncTone) return;
    int channels = 0;
    // Only rows holding a channel are counted: with rows 3, 4 and 5 targeted and channels only at
    // 3 and 5, the caption says 2.
    for (int r : rows) channels += FindChannelRecord(ctx_.Doc.Record, g, r) > 0 ? 1 : 0;
    const std::string title = texts::ChColumnTitles[static_cast<std::size_t>(fieldCode)].In(lang);
    PerformRowOp(FillText(texts::CountedSetColumn.In(channels, lang), {title, Num(channels)}),
                 [&](Document& d) { return SetColumn(d, g, rows, fieldCode, position, lang); });
}

void frmCommChInfo::SetTxOffsetOfRows(double offsetMHz)
{
    const int lang = ctx_.Lang();
    const int g = ctx_.Doc.Record.SelectedGroup;
    const std::vector<int> rows = TargetRows();
    int channels = 0;
    // Counted as in SetColumnOfRows; the offset itself is passed on unchecked.
    for (int r : rows) channels += FindChannelRecord(ctx_.Doc.Record, g, r) > 0 ? 1 : 0;
    PerformRowOp(FillText(texts::CountedSetColumn.In(channels, lang), {texts::CapTxOffset.In(lang), Num(channels)}),
                 [&](Document& d) { return SetTxOffset(d, g, rows, offsetMHz, lang); });
}

void frmCommChInfo::GroupOperation(int operation, int other)
{
    const int lang = ctx_.Lang();
    const int g = ctx_.Doc.Record.SelectedGroup;
    const DataFileRecord& rec = ctx_.Doc.Record;
    // Channels that would be replaced or deleted are asked for first.
    const int at = operation == 3 ? g : other;
    const int held = ChannelRecordsInUse(rec, at);
    if ((operation == 0 || operation == 1 || operation == 3) && held > 0) {
        const std::string question =
            operation == 3 ? FillText(texts::CountedClearGroup.In(held, lang), {Num(held), GroupLetter(g)})
                           : FillText(texts::CountedReplaceGroup.In(held, lang), {GroupLetter(other), Num(held), GroupLetter(g)});
        // Any answer but Ok cancels before the document is touched.
        if (ctx_.Prompt->Ask(question, PromptButtons::OkCancel, PromptIcon::Question) != PromptAnswer::Ok) return;
    }
    switch (operation) {
    case 0:
    case 1: {
        const GroupTransfer kind = operation == 0 ? GroupTransfer::Copy : GroupTransfer::Move;
        const TextTable& caption = operation == 0 ? texts::CapCopyGroup : texts::CapMoveGroup;
        PerformRowOp(FillText(caption[lang], {GroupLetter(g), GroupLetter(other)}),
                     [&](Document& d) { return TransferGroup(d, g, other, kind, lang); });
        return;
    }
    case 2:
        PerformRowOp(FillText(texts::CapSwapGroups[lang], {GroupLetter(g), GroupLetter(other)}),
                     [&](Document& d) { return TransferGroup(d, g, other, GroupTransfer::Swap, lang); });
        return;
    case 3:
        PerformRowOp(FillText(texts::CapClearGroup[lang], {GroupLetter(g)}),
                     [&](Document& d) { return ClearGroup(d, g, lang); });
        return;
    // Codes other than 0..3 do nothing; the question above is asked only for 0, 1 and 3.
    default: return;
    }
}

void frmCommChInfo::CopyRowsToClipboard()
{
    const std::vector<int> selected = SelectedRows();
    // Without selected rows the copy falls back to a single value; the current row alone is never
    // copied as a row.
    if (selected.empty()) {
        CopyEditorText();
        return;
    }
    QGuiApplication::clipboard()->setText(
        Q(ChannelRowsText(ctx_.Doc, ctx_.Doc.Record.SelectedGroup, selected, ctx_.Lang())));
}

void frmCommChInfo::CopyEditorText()
{
    QString text;
    // The line editor comes first (its selection, else all its text), then an open list editor's
    // shown item, then the current cell's cached text.
    if (!text1_->isHidden()) {
        // No rows selected: the value of the cell being edited.
        text = text1_->hasSelectedText() ? text1_->selectedText() : text1_->text();
    } else if (QComboBox* list = editCol_ >= field::Busy ? ListEditor(editCol_ - 2) : nullptr;
               list && !list->isHidden()) {
        text = list->currentText();
    } else if (CurrentRow() >= 1) {
        text = CellText(CurrentRow(), CurrentCol());
    }
    // An empty value leaves the clipboard as it was.
    if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

void frmCommChInfo::PasteFromClipboard(PasteMode mode)
{
    const QString text = QGuiApplication::clipboard()->text();
    const std::string utf8 = U(text);
    const int lang = ctx_.Lang();
    // Text that is not channel rows is a single value; PasteInsert then does nothing, because
    // inserting needs whole rows.
    if (!LooksLikeChannelRows(utf8)) {
        // A plain value goes into the cell, checked as typed text.
        if (mode == PasteMode::Overwrite && !text.isEmpty()) PasteIntoEditor(text);
        return;
    }
    const int at = TargetRow();
    if (at < 1) return;
    // Committed before parsing, so a pending value is saved as a step of its own before the paste.
    CommitEdit();
    const ClipboardRows parsed = ParseChannelRowsText(ctx_.Doc, utf8, lang);
    // A parse failure is shown with the parser's message and changes nothing.
    if (!parsed.Ok) {
        ctx_.Prompt->Tell(parsed.Message, PromptIcon::Warning);
        return;
    }
    const int g = ctx_.Doc.Record.SelectedGroup;
    // The pasted rows start at the first target row; mode decides overwrite or insert.
    PerformRowOp(FillText(texts::CountedPasteChannels.In(static_cast<long long>(parsed.Rows.size()), lang),
                          {Num(static_cast<long long>(parsed.Rows.size()))}),
                 [&](Document& d) { return PasteRows(d, g, at, parsed.Rows, mode, lang); });
}

bool frmCommChInfo::PasteIntoEditor(const QString& text)
{
    const QComboBox* open = editCol_ >= field::Busy ? ListEditor(editCol_ - 2) : nullptr;
    // With no editor open, one is opened on the current cell first.
    if (text1_->isHidden() && (!open || open->isHidden())) EnterGridEdit();
    // Spaces and line ends around a spreadsheet cell are dropped before matching.
    const QString value = text.trimmed();
    if (!text1_->isHidden()) {
        // The characters a key could type, and nothing else, as typing would.
        QString typed;
        for (const QChar c : value)
            if (FreqCharacter(c)) typed += c;
        // QLineEdit::insert replaces any selection and writes at the cursor; when nothing typable
        // is left, the paste is still reported as taken.
        if (!typed.isEmpty()) text1_->insert(typed);
        return true;
    }
    QComboBox* list = editCol_ >= field::Busy ? ListEditor(editCol_ - 2) : nullptr;
    if (!list || list->isHidden()) return false;
    // The value is matched case-insensitively against the list in language 1 and then 2, so a
    // value copied under either language selects the same item index.
    for (int lang = 1; lang <= 2; ++lang) {
        const auto items = ChannelListItems(editCol_, lang);
        for (std::size_t i = 0; i < items.size(); ++i)
            if (Q(items[i]).compare(value, Qt::CaseInsensitive) == 0) {
                list->setCurrentIndex(static_cast<int>(i));
                return true;
            }
    }
    // A value matching no item leaves the list unchanged.
    return false;
}

bool frmCommChInfo::PerformRowOp(const std::string& caption, const std::function<ChannelOpResult(Document&)>& op)
{
    // What the open editor holds belongs to the document before the operation
    // (a step of its own).
    CommitEdit();
    ChannelOpResult result;
    // op runs inside ChangeDocument, so the whole operation is one named undo step with this
    // window as its source; the result is copied out through the capture.
    Guarded(texts::chinfo_error::SaveShowGridData,
            [&] { ChangeDocument(ctx_, Q(caption), [&] { result = op(ctx_.Doc); }, this); });
    if (!result.Ok) {
        // A refusal without a message fails silently, and the grid is not redrawn.
        if (!result.Message.empty()) ctx_.Prompt->Tell(result.Message, PromptIcon::Warning);
        return false;
    }
    // Only a successful operation redraws, selecting the rows the result names.
    ShowAfterRowOp(result.Rows);
    return true;
}

void frmCommChInfo::ShowAfterRowOp(const std::vector<int>& rows)
{
    // A command given on the grid leaves the keys there, so the next row key
    // (Alt+Up again, Delete) acts on the rows and not in the reopened editor.
    const bool keysOnGrid = QApplication::focusWidget() == grid_;
    Guarded(texts::chinfo_error::SetGridData, [&] {
        // Lists, grid data and selection are rebuilt in that order, and SetEditNoVisable runs
        // before the current cell is placed again.
        InitComboList();
        SetGridData();
        SelectRows(rows);
        SetEditNoVisable();
        // The cursor goes to the first row the operation names, or stays on the current row when
        // it names none.
        int row = rows.empty() ? CurrentRow() : rows.front();
        int col = std::max(CurrentCol(), 1);
        // With no row there is no editor to reopen and nothing to scroll to.
        if (row < 1) return;
        // The editor opens again on what the cell holds now; a row without a
        // channel starts with its receive frequency, as the grid's rule is.
        if (col >= field::TxFreq && col <= field::DecTone && CellText(row, field::RxFreq).isEmpty())
            col = field::RxFreq;
        // On the same cell the editor is reopened directly; otherwise editRow_ is reset to 0
        // before the current cell moves.
        if (row == CurrentRow() && col == CurrentCol()) {
            EnterGridEdit();
        } else {
            editRow_ = 0;
            SetCurrentCell(row, col);
        }
        // Keeps the cell in view after a move to a distant channel.
        grid_->scrollTo(IndexOf(row, col));
    });
    if (keysOnGrid) {
        // Stopped so the timer does not fire after this focus change.
        timerFocus_.stop();
        grid_->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace mv::gui
