/*
 * Lists the row commands once, as a fixed table of fifteen entries. Each entry pairs a command
 * with its action name, its key combination and a flag for a separator before it. RowCommandSpecs
 * builds the table as a function-local static on its first call and returns it by reference, so
 * every caller shares one array.
 */
#pragma once
// The channel grid's commands on many rows, shared by the Edit menu and the
// grid's context menu: each with its action name (the caption's key in
// RowMenuCaptions) and its key.

#include <QKeySequence>

#include <array>

namespace mv::gui {

// Fifteen commands, the same count as the array in RowCommandSpecs.
enum class RowCommand {
    Cut,
    Copy,
    Paste,
    PasteInsert,
    InsertRow,
    DeleteRows,
    BlankRows,
    MoveUp,
    MoveDown,
    MoveTo,
    SelectAll,
    SortAsc,
    SortDesc,
    SetColumn,
    Groups,
};

struct RowCommandSpec {
    RowCommand Command;
    const char* Name;
    QKeyCombination Key;  // QKeyCombination() for none
    // True for Cut, InsertRow, MoveUp and SelectAll, which splits the fifteen into four groups.
    bool SeparatorBefore;
};

inline const std::array<RowCommandSpec, 15>& RowCommandSpecs()
{
    // The entries follow the enum's order, so an entry's index equals its command's value; a new
    // command needs the enum, this list and the size 15 changed together.
    static const std::array<RowCommandSpec, 15> specs{{
        {RowCommand::Cut, "mnuEditCut", QKeyCombination(Qt::CTRL, Qt::Key_X), true},
        {RowCommand::Copy, "mnuEditCopy", QKeyCombination(Qt::CTRL, Qt::Key_C), false},
        {RowCommand::Paste, "mnuEditPaste", QKeyCombination(Qt::CTRL, Qt::Key_V), false},
        {RowCommand::PasteInsert, "mnuEditPasteInsert", QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_V), false},
        {RowCommand::InsertRow, "mnuEditInsertRow", QKeyCombination(Qt::Key_Insert), true},
        {RowCommand::DeleteRows, "mnuEditDeleteRows", QKeyCombination(Qt::Key_Delete), false},
        {RowCommand::BlankRows, "mnuEditBlankRows", QKeyCombination(), false},
        {RowCommand::MoveUp, "mnuEditMoveUp", QKeyCombination(Qt::ALT, Qt::Key_Up), true},
        {RowCommand::MoveDown, "mnuEditMoveDown", QKeyCombination(Qt::ALT, Qt::Key_Down), false},
        {RowCommand::MoveTo, "mnuEditMoveTo", QKeyCombination(), false},
        {RowCommand::SelectAll, "mnuEditSelectAll", QKeyCombination(Qt::CTRL, Qt::Key_A), true},
        {RowCommand::SortAsc, "mnuEditSortAsc", QKeyCombination(), false},
        {RowCommand::SortDesc, "mnuEditSortDesc", QKeyCombination(), false},
        {RowCommand::SetColumn, "mnuEditSetColumn", QKeyCombination(), false},
        {RowCommand::Groups, "mnuEditGroups", QKeyCombination(), false},
    }};
    return specs;
}

}  // namespace mv::gui
