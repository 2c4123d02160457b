/*
 * These tests cover EditHistory, the undo and redo list of whole-document states. Reset takes the
 * starting state, and Record adds a captioned step only when the document differs from the last
 * state kept. Undo and Redo write earlier or later states back into the Document. MarkSaved ties a
 * state to the saved snapshot, so that AtSavedState and IsDocumentModified agree after undo and
 * redo. Each test builds a titled document with Fresh, changes group 0 channel 1's receive
 * frequency through EditRx, and reads it back with Rx.
 */
#include <gtest/gtest.h>

#include "core/document/DocumentOps.h"
#include "core/document/EditHistory.h"

namespace mv {
namespace {

// A titled document at the given path, so a restored path or title can be told apart from the
// default.
Document Fresh(const char* path = "/tmp/a.dat")
{
    Document doc;
    ResetDocument(doc, {}, "20240101");
    doc.DocumentPath = path;
    doc.IsUntitled = false;
    return doc;
}

// Group 0, channel 1 receive frequency as text: the value every test edits and checks.
std::string Rx(const Document& doc) { return doc.Record.Record(0, 1).RxFreq.Str(); }

void EditRx(EditHistory& history, Document& doc, const char* freq)
{
    doc.Record.Record(0, 1).RxFreq.Assign(freq);
    // The caption is "Rx " plus the frequency; an ASSERT failure here returns only from this
    // helper.
    ASSERT_TRUE(history.Record(doc, std::string("Rx ") + freq));
}

TEST(EditHistory, UndoAndRedoWalkTheSteps)
{
    Document doc = Fresh();
    const std::string start = Rx(doc);
    EditHistory history;
    // Reset makes the current document the base state; with no steps there is nothing to undo and
    // the caption is empty.
    history.Reset(doc);
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(history.UndoCaption(), "");
    EditRx(history, doc, "28100000");
    EditRx(history, doc, "28200000");
    // The undo caption names the newest step.
    EXPECT_EQ(history.UndoCaption(), "Rx 28200000");

    ASSERT_TRUE(history.Undo(doc));
    EXPECT_EQ(Rx(doc), "28100000");
    EXPECT_EQ(history.UndoCaption(), "Rx 28100000");
    EXPECT_EQ(history.RedoCaption(), "Rx 28200000");
    ASSERT_TRUE(history.Undo(doc));
    EXPECT_EQ(Rx(doc), start);
    // Undo fails once the base state is reached, leaving both steps to redo.
    EXPECT_FALSE(history.Undo(doc));
    EXPECT_EQ(history.RedoCount(), 2u);

    ASSERT_TRUE(history.Redo(doc));
    ASSERT_TRUE(history.Redo(doc));
    EXPECT_EQ(Rx(doc), "28200000");
    EXPECT_FALSE(history.Redo(doc));
    // With nothing left to redo, the redo caption is empty.
    EXPECT_EQ(history.RedoCaption(), "");
}

TEST(EditHistory, UnchangedDocumentOrSelectedGroupMakesNoStep)
{
    Document doc = Fresh();
    EditHistory history;
    history.Reset(doc);
    // Nothing changed since Reset, so Record returns false and adds no step.
    EXPECT_FALSE(history.Record(doc, "nothing"));
    doc.Record.SelectedGroup = 3;
    // A change to the selected group alone is view state and makes no step either.
    EXPECT_FALSE(history.Record(doc, "group"));
    EXPECT_FALSE(history.CanUndo());
}

TEST(EditHistory, DiffersIgnoresOnlyTheSelectedGroup)
{
    const Document a = Fresh();
    Document b = a;
    b.Record.SelectedGroup = 4;
    // Differs compares the whole document except SelectedGroup: band text, channel fields and the
    // untitled flag all count.
    EXPECT_FALSE(EditHistory::Differs(a, b));
    b.BandText = Band1Text;
    EXPECT_TRUE(EditHistory::Differs(a, b));
    b = a;
    b.Record.Record(0, 1).DecCtcss = 3;
    EXPECT_TRUE(EditHistory::Differs(a, b));
    b = a;
    b.IsUntitled = true;
    EXPECT_TRUE(EditHistory::Differs(a, b));
}

TEST(EditHistory, NewEditAfterUndoDropsTheRedoSteps)
{
    Document doc = Fresh();
    EditHistory history;
    history.Reset(doc);
    EditRx(history, doc, "28100000");
    EditRx(history, doc, "28200000");
    history.Undo(doc);
    // This drops the undone 28200000 step, leaving 28100000 and then 28300000.
    EditRx(history, doc, "28300000");
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.UndoCount(), 2u);
    history.Undo(doc);
    EXPECT_EQ(Rx(doc), "28100000");
}

TEST(EditHistory, KeepsTheLimitDroppingTheOldest)
{
    Document doc = Fresh();
    EditHistory history;
    // The default limit is at least 200; the loop records 250 steps to go past it.
    EXPECT_GE(history.Limit(), 200u);
    history.Reset(doc);
    for (int i = 0; i < 250; ++i) {
        doc.Record.Record(0, 1).RxFreq.Assign(std::to_string(28000000 + i * 10));
        ASSERT_TRUE(history.Record(doc, "step " + std::to_string(i)));
    }
    // Older steps were dropped to keep the limit. The final check holds for a limit of 200: 201
    // states remain, the oldest being the one after step 49.
    EXPECT_EQ(history.UndoCount(), history.Limit());
    while (history.Undo(doc)) {
    }
    // The oldest state kept is the one after step 49.
    EXPECT_EQ(Rx(doc), std::to_string(28000000 + 49 * 10));
}

TEST(EditHistory, SavedStateMarkerFollowsSaveAndUndo)
{
    Document doc = Fresh();
    TakeSnapshot(doc);
    EditHistory history;
    history.Reset(doc);
    // After Reset on a snapshotted document, the base state is the saved one.
    EXPECT_TRUE(history.AtSavedState());
    EditRx(history, doc, "28100000");
    EXPECT_FALSE(history.AtSavedState());
    EXPECT_TRUE(IsDocumentModified(doc));
    history.Undo(doc);
    // Undo back to the saved state also makes IsDocumentModified false, so the restored record
    // equals the snapshot.
    EXPECT_TRUE(history.AtSavedState());
    EXPECT_FALSE(IsDocumentModified(doc));

    // Saved after the step: undoing it leaves a modified document, redoing it
    // an unmodified one again.
    history.Redo(doc);
    TakeSnapshot(doc);
    // After TakeSnapshot has stored the state, MarkSaved moves the saved marker to the current
    // state.
    history.MarkSaved(doc);
    EXPECT_TRUE(history.AtSavedState());
    history.Undo(doc);
    EXPECT_FALSE(history.AtSavedState());
    // Undo restores the record but not the snapshot, so the document reads as modified.
    EXPECT_TRUE(IsDocumentModified(doc));
    history.Redo(doc);
    EXPECT_FALSE(IsDocumentModified(doc));

    // A new edit after undoing past the saved state: that state is gone for good.
    history.Undo(doc);
    // Recording here drops the redo step that held the saved state, so no kept state is the saved
    // one.
    EditRx(history, doc, "28300000");
    EXPECT_FALSE(history.AtSavedState());
}

TEST(EditHistory, SavedStateMarkerMovesWhenTheOldestStepGoes)
{
    Document doc = Fresh();
    // A limit of two steps, so the third Record drops the base state.
    EditHistory history(2);
    history.Reset(doc);
    EditRx(history, doc, "28100000");
    EditRx(history, doc, "28200000");
    TakeSnapshot(doc);
    history.MarkSaved(doc);
    EditRx(history, doc, "28300000");  // the limit drops the first state
    EXPECT_FALSE(history.AtSavedState());
    history.Undo(doc);
    // The marker still follows the 28200000 state after the oldest state was dropped.
    EXPECT_TRUE(history.AtSavedState());
    EXPECT_EQ(Rx(doc), "28200000");
}

TEST(EditHistory, SaveAsRenamesEveryStateOfTheDocument)
{
    Document doc = Fresh();
    EditHistory history;
    history.Reset(doc);
    EditRx(history, doc, "28100000");
    doc.DocumentPath = "/tmp/b.dat";
    TakeSnapshot(doc);
    // MarkSaved after a Save As gives the new path to the kept states, so undo keeps b.dat.
    history.MarkSaved(doc);
    history.Undo(doc);
    EXPECT_EQ(doc.DocumentPath, "/tmp/b.dat");
}

TEST(EditHistory, ReplacingStepRestoresThePreviousDocumentAndTitle)
{
    Document doc = Fresh("/tmp/a.dat");
    EditHistory history;
    history.Reset(doc);
    EditRx(history, doc, "28100000");  // an unsaved edit in a.dat

    // A whole new document, as Open or New gives it.
    Document other = Fresh("/tmp/other.dat");
    other.Record.Record(0, 1).RxFreq.Assign("29000000");
    other.BandText = Band1Text;
    TakeSnapshot(other);
    // Replacing the whole document, as Open or New does, is recorded as an ordinary step.
    doc = other;
    ASSERT_TRUE(history.Record(doc, "Open"));
    EXPECT_FALSE(IsDocumentModified(doc));

    history.Undo(doc);
    EXPECT_EQ(doc.DocumentPath, "/tmp/a.dat");
    EXPECT_EQ(doc.BandText, Band0Text);
    // Undo brings back a.dat with its band, its unsaved edit and its modified state.
    EXPECT_EQ(Rx(doc), "28100000");
    EXPECT_TRUE(IsDocumentModified(doc));
    history.Redo(doc);
    EXPECT_EQ(doc.DocumentPath, "/tmp/other.dat");
    EXPECT_EQ(doc.BandText, Band1Text);
    EXPECT_FALSE(IsDocumentModified(doc));
}

// A read leaves the title as it was ("new.dat", untitled, the same saved
// state), yet it is another document: a Save As afterwards names it alone.
TEST(EditHistory, UndoPastANewDocumentThatWasSavedAsBringsBackTheUntitledDocument)
{
    // UntitledName is the name that shows as new.dat in the caption.
    Document doc = Fresh(UntitledName);
    doc.IsUntitled = true;
    EditHistory history;
    history.Reset(doc);
    const std::string blank = Rx(doc);
    EditRx(history, doc, "28100000");  // the untitled document, edited

    doc.Record.Record(0, 1).RxFreq.Assign("29500000");  // what the radio held
    // Step::NewDocument marks the read as the start of another document, so the Save As below
    // names only the states from here on.
    ASSERT_TRUE(history.Record(doc, "Read from Radio", EditHistory::Step::NewDocument));
    doc.DocumentPath = "/tmp/radio.dat";
    TakeSnapshot(doc);
    doc.IsUntitled = false;
    history.MarkSaved(doc);

    // Two undos: first the edited untitled document, then the blank base; the null entry stands
    // for the blank start value.
    for (const char* expected : {"28100000", static_cast<const char*>(nullptr)}) {
        ASSERT_TRUE(history.Undo(doc));
        EXPECT_EQ(Rx(doc), expected ? std::string(expected) : blank);
        EXPECT_EQ(doc.DocumentPath, UntitledName);
        EXPECT_TRUE(doc.IsUntitled);
        // Language 1 caption, which still names new.dat.
        EXPECT_NE(DocumentCaption(doc, 1).find("[File Name:new.dat]"), std::string::npos);
    }
    // The first redo returns to 28100000; the second brings back the read, named radio.dat and
    // saved.
    history.Redo(doc);
    ASSERT_TRUE(history.Redo(doc));
    EXPECT_EQ(doc.DocumentPath, "/tmp/radio.dat");
    EXPECT_FALSE(doc.IsUntitled);
    EXPECT_FALSE(IsDocumentModified(doc));
    EXPECT_NE(DocumentCaption(doc, 1).find("[File Name:radio.dat]"), std::string::npos);
}

TEST(EditHistory, ANewDocumentEqualToTheCurrentStateIsNoStepButSavedAlone)
{
    Document doc = Fresh(UntitledName);
    doc.IsUntitled = true;
    EditHistory history;
    history.Reset(doc);
    EditRx(history, doc, "28100000");
    EditRx(history, doc, Rx(Fresh()).c_str());  // back to what New gives
    // The document equals the last kept state, so no step is made, yet the Save As below still
    // names only the current state.
    EXPECT_FALSE(history.Record(doc, "New", EditHistory::Step::NewDocument));
    doc.DocumentPath = "/tmp/new-one.dat";
    TakeSnapshot(doc);
    doc.IsUntitled = false;
    history.MarkSaved(doc);
    history.Undo(doc);
    // Undo goes back to the 28100000 state, which keeps the untitled name.
    EXPECT_EQ(Rx(doc), "28100000");
    EXPECT_EQ(doc.DocumentPath, UntitledName);
    EXPECT_TRUE(doc.IsUntitled);
}

TEST(EditHistory, UndoShowsTheGroupOfTheStepTakenBack)
{
    Document doc = Fresh();
    EditHistory history;
    history.Reset(doc);
    doc.Record.SelectedGroup = 2;
    // A step recorded while group 2 is selected.
    doc.Record.Record(2, 1).Used = 0;
    ASSERT_TRUE(history.Record(doc, "group 3"));
    doc.Record.SelectedGroup = 0;
    history.Undo(doc);
    // Undo restores the step's contents and selects the group that was selected when the undone
    // step was recorded.
    EXPECT_EQ(doc.Record.SelectedGroup, 2);
    EXPECT_EQ(doc.Record.Record(2, 1).Used, 1);
}

}  // namespace
}  // namespace mv
