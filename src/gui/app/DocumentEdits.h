#pragma once
// The one way the program changes the document: every change is one step of
// the edit history (core's EditHistory), named for the Edit menu's Undo and
// Redo items.
//
// How to use it, from any window or command:
//
//     ChangeDocument(ctx, caption, [&] { /* edit ctx.Doc through core */ }, this);
//
// runs the change and records it as one undo step named caption (a text in the
// user's language, e.g. "Channel 5 RX Frequency"); a change that leaves what a
// save would write as it was makes no step. Afterwards every open editor window
// but `source` shows the document again (EditorWindow::ShowDocument), and the
// main window its caption and Edit menu: pass as source the window that already
// shows the change itself, or nullptr to have every window show it again.
// Undo and Redo then show every window again the same way. Code that has already changed ctx.Doc
// calls RecordChange(ctx, caption, source) instead. Without a main window (a
// window tested alone) the change simply runs.
//
// A command that replaces the whole document (New, Open, a read) is one step
// too: the previous document, its title included, comes back with Undo.

#include <QObject>
#include <QString>

#include <functional>

#include "core/document/EditHistory.h"

class QWidget;

namespace mv::gui {

struct AppContext;

class DocumentEdits : public QObject {
    Q_OBJECT
public:
    explicit DocumentEdits(AppContext& ctx, QObject* parent = nullptr);

    EditHistory& History() { return history_; }

    // See ChangeDocument below. Returns whether a step was recorded.
    bool Change(const QString& caption, const std::function<void()>& change, QWidget* source = nullptr);
    bool Record(const QString& caption, QWidget* source = nullptr);
    // After a command that replaced the whole document (New, Open, a read): a
    // later save names this document alone, never the one it replaced.
    bool RecordNewDocument(const QString& caption);

    // Forgets every step: the document as it is now is where undo stops.
    void Reset();
    // After a save: the current state is the saved one.
    void Saved();

    bool Undo();
    bool Redo();

Q_SIGNALS:
    // After a step, an undo or a redo: windows other than source show the document again.
    void DocumentChanged(QWidget* source);
    // The history changed (a step, undo, redo, save, reset): the Edit menu's captions follow.
    void HistoryChanged();

private:
    bool RecordStep(const QString& caption, EditHistory::Step step, QWidget* source);

    AppContext& ctx_;
    EditHistory history_;
};

// The entry point for windows: runs change on ctx.Doc as one undo step named
// caption, through ctx.Edits when the program has one. Returns whether the
// document changed as a step (always false without ctx.Edits).
bool ChangeDocument(AppContext& ctx, const QString& caption, const std::function<void()>& change,
                    QWidget* source = nullptr);
// Records a change already made to ctx.Doc as one step named caption.
bool RecordChange(AppContext& ctx, const QString& caption, QWidget* source = nullptr);

}  // namespace mv::gui
