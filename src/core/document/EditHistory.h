#pragma once
// The document's undo/redo history.
//
// Each state is the live record as its bytes (an 18863-byte snapshot), the
// fields kept beside it (model, band, data version) and its title state (path,
// untitled, the saved snapshot), with the caption of the step that led to it.
// States that share a title state belong to one "document": Save updates that
// title state for all of them, so undoing back to what was saved makes the
// document unmodified again, while a step that replaced the whole document
// (New, Initial Setting, Open, a read) brings back the previous title too.
//
// Use: Reset(doc) when the program starts with a document; after every change
// of doc call Record(doc, caption) (no step when nothing a save would write,
// nor the title, changed), or Record(doc, caption, Step::NewDocument) after a
// command that replaced the whole document, whose title then is its own even
// when it reads like the previous one's ("new.dat", untitled); after every save
// call MarkSaved(doc); Undo(doc) / Redo(doc) put a state back into doc. The history's current state must be the
// document as it was before each change, which holds as long as every change is
// recorded.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/document/Document.h"

namespace mv {

class EditHistory {
public:
    // An edit of the document, or a new document (New, Initial Setting, Open, a read).
    enum class Step { Edit, NewDocument };
    static constexpr std::size_t DefaultLimit = 200;
    static constexpr std::size_t NoIndex = static_cast<std::size_t>(-1);

    explicit EditHistory(std::size_t limit = DefaultLimit);
    ~EditHistory();
    EditHistory(const EditHistory&) = delete;
    EditHistory& operator=(const EditHistory&) = delete;

    // Whether a and b differ in anything a step records (the selected group aside).
    static bool Differs(const Document& a, const Document& b);

    // Forgets every step; doc is the state to start from.
    void Reset(const Document& doc);
    // Records doc as the state after a step named caption. Returns false (and
    // records nothing) when doc equals the current state apart from the
    // selected group. A new step drops the steps that could be redone; beyond
    // the limit the oldest step goes. A new document equal to the current state
    // records nothing either, but a later save names that state alone.
    bool Record(const Document& doc, const std::string& caption, Step step = Step::Edit);

    bool CanUndo() const;
    bool CanRedo() const;
    // The caption of the step Undo / Redo would take back or do again; empty when none.
    std::string UndoCaption() const;
    std::string RedoCaption() const;
    // Puts the previous / next state into doc; false when there is none. Undo
    // keeps the selected group of the step it takes back, so the user sees the
    // group where that change was.
    bool Undo(Document& doc);
    bool Redo(Document& doc);

    // After doc was saved: its path, untitled state and saved snapshot now
    // belong to the current state's document, and this state is the saved one.
    void MarkSaved(const Document& doc);
    // Whether the current state is the one last saved (or started from unmodified).
    bool AtSavedState() const;

    std::size_t UndoCount() const;
    std::size_t RedoCount() const;
    std::size_t Limit() const { return limit_; }

private:
    struct TitleState;
    struct State;
    State Capture(const Document& doc, const std::string& caption, Step step) const;
    void Put(const State& state, Document& doc) const;

    std::size_t limit_;
    std::vector<State> states_;
    std::size_t index_ = 0;
    std::size_t savedIndex_ = NoIndex;
};

}  // namespace mv
