#pragma once
// What the channel operations need besides their arguments: the live document,
// the way to tell the user something and the language of the messages. The
// grid, the command line and the tests all call the operations this way. Core
// draws nothing: a window shows the document again after a change (the grid the
// row it stored itself, the other windows on the document-changed signal).

#include "core/base/UserPrompt.h"
#include "core/document/Document.h"

namespace mv {

struct ChannelContext {
    Document& Doc;
    UserPrompt& Prompt;
    int LanguageIndex = 1;
};

}  // namespace mv
