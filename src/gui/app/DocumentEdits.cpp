/*
 * Wraps core's EditHistory for the windows. Each record, undo or redo updates the history from
 * ctx_.Doc and, only when the history accepts it, emits DocumentChanged and then HistoryChanged.
 * Editors therefore reshow the document before the Edit menu reads the history. ChangeDocument and
 * RecordChange run untracked when ctx.Edits is null.
 */
#include "gui/app/DocumentEdits.h"

#include "gui/app/AppContext.h"
#include "gui/app/QtText.h"

namespace mv::gui {

DocumentEdits::DocumentEdits(AppContext& ctx, QObject* parent) : QObject(parent), ctx_(ctx)
{
    // The document as it stands at construction becomes the history's starting state.
    history_.Reset(ctx_.Doc);
}

bool DocumentEdits::Change(const QString& caption, const std::function<void()>& change, QWidget* source)
{
    // Only what the change itself did makes a step: storing an editor that
    // holds the stored value changes nothing, even while the document differs
    // from the history's state (a band chosen, its template still to come).
    const Document before = ctx_.Doc;
    // A null change is skipped, so the call only compares the document with its own copy.
    if (change) change();
    if (!EditHistory::Differs(before, ctx_.Doc)) return false;
    return Record(caption, source);
}

bool DocumentEdits::Record(const QString& caption, QWidget* source)
{
    return RecordStep(caption, EditHistory::Step::Edit, source);
}

bool DocumentEdits::RecordNewDocument(const QString& caption)
{
    return RecordStep(caption, EditHistory::Step::NewDocument, nullptr);
}

bool DocumentEdits::RecordStep(const QString& caption, EditHistory::Step step, QWidget* source)
{
    // The signals fire only when the history took the step; DocumentChanged goes first so windows
    // update before the menu captions.
    if (!history_.Record(ctx_.Doc, U(caption), step)) return false;
    Q_EMIT DocumentChanged(source);
    Q_EMIT HistoryChanged();
    return true;
}

void DocumentEdits::Reset()
{
    history_.Reset(ctx_.Doc);
    Q_EMIT HistoryChanged();
}

void DocumentEdits::Saved()
{
    history_.MarkSaved(ctx_.Doc);
    Q_EMIT HistoryChanged();
}

bool DocumentEdits::Undo()
{
    if (!history_.Undo(ctx_.Doc)) return false;
    // Source is nullptr because no window made this change, so every window shows the restored
    // document again.
    Q_EMIT DocumentChanged(nullptr);
    Q_EMIT HistoryChanged();
    return true;
}

bool DocumentEdits::Redo()
{
    if (!history_.Redo(ctx_.Doc)) return false;
    Q_EMIT DocumentChanged(nullptr);
    Q_EMIT HistoryChanged();
    return true;
}

bool ChangeDocument(AppContext& ctx, const QString& caption, const std::function<void()>& change, QWidget* source)
{
    // Without an edit history the change still runs, but nothing is recorded and the result is
    // false.
    if (ctx.Edits) return ctx.Edits->Change(caption, change, source);
    if (change) change();
    return false;
}

bool RecordChange(AppContext& ctx, const QString& caption, QWidget* source)
{
    return ctx.Edits ? ctx.Edits->Record(caption, source) : false;
}

}  // namespace mv::gui
