// The undo/redo history: snapshots of the serialised record with a caption per step.

#include "core/document/EditHistory.h"

#include "core/document/DocumentOps.h"

namespace mv {

// Every state of one document shares this object by pointer, so MarkSaved's in-place update
// reaches all of them; equality is by value.
struct EditHistory::TitleState {
    std::string DocumentPath;
    bool IsUntitled = true;
    RecordBytes Saved{};
    bool operator==(const TitleState& o) const
    {
        return DocumentPath == o.DocumentPath && IsUntitled == o.IsUntitled && Saved == o.Saved;
    }
};

// The band limits are put back by Put, but Record's comparison and Differs judge by BandText
// alone.
struct EditHistory::State {
    RecordBytes Record{};
    std::string ModelCode;
    std::string ModelName;
    std::string BandText;
    double BandLowerLimit = 0;
    double BandUpperLimit = 0;
    std::string DataVersion;
    std::shared_ptr<TitleState> Title;
    std::string Caption;
};

namespace {

constexpr std::size_t SelectedGroupOffset = 4;  // after FileVersion

// The record bytes with the selected group left out: it is view state.
bool SameContent(RecordBytes a, RecordBytes b)
{
    // a and b are copies, so blanking the pair leaves the callers' bytes untouched.
    for (std::size_t i = 0; i < 2; ++i) a[SelectedGroupOffset + i] = b[SelectedGroupOffset + i] = 0;
    return a == b;
}

}  // namespace

bool EditHistory::Differs(const Document& a, const Document& b)
{
    // The saved snapshots are compared whole, selected group included; only the live records
    // ignore it.
    return !SameContent(SerializeRecord(a.Record), SerializeRecord(b.Record)) ||
           SerializeRecord(a.SavedSnapshot) != SerializeRecord(b.SavedSnapshot) || a.DocumentPath != b.DocumentPath ||
           a.IsUntitled != b.IsUntitled || a.ModelCode != b.ModelCode || a.ModelName != b.ModelName ||
           a.BandText != b.BandText || a.DataVersion != b.DataVersion;
}

// A limit of 0 becomes 1, and states_ holds at most limit_ + 1 states: the current one plus limit_
// undo steps.
EditHistory::EditHistory(std::size_t limit) : limit_(limit < 1 ? 1 : limit) {}

EditHistory::~EditHistory() = default;

EditHistory::State EditHistory::Capture(const Document& doc, const std::string& caption, Step step) const
{
    State s;
    s.Record = SerializeRecord(doc.Record);
    s.ModelCode = doc.ModelCode;
    s.ModelName = doc.ModelName;
    s.BandText = doc.BandText;
    s.BandLowerLimit = doc.BandLowerLimit;
    s.BandUpperLimit = doc.BandUpperLimit;
    s.DataVersion = doc.DataVersion;
    s.Caption = caption;
    const RecordBytes saved = SerializeRecord(doc.SavedSnapshot);
    // States of one document share its title state; a new document has its own,
    // so saving it never names the document it replaced.
    if (!states_.empty() && step == Step::Edit) {
        const auto& current = states_[index_].Title;
        // In an ordinary edit the path, the untitled flag and the saved bytes are unchanged, so
        // the pointer is reused; once any of them changed, a new title starts.
        if (*current == TitleState{doc.DocumentPath, doc.IsUntitled, saved}) {
            s.Title = current;
            return s;
        }
    }
    s.Title = std::make_shared<TitleState>(TitleState{doc.DocumentPath, doc.IsUntitled, saved});
    return s;
}

void EditHistory::Put(const State& state, Document& doc) const
{
    doc.Record = DeserializeRecord(state.Record);
    doc.SavedSnapshot = DeserializeRecord(state.Title->Saved);
    doc.DocumentPath = state.Title->DocumentPath;
    doc.IsUntitled = state.Title->IsUntitled;
    doc.ModelCode = state.ModelCode;
    doc.ModelName = state.ModelName;
    doc.BandText = state.BandText;
    doc.BandLowerLimit = state.BandLowerLimit;
    doc.BandUpperLimit = state.BandUpperLimit;
    doc.DataVersion = state.DataVersion;
}

void EditHistory::Reset(const Document& doc)
{
    states_.clear();
    index_ = 0;
    states_.push_back(Capture(doc, {}, Step::NewDocument));
    // A document that already differs from its saved snapshot starts with no saved state, so
    // AtSavedState stays false until a save.
    savedIndex_ = IsDocumentModified(doc) ? NoIndex : 0;
}

bool EditHistory::Record(const Document& doc, const std::string& caption, Step step)
{
    if (states_.empty()) {
        Reset(doc);
        return false;
    }
    State next = Capture(doc, caption, step);
    State& current = states_[index_];
    // A title that is equal in value but a different object arises only from Step::NewDocument,
    // because Capture reuses the pointer for an equal edit.
    if (*next.Title == *current.Title && SameContent(next.Record, current.Record) &&
        next.ModelCode == current.ModelCode && next.ModelName == current.ModelName &&
        next.BandText == current.BandText && next.DataVersion == current.DataVersion) {
        // Nothing to take back; the state becomes the new document's alone.
        if (next.Title != current.Title) current.Title = next.Title;
        return false;
    }
    // This drops the redo states; a saved state among them can no longer be reached, so
    // savedIndex_ is cleared.
    states_.resize(index_ + 1);
    if (savedIndex_ != NoIndex && savedIndex_ > index_) savedIndex_ = NoIndex;
    states_.push_back(std::move(next));
    ++index_;
    // With limit 200, the 201st recorded step makes 202 states and the oldest goes; a saved index
    // of 0 leaves with it and becomes NoIndex.
    while (states_.size() > limit_ + 1) {
        states_.erase(states_.begin());
        --index_;
        if (savedIndex_ != NoIndex) savedIndex_ = savedIndex_ == 0 ? NoIndex : savedIndex_ - 1;
    }
    return true;
}

bool EditHistory::CanUndo() const { return index_ > 0 && index_ < states_.size(); }

bool EditHistory::CanRedo() const { return index_ + 1 < states_.size(); }

// Each state's caption names the step that led to it, which is the step Undo takes back.
std::string EditHistory::UndoCaption() const { return CanUndo() ? states_[index_].Caption : std::string(); }

std::string EditHistory::RedoCaption() const { return CanRedo() ? states_[index_ + 1].Caption : std::string(); }

bool EditHistory::Undo(Document& doc)
{
    if (!CanUndo()) return false;
    const RecordBytes& left = states_[index_].Record;
    // The group is read before stepping back: bytes 02 00 give group 2, which then replaces the
    // restored state's group.
    const auto group = static_cast<std::int16_t>(left[SelectedGroupOffset] | (left[SelectedGroupOffset + 1] << 8));
    --index_;
    Put(states_[index_], doc);
    doc.Record.SelectedGroup = group;
    return true;
}

bool EditHistory::Redo(Document& doc)
{
    // Redo keeps no group of its own, so the restored state's selected group stands.
    if (!CanRedo()) return false;
    ++index_;
    Put(states_[index_], doc);
    return true;
}

void EditHistory::MarkSaved(const Document& doc)
{
    if (states_.empty()) {
        Reset(doc);
        return;
    }
    State& current = states_[index_];
    // The saved record may differ from the state's (the save stamps model and
    // version): the state follows the document as saved.
    current.Record = SerializeRecord(doc.Record);
    *current.Title = TitleState{doc.DocumentPath, doc.IsUntitled, SerializeRecord(doc.SavedSnapshot)};
    // The title was changed through the shared pointer, so Put now restores the new path and saved
    // snapshot for every earlier state of this document too.
    savedIndex_ = index_;
}

bool EditHistory::AtSavedState() const { return savedIndex_ != NoIndex && savedIndex_ == index_; }

std::size_t EditHistory::UndoCount() const { return states_.empty() ? 0 : index_; }

std::size_t EditHistory::RedoCount() const { return states_.empty() ? 0 : states_.size() - 1 - index_; }

}  // namespace mv
