#pragma once
// The channel grid's commands on many rows, in one place for the Edit menu, the
// grid's context menu and its keys: cut, copy and paste of rows (the system
// clipboard, tab-separated), inserting, deleting, moving and sorting rows,
// setting a column and the operations on whole groups.
//
// Each command acts on the selected rows, or on the current row when no row is
// selected, and is one step of the edit history (a core operation on the
// document). Afterwards the grid shows the group again with the rows the
// operation names selected. With no rows on the clipboard, copy and paste take
// the open cell editor's value instead.

#include <QObject>
#include <QPoint>

#include <functional>
#include <string>
#include <vector>

#include "core/channels/ChannelRows.h"
#include "gui/channels/RowCommands.h"

class QKeyEvent;
class QMenu;

namespace mv::gui {

struct AppContext;
class frmCommChInfo;

class ChannelRowController : public QObject {
    Q_OBJECT
public:
    ChannelRowController(AppContext& ctx, frmCommChInfo& grid);

    void Run(RowCommand command);
    bool Enabled(RowCommand command) const;
    // A key of the grid (inEditor: of its open cell editor) that is a row
    // command: run, and true. In an editor its own keys (select all, Delete,
    // Alt+Up/Down) are left to it.
    bool Key(QKeyEvent* event, bool inEditor);

    // The context menu with the row commands, in the current language.
    QMenu* Menu();
    // Opens it at a point of the grid's viewport; a right click on the number
    // of a row outside the selection selects that row first.
    void ShowMenuAt(const QPoint& viewportPos);
    void ShowMenuAtCurrentCell();

    // What the dialogs end in: one column (3..11) of the rows' channels set to
    // a list position; a TX offset; a group operation (0 copy to, 1 move to,
    // 2 swap with, 3 clear); the rows moved to start at channel.
    void SetColumnOfRows(int fieldCode, int position);
    void SetTxOffsetOfRows(double offsetMHz);
    void GroupOperation(int operation, int otherGroup);
    void MoveRowsToChannel(int channel);

private:
    std::vector<int> TargetRows() const;
    int TargetRow() const;
    void CopyRows();
    void CopyEditorText();
    void Paste(PasteMode mode);
    // Runs op on the document as one step named caption; a refusal is told.
    bool Perform(const std::string& caption, const std::function<ChannelOpResult(Document&)>& op);

    AppContext& ctx_;
    frmCommChInfo& grid_;
    QMenu* menu_ = nullptr;
};

}  // namespace mv::gui
