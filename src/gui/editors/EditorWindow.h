#pragma once
// What the main window needs from an editor window (a child of its window area).

namespace mv::gui {

class EditorWindow {
public:
    virtual ~EditorWindow() = default;
    // Stores the edit in progress (a text box still being typed in) into the
    // document; the main window calls it before a write to the radio.
    virtual void CommitEdit() {}
    // Shows the document again as it now is (after an undo, a redo or a change
    // made by another window); an edit in progress shows the stored value.
    virtual void ShowDocument() {}
};

}  // namespace mv::gui
