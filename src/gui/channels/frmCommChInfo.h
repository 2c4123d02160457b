#pragma once
// The channel window: one channel group at a time as a grid of 60 channels and
// 11 settings, each cell edited in place; the document's band, the group shown
// and each group's emergency channel.
//
// The grid is a table view of the shown group (ChannelTableModel), its editors
// come from the columns' delegates (ChannelDelegates.h) and its row selection
// is the view's selection model. The window keeps nothing of the document.
// Every cell the user leaves goes through the model's setData, which stores it
// with SaveChannelEdit at once as one step of the edit history with this
// window as its source and shows the row again from the record; the window
// refills the emergency lists when a channel came or went, the other windows
// follow on the document-changed signal. The window only decides which cell is
// being edited and when: entering and leaving cells by the keys and the mouse.
//
// Grid coordinates follow the table the user sees: row 0 is the title row and
// rows 1..60 are the channels; column 0 holds the channel numbers and columns
// 1..11 are the field codes of SaveChannelEdit. Row 0 as current row means
// "no current cell".

#include <QPersistentModelIndex>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/channels/ChannelContext.h"
#include "core/channels/ChannelOps.h"
#include "core/channels/ChannelRows.h"
#include "gui/channels/RowCommands.h"
#include "gui/editors/ChannelGridColumns.h"
#include "gui/editors/EditorWindow.h"

class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QModelIndex;
class QMouseEvent;
class QPushButton;
class QTableView;

namespace mv::gui {

struct AppContext;
class frmMain;
class RightClickGuard;
class BandPanel;
class ChannelRowController;
class ChannelTableModel;
class FreqEditorDelegate;
class ListEditorDelegate;

class frmCommChInfo : public QWidget,
                      public EditorWindow,
                      public ChannelGridColumns {
    Q_OBJECT
public:
    static constexpr int RowCount = 60;      // channel rows 1..60
    static constexpr int ColumnCount = 12;   // column 0 and fields 1..11
    static constexpr int ListEditorCount = 9;  // list editor k serves column k + 2
    static constexpr int GroupCount = 6;

    // newDocument starts a new document from the band's template after the
    // current event (the main window's LoadNewDoc_).
    frmCommChInfo(AppContext& ctx, std::function<void()> newDocument, QWidget* parent = nullptr);
    ~frmCommChInfo() override;

    // The registry's factory: the window bound to the main window.
    static QWidget* Create(AppContext& ctx, frmMain& main);

    // Operations other windows and the channel operations call.
    void InitComboList();
    void ReShowChInfoByLanguage();
    void SetGridData2();
    void reShowGrid(int row);
    void SetEditNoVisable();
    bool IsChInfoOpen() const { return chInfoOpen_; }
    bool IsChInfoShown() const { return chInfoShown_; }
    void SetOptionColumnsVisible(bool visible) override;
    void CommitEdit() override;
    void ShowDocument() override;

    // The grid's own procedures, public as the other windows of the program
    // may move the edit too.
    bool FlexConcludeRx();
    void SetGridFocus(int column);
    void EnterGridEdit();
    void GridNextLine();
    void GridNextCol();

    // Controls (also found by object name: MSFlexGrid1, Text1, Combo8_1..9,
    // Combo1_0..5, Label3_0..5, Combo2, Combo6, CommandClose).
    QTableView* Grid() const { return grid_; }
    ChannelTableModel* Model() const { return model_; }
    QLineEdit* FreqEditor() const { return text1_; }
    QComboBox* ListEditor(int k) const;        // k = 1..9
    QComboBox* EmergencyList(int g) const;     // g = 0..5
    QLabel* EmergencyLabelOf(int g) const;     // g = 0..5
    QComboBox* BandList() const { return combo2_; }
    QComboBox* GroupList() const { return combo6_; }
    QTimer& TimerFocus() { return timerFocus_; }
    BandPanel* BandPicture() const { return bandPanel_; }

    // The cell being (or last) edited, and the current cell; 0 = none.
    int EditRow() const { return editRow_; }
    int EditCol() const { return editCol_; }
    int CurrentRow() const;
    int CurrentCol() const;
    // Text of a grid cell (row 0: titles; column 0: channel numbers).
    QString CellText(int row, int col) const;

    QSize sizeHint() const override;
    // Small enough for any window area: the grid scrolls, the lists take more rows.
    QSize minimumSizeHint() const override;

    // The commands on many rows (Edit menu, context menu, keys) and the
    // grid's context menu.
    ChannelRowController& Rows() const { return *rows_; }
    // GridRowView.cpp, for the row commands: the open editor's value (the
    // selected part of a typed frequency) or else the current cell's; a plain
    // value put into the current cell's editor as if typed (false when it
    // fits none); the group shown again after an operation, rows selected.
    QString EditorText() const;
    bool PasteIntoEditor(const QString& text);
    void ShowRows(const std::vector<int>& rows);
    // Runs a procedure; an unexpected failure shows its message and ends only
    // that procedure, the window stays open.
    bool Guarded(const char* failureText, const std::function<void()>& procedure);

    // GridSelection.cpp: rows selected by the channel-number column.
    std::vector<int> SelectedRows() const;
    void SelectRows(const std::vector<int>& rows);
    bool IsRowSelected(int row) const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // frmCommChInfo.cpp: building and captions.
    void BuildControls();
    void Form_Load();
    void InitShowGrid();
    void ChangShowByLanguage();
    void PlaceControls();
    // Where the band, group and emergency labels and lists go in a window this
    // wide: at their places in one row, or on more rows when it is narrower.
    struct ListPlace {
        QRect Label;
        QRect List;
    };
    std::vector<ListPlace> ListPlaces(int width) const;
    // The grid's top in a window this wide.
    int GridTopFor(int width) const;
    void ShowTitle();
    void ApplyOptionColumns();
    // Column widths: the twip sizes, widened in step with a grid wider than at first.
    void ApplyColumnWidths();

    // GridData.cpp: what the grid shows.
    void SetGridData();
    void ShowEmergencySelections();
    void Combo1_Click(int group, int index);

    // GridEditing.cpp: entering cells, the editors and saving.
    void EnterCell();
    // Stores the open editor's value and closes it. False when the typed
    // frequency was refused: the editor stays open over its cell for correction.
    bool SaveShowGridData();
    void TimerFocus_Timer();
    // The typed frequency may be stored (empty text included); otherwise the
    // user has been told why not.
    bool TypedFreqAccepted(const QString& typed);
    // Keeps the refused text in the editor over its cell, selected.
    void KeepRefusedEdit();
    // Opens editor over cell (row, col) as the view's persistent editor there,
    // filled from the model; an editor open elsewhere is closed first.
    void OpenEditorAt(QWidget* editor, int row, int col);
    // Stores what editor holds into cell (row, col) through its delegate.
    void StoreEditor(QWidget* editor, int row, int col);
    // Where editor is open; none for a widget that is no editor.
    QPersistentModelIndex* OpenPlaceOf(QWidget* editor);
    // Closes the open editor without storing (Escape).
    void CancelEdit();
    // The editor open over the current cell, or none.
    QWidget* OpenEditor() const;
    void Text1_Validate();
    void Combo8_Validate();
    void CompletePendingEdit();
    void HideEditor(QWidget* editor);
    // The current cell; quietly: without entering it (no editor opens, nothing
    // is stored).
    void SetCurrentCell(int row, int col);
    void SetCurrentCellQuietly(int row, int col);
    QModelIndex IndexOf(int row, int col) const;
    bool ColumnShown(int col) const;

    // GridKeys.cpp: keys of the editors and of the grid.
    bool Text1_KeyPress(QKeyEvent* event);
    bool Combo8_KeyPress(QKeyEvent* event);
    bool Grid_KeyPress(QKeyEvent* event);
    bool MoveByKey(QKeyEvent* event, bool textEditor);
    // Keys an open editor keeps from the grid: Escape, F2, F4, Alt+Up/Down.
    bool EditorKey(QKeyEvent* event);
    // Keys of the whole window: Ctrl+Tab and F6 to the other controls,
    // Ctrl+PgDn/PgUp to another group, Shift+F10 for the row menu.
    bool WindowKey(QKeyEvent* event);
    std::vector<QWidget*> FocusCycle() const;
    bool IsWindowControl(QObject* watched) const;
    void FocusNextControl(int step);
    void GridPrevCol();
    void MoveToRow(int row);
    void MoveToCol(int col);

    // GridEvents.cpp: the window's other events.
    void Combo6_Click(int index);
    void Combo2_Click(int index);
    void Form_Activate();
    void FitIntoWindowArea();
    QWidget* WindowAreaViewport() const;
    // The window area's part on the screen when it reaches past the screen's
    // edge; empty when it lies wholly on the screen.
    QRect VisibleWindowArea() const;
    void Form_Unload();
    void CommandClose_Click();

    // GridSelection.cpp.
    bool NumberColumnPress(QMouseEvent* event);
    // Shift+Up/Down: the rows from the anchor to row selected, the cursor there.
    void ExtendRowsTo(int row);
    // Puts the current cell on row (its column kept) with no editor open.
    void MoveCursorBeside(int row);
    void EndRowSelection();
    // The context the channel operations work in.
    ChannelContext Channels();

    // Installed on the application while the window is shown (filters
    // installed later run earlier).
    class CtrlTabFilter : public QObject {
    public:
        explicit CtrlTabFilter(frmCommChInfo& window) : QObject(&window), window_(window) {}
        bool eventFilter(QObject* watched, QEvent* event) override;

    private:
        frmCommChInfo& window_;
    };

    AppContext& ctx_;
    std::function<void()> newDocument_;
    CtrlTabFilter* ctrlTabFilter_ = nullptr;

    QLabel* bandLabel_ = nullptr;
    QComboBox* combo2_ = nullptr;
    QLabel* groupLabel_ = nullptr;
    QComboBox* combo6_ = nullptr;
    std::array<QLabel*, GroupCount> emergencyLabels_{};
    std::array<QComboBox*, GroupCount> emergencyLists_{};
    QTableView* grid_ = nullptr;
    ChannelTableModel* model_ = nullptr;
    FreqEditorDelegate* freqDelegate_ = nullptr;
    std::array<ListEditorDelegate*, ListEditorCount> listDelegates_{};
    // The delegates' editors.
    QLineEdit* text1_ = nullptr;
    std::array<QComboBox*, ListEditorCount> listEditors_{};
    // Where each editor is open (Text1, then Combo8_1..9); invalid when closed.
    std::array<QPersistentModelIndex, ListEditorCount + 1> openAt_{};
    QPushButton* commandClose_ = nullptr;
    BandPanel* bandPanel_ = nullptr;
    RightClickGuard* rightClickGuard_ = nullptr;
    QTimer timerFocus_;

    // Edit state.
    int editRow_ = 0;
    int editCol_ = 0;
    int editTopRow_ = 0;
    int focusCol_ = 0;
    int titleChannel_ = 1;
    bool rxRedirect_ = false;
    bool skipNextEnter_ = false;
    // Set while the window moves the current cell without entering it.
    bool quietCurrent_ = false;
    bool chInfoOpen_ = false;
    bool chInfoShown_ = false;
    bool firstActivationPending_ = false;
    bool bandListLive_ = false;
    // The grid's width against its first width (never below 1).
    double columnScale_ = 1.0;
    // Set while the window itself hides an editor, so the focus it loses then
    // is not taken for the user leaving the editor.
    bool hidingEditor_ = false;
    // Set while the window closes; the last refused frequency text.
    bool closing_ = false;
    QString refusedText_;

    // The anchor of Shift-clicks; the rows themselves are the view's selection.
    int anchorRow_ = 0;
    ChannelRowController* rows_ = nullptr;
};

}  // namespace mv::gui
