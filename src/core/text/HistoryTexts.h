#pragma once
// Texts of the edit history and the recovery copy: the Undo and Redo items of
// the Edit menu, the names of the steps they show and the question asked at
// start after a run that did not end cleanly.

#include <string>
#include <string_view>

#include "core/text/TextTable.h"

namespace mv::texts {

// The Edit menu's items with nothing to undo or redo.
inline constexpr TextTable CapUndo{"&Undo", "撤销(&U)"};
inline constexpr TextTable CapRedo{"&Redo", "重做(&R)"};
// The items naming their step: the step's name follows (English) or sits
// before the access key (Chinese).
inline constexpr TextTable CapUndoStepBefore{"&Undo ", "撤销 "};
inline constexpr TextTable CapUndoStepAfter{"", "(&U)"};
inline constexpr TextTable CapRedoStepBefore{"&Redo ", "重做 "};
inline constexpr TextTable CapRedoStepAfter{"", "(&R)"};

// Step names: "Channel 5 RX Frequency", "A Emergency Channel", ...
inline constexpr TextTable StepChannel{"Channel ", "信道 "};
inline constexpr TextTable StepBand{"Frequency Band", "频段"};
inline constexpr TextTable StepMessageLine{"Local Information Line ", "本机信息 第"};
inline constexpr TextTable StepMessageLineAfter{"", "行"};

// Asked at start when the previous run left a recovery copy; Yes restores, No discards.
inline constexpr TextTable MsgRecoveryFound{
    "The program did not end properly last time. Unsaved changes to \"%1\" were kept.\n"
    "Restore them, or discard them?",
    "上次程序没有正常结束，\"%1\" 的未保存修改已被保留。\n要恢复还是丢弃这些修改？"};
inline constexpr TextTable BtnRestore{"&Restore", "恢复(&R)"};
inline constexpr TextTable BtnDiscard{"&Discard", "丢弃(&D)"};

// A menu caption as a step name: without its access key ("&New", "新建(&N)" -> "New", "新建").
inline std::string PlainCaption(std::string_view caption)
{
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '(' && i + 3 < caption.size() && caption[i + 1] == '&' && caption[i + 3] == ')') {
            i += 3;
            continue;
        }
        if (caption[i] == '&') continue;
        out += caption[i];
    }
    return out;
}

}  // namespace mv::texts
