#pragma once
// What the channel operations need besides their arguments: the live document,
// the way to tell the user something, the language of the messages and the
// channel grid window (when there is one) that must redraw after a change.
// The grid, the command line and the tests all call the operations this way.

#include "core/base/UserPrompt.h"
#include "core/document/Document.h"

namespace mv {

// Implemented by the channel grid window. Core calls it only while the window
// says it is loaded, so a closed window costs nothing and no core code needs
// to know about windows.
class ChannelGridListener {
public:
    virtual ~ChannelGridListener() = default;
    // True while the grid window is loaded (its ChInfoOpen state).
    virtual bool IsChInfoOpen() const = 0;
    // Show channel row 1..60 of the selected group again from the record,
    // together with the emergency-channel selections.
    virtual void reShowGrid(int row) = 0;
    // Refill the six emergency-channel lists from the channel table.
    virtual void InitComboList() = 0;
};

struct ChannelContext {
    Document& Doc;
    UserPrompt& Prompt;
    int LanguageIndex = 1;
    ChannelGridListener* Listener = nullptr;  // null: no grid window exists

    // The grid window when it is loaded, else null.
    ChannelGridListener* OpenGrid() const
    {
        return (Listener != nullptr && Listener->IsChInfoOpen()) ? Listener : nullptr;
    }
};

}  // namespace mv
