/*
 * Carries out the channel grid's row commands: copy, cut, paste, insert, delete, blank, move,
 * sort, setting a column and group operations. Commands come from a context menu built on first
 * use, or from Key, which maps a key press to a RowCommand; Run dispatches both. Each changing
 * command goes through Perform, which commits the open editor, applies a core operation to
 * ctx_.Doc inside ChangeDocument under a caption, warns on failure and shows the result's rows.
 * Rows are 1-based channel numbers within the selected group, and selected rows take precedence
 * over the current row.
 */
#include "gui/channels/ChannelRowController.h"

#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QTableView>

#include "core/base/FillText.h"
#include "core/base/NumberText.h"
#include "core/channels/ChannelColumns.h"
#include "core/channels/ChannelOps.h"
#include "core/channels/ChannelView.h"
#include "core/channels/GroupOps.h"
#include "core/exchange/ChannelClipboard.h"
#include "core/text/ChannelOpsTexts.h"
#include "core/text/ChannelTexts.h"
#include "core/text/CountedText.h"
#include "gui/app/AppContext.h"
#include "gui/app/DocumentEdits.h"
#include "gui/app/QtText.h"
#include "gui/channels/ChannelTableModel.h"
#include "gui/channels/GridDialogs.h"
#include "gui/channels/frmCommChInfo.h"

namespace mv::gui {

namespace {

// Formats counts and channel numbers for captions with FormatInteger.
std::string Num(long long n) { return FormatInteger(n); }

std::string GroupLetter(int g)
{
    // An index outside the letter table gives an empty string, so the caption is still filled in;
    // for example, g = -1 yields "".
    return g >= 0 && g < static_cast<int>(texts::ChGroupLetters.size())
               ? std::string(texts::ChGroupLetters[static_cast<std::size_t>(g)])
               : std::string();
}

constexpr int RowCount = frmCommChInfo::RowCount;

}  // namespace

// Parented to the grid window, so it is deleted with that window; ctx_ and grid_ are references
// and must outlive it.
ChannelRowController::ChannelRowController(AppContext& ctx, frmCommChInfo& grid)
    : QObject(&grid), ctx_(ctx), grid_(grid)
{
}

QMenu* ChannelRowController::Menu()
{
    const int lang = ctx_.Lang();
    // The menu and its actions are built once; later calls only refresh the captions, so a
    // language change shows the next time the menu opens.
    if (!menu_) {
        menu_ = new QMenu(&grid_);
        menu_->setObjectName(QStringLiteral("RowMenu"));
        for (const RowCommandSpec& spec : RowCommandSpecs()) {
            // A separator is never placed first, even if the first spec asks for one.
            if (spec.SeparatorBefore && !menu_->isEmpty()) menu_->addSeparator();
            QAction* a = menu_->addAction(QString());
            a->setObjectName(QString::fromLatin1(spec.Name));
            if (spec.Key.key() != Qt::Key_unknown) {
                // Shown in the menu; the window's key handling does the work.
                a->setShortcut(QKeySequence(spec.Key));
                // The shortcut is bound to the menu widget alone, so it does not fire alongside
                // Key's handling in the grid.
                a->setShortcutContext(Qt::WidgetShortcut);
            }
            // The command is copied into the lambda, so each action runs its own spec's command.
            const RowCommand command = spec.Command;
            connect(a, &QAction::triggered, this, [this, command] { Run(command); });
        }
    }
    // Captions are matched to actions by object name; an action with no matching caption keeps its
    // previous text, which is empty at first.
    for (QAction* a : menu_->actions())
        for (const auto& caption : texts::RowMenuCaptions)
            if (a->objectName() == Q(caption.Name)) a->setText(Q(caption.Text, lang));
    return menu_;
}

void ChannelRowController::ShowMenuAtCurrentCell()
{
    // With no current cell (0 or below), the menu opens on row 1 and column 1, never on the number
    // column; the rows here are 1-based and the model's are 0-based, hence row - 1.
    const int row = std::max(grid_.CurrentRow(), 1);
    const int col = std::max(grid_.CurrentCol(), 1);
    const QRect cell = grid_.Grid()->visualRect(grid_.Model()->index(row - 1, col));
    Menu()->popup(grid_.Grid()->viewport()->mapToGlobal(cell.center()));
}

void ChannelRowController::ShowMenuAt(const QPoint& viewportPos)
{
    // rowAt gives -1 below the last row, which makes row 0 and skips the selection step.
    const int row = grid_.Grid()->rowAt(viewportPos.y()) + 1;
    // A right click on the number of a row outside the selection selects it first.
    if (row >= 1 && grid_.Grid()->columnAt(viewportPos.x()) == 0 && !grid_.IsRowSelected(row)) grid_.SelectRows({row});
    Menu()->popup(grid_.Grid()->viewport()->mapToGlobal(viewportPos));
}

// Every command is available while the channel information is open; the command itself is not
// consulted.
bool ChannelRowController::Enabled(RowCommand) const { return grid_.IsChInfoOpen(); }

std::vector<int> ChannelRowController::TargetRows() const
{
    std::vector<int> rows = grid_.SelectedRows();
    // Without a selection, the current row alone is the target, and there is no target when there
    // is no current row.
    if (rows.empty() && grid_.CurrentRow() >= 1) rows.push_back(grid_.CurrentRow());
    return rows;
}

int ChannelRowController::TargetRow() const
{
    const std::vector<int> rows = grid_.SelectedRows();
    // May return 0 or less when nothing is selected and no cell is current; Paste checks for that.
    return rows.empty() ? grid_.CurrentRow() : rows.front();
}

bool ChannelRowController::Key(QKeyEvent* event, bool inEditor)
{
    const bool rowsSelected = !grid_.SelectedRows().empty();
    RowCommand command;
    // Platform key sequences for Paste, Copy, Cut and Select All are tried first; any other key is
    // matched exactly, with its modifiers, against the command specs.
    if (event->matches(QKeySequence::Paste)) {
        command = RowCommand::Paste;
    } else if (event->matches(QKeySequence::Copy)) {
        command = RowCommand::Copy;
    } else if (event->matches(QKeySequence::Cut)) {
        // Without selected rows the key cuts nothing (as before in a cell).
        if (rowsSelected) Run(RowCommand::Cut);
        // The key is claimed even when nothing is cut.
        return true;
    } else if (event->matches(QKeySequence::SelectAll)) {
        // In an editor, Select All stays with the editor's text.
        if (inEditor) return false;
        command = RowCommand::SelectAll;
    } else {
        const QKeyCombination key(event->modifiers() & ~Qt::KeypadModifier, Qt::Key(event->key()));
        const RowCommandSpec* found = nullptr;
        for (const RowCommandSpec& spec : RowCommandSpecs())
            if (spec.Key.key() != Qt::Key_unknown && spec.Key == key) found = &spec;
        // Returning false leaves the key to the editor or the grid.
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
    Run(command);
    return true;
}

void ChannelRowController::Run(RowCommand command)
{
    if (!grid_.IsChInfoOpen()) return;
    const int lang = ctx_.Lang();
    const int g = ctx_.Doc.Record.SelectedGroup;
    const std::vector<int> rows = TargetRows();
    // The count and its text are computed once for the captions below.
    const auto count = static_cast<long long>(rows.size());
    const std::string n = Num(count);
    switch (command) {
    case RowCommand::Copy: CopyRows(); return;
    case RowCommand::Cut:
        // Cut needs target rows; it copies them first, then empties them in place with LeaveGap
        // instead of closing them up as Delete does.
        if (rows.empty()) return;
        CopyRows();
        // The lambda captures g, rows and lang by reference; Perform calls it before returning, so
        // those locals are still alive.
        Perform(FillText(texts::CountedCutChannels.In(count, lang), {n}),
                     [&](Document& d) { return DeleteRows(d, g, rows, DeleteMode::LeaveGap, lang); });
        return;
    case RowCommand::Paste: Paste(PasteMode::Overwrite); return;
    case RowCommand::PasteInsert: Paste(PasteMode::Insert); return;
    case RowCommand::InsertRow: {
        const int at = TargetRow();
        Perform(FillText(texts::CapInsertRow[lang], {Num(at)}),
                     [&](Document& d) { return InsertEmptyRow(d, g, at, lang); });
        return;
    }
    case RowCommand::DeleteRows:
    case RowCommand::BlankRows: {
        // Delete uses ShiftUp; Blank uses LeaveGap, the same mode Cut uses.
        const DeleteMode mode = command == RowCommand::DeleteRows ? DeleteMode::ShiftUp : DeleteMode::LeaveGap;
        Perform(FillText(texts::CountedDeleteRows.In(count, lang), {n}),
                     [&](Document& d) { return DeleteRows(d, g, rows, mode, lang); });
        return;
    }
    case RowCommand::MoveUp:
    case RowCommand::MoveDown: {
        // Every target row moves one channel, up (-1) or down (+1); MoveRows handles what happens
        // at the group's ends.
        const int delta = command == RowCommand::MoveUp ? -1 : 1;
        Perform(FillText(texts::CountedMoveRows.In(count, lang), {n}),
                     [&](Document& d) { return MoveRows(d, g, rows, delta, lang); });
        return;
    }
    case RowCommand::MoveTo: {
        if (rows.empty()) return;
        bool ok = false;
        // The dialog proposes the first target row and accepts 1 to RowCount in steps of 1; Cancel
        // leaves ok false, and nothing moves.
        const int to = QInputDialog::getInt(&grid_, Q(texts::CapMoveToTitle, lang), Q(texts::CapMoveToLabel, lang),
                                            rows.front(), 1, RowCount, 1, &ok);
        if (ok) MoveRowsToChannel(to);
        return;
    }
    case RowCommand::SelectAll: {
        std::vector<int> all;
        // All RowCount rows are selected, whether or not they hold a channel.
        for (int r = 1; r <= RowCount; ++r) all.push_back(r);
        grid_.SelectRows(all);
        return;
    }
    case RowCommand::SortAsc:
    case RowCommand::SortDesc: {
        const SortOrder order = command == RowCommand::SortAsc ? SortOrder::Ascending : SortOrder::Descending;
        // The whole group is sorted; the caption names the group by its letter.
        Perform(FillText(texts::CapSortGroup[lang], {GroupLetter(g)}),
                     [&](Document& d) { return SortGroup(d, g, order, lang); });
        return;
    }
    case RowCommand::SetColumn: {
        SetColumnDialog dialog(lang, &grid_);
        if (dialog.exec() != QDialog::Accepted) return;
        // The dialog either gives a TX offset in MHz or a field code and a list position for one
        // column.
        if (dialog.IsTxOffset())
            SetTxOffsetOfRows(dialog.Offset());
        else
            SetColumnOfRows(dialog.FieldCode(), dialog.Position());
        return;
    }
    case RowCommand::Groups: {
        GroupsDialog dialog(lang, g, &grid_);
        // The operation runs only for an accepted dialog, with the other group the dialog names.
        if (dialog.exec() == QDialog::Accepted) GroupOperation(dialog.Operation(), dialog.OtherGroup());
        return;
    }
    }
}

void ChannelRowController::MoveRowsToChannel(int channel)
{
    const int lang = ctx_.Lang();
    const int g = ctx_.Doc.Record.SelectedGroup;
    const std::vector<int> rows = TargetRows();
    // Uses the same target rows as Run; the channel comes from the Move To dialog.
    Perform(FillText(texts::CountedMoveRows.In(static_cast<long long>(rows.size()), lang),
                          {Num(static_cast<long long>(rows.size()))}),
                 [&](Document& d) { return MoveRowsTo(d, g, rows, channel, lang); });
}

void ChannelRowController::SetColumnOfRows(int fieldCode, int position)
{
    const int lang = ctx_.Lang();
    const int g = ctx_.Doc.Record.SelectedGroup;
    const std::vector<int> rows = TargetRows();
    // Field codes outside Busy..EncTone are ignored, which also keeps the ChColumnTitles index in
    // range.
    if (fieldCode < field::Busy || fieldCode > field::EncTone) return;
    int channels = 0;
    // Only rows that hold a channel record count for the caption; three selected rows, two of them
    // in use, give 2.
    for (int r : rows) channels += FindChannelRecord(ctx_.Doc.Record, g, r) > 0 ? 1 : 0;
    const std::string title = texts::ChColumnTitles[static_cast<std::size_t>(fieldCode)].In(lang);
    Perform(FillText(texts::CountedSetColumn.In(channels, lang), {title, Num(channels)}),
                 [&](Document& d) { return SetColumn(d, g, rows, fieldCode, position, lang); });
}

void ChannelRowController::SetTxOffsetOfRows(double offsetMHz)
{
    const int lang = ctx_.Lang();
    const int g = ctx_.Doc.Record.SelectedGroup;
    const std::vector<int> rows = TargetRows();
    int channels = 0;
    // Counted the same way as in SetColumnOfRows: only rows with a channel record.
    for (int r : rows) channels += FindChannelRecord(ctx_.Doc.Record, g, r) > 0 ? 1 : 0;
    Perform(FillText(texts::CountedSetColumn.In(channels, lang), {texts::CapTxOffset.In(lang), Num(channels)}),
                 [&](Document& d) { return SetTxOffset(d, g, rows, offsetMHz, lang); });
}

void ChannelRowController::GroupOperation(int operation, int other)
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
        // Any answer but Ok cancels before the document changes.
        if (ctx_.Prompt->Ask(question, PromptButtons::OkCancel, PromptIcon::Question) != PromptAnswer::Ok) return;
    }
    switch (operation) {
    case 0:
    case 1: {
        const GroupTransfer kind = operation == 0 ? GroupTransfer::Copy : GroupTransfer::Move;
        const TextTable& caption = operation == 0 ? texts::CapCopyGroup : texts::CapMoveGroup;
        Perform(FillText(caption[lang], {GroupLetter(g), GroupLetter(other)}),
                     [&](Document& d) { return TransferGroup(d, g, other, kind, lang); });
        return;
    }
    case 2:
        Perform(FillText(texts::CapSwapGroups[lang], {GroupLetter(g), GroupLetter(other)}),
                     [&](Document& d) { return TransferGroup(d, g, other, GroupTransfer::Swap, lang); });
        return;
    case 3:
        Perform(FillText(texts::CapClearGroup[lang], {GroupLetter(g)}),
                     [&](Document& d) { return ClearGroup(d, g, lang); });
        return;
    // Unknown operation codes do nothing.
    default: return;
    }
}

void ChannelRowController::CopyRows()
{
    const std::vector<int> selected = grid_.SelectedRows();
    // Without selected rows, Copy falls back to the editor's text, so copying in a cell copies its
    // value.
    if (selected.empty()) {
        CopyEditorText();
        return;
    }
    // The rows are written as text by ChannelRowsText, for the selected group and the current
    // language.
    QGuiApplication::clipboard()->setText(
        Q(ChannelRowsText(ctx_.Doc, ctx_.Doc.Record.SelectedGroup, selected, ctx_.Lang())));
}

void ChannelRowController::Paste(PasteMode mode)
{
    const QString text = QGuiApplication::clipboard()->text();
    const std::string utf8 = U(text);
    const int lang = ctx_.Lang();
    // Clipboard text that does not look like channel rows is taken as one value; only an
    // overwriting paste puts it into the editor, and an inserting paste ignores it.
    if (!LooksLikeChannelRows(utf8)) {
        // A plain value goes into the cell, checked as typed text.
        if (mode == PasteMode::Overwrite && !text.isEmpty()) grid_.PasteIntoEditor(text);
        return;
    }
    const int at = TargetRow();
    // With no target row there is nowhere to paste.
    if (at < 1) return;
    // The edit is committed before parsing, so parsing and the operation both see the document
    // with the editor's value in it.
    grid_.CommitEdit();
    const ClipboardRows parsed = ParseChannelRowsText(ctx_.Doc, utf8, lang);
    // A parse failure shows its message and leaves the document unchanged.
    if (!parsed.Ok) {
        ctx_.Prompt->Tell(parsed.Message, PromptIcon::Warning);
        return;
    }
    const int g = ctx_.Doc.Record.SelectedGroup;
    Perform(FillText(texts::CountedPasteChannels.In(static_cast<long long>(parsed.Rows.size()), lang),
                          {Num(static_cast<long long>(parsed.Rows.size()))}),
                 [&](Document& d) { return PasteRows(d, g, at, parsed.Rows, mode, lang); });
}

bool ChannelRowController::Perform(const std::string& caption, const std::function<ChannelOpResult(Document&)>& op)
{
    // What the open editor holds belongs to the document before the operation
    // (a step of its own).
    grid_.CommitEdit();
    ChannelOpResult result;
    // The change runs inside Guarded under the SaveShowGridData error text; ChangeDocument applies
    // op to ctx_.Doc under the caption, with the grid as its window.
    grid_.Guarded(texts::chinfo_error::SaveShowGridData,
            [&] { ChangeDocument(ctx_, Q(caption), [&] { result = op(ctx_.Doc); }, &grid_); });
    if (!result.Ok) {
        // A failure with an empty message is reported by nothing but the false return, and no rows
        // are shown.
        if (!result.Message.empty()) ctx_.Prompt->Tell(result.Message, PromptIcon::Warning);
        return false;
    }
    // On success, the grid shows the rows the operation reports.
    grid_.ShowRows(result.Rows);
    return true;
}

void ChannelRowController::CopyEditorText()
{
    // No rows selected: the value of the cell being edited.
    const QString text = grid_.EditorText();
    // An empty editor text leaves the clipboard as it was.
    if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

}  // namespace mv::gui
