// The channel window: its controls, loading, captions and placement.

#include "gui/channels/frmCommChInfo.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>

#include "gui/app/AppContext.h"
#include "gui/app/ButtonCaptions.h"
#include "gui/app/QtText.h"
#include "gui/app/Twips.h"
#include "gui/channels/BandPanel.h"
#include "core/channels/ChannelOps.h"
#include "core/channels/ChannelView.h"
#include "gui/channels/ChannelDelegates.h"
#include "gui/channels/ChannelRowController.h"
#include "gui/channels/ChannelTableModel.h"
#include "gui/channels/GridSizes.h"
#include "core/channels/ToneList.h"
#include "gui/dialogs/FrmComSet.h"
#include "gui/features/TextBoxGuards.h"
#include "core/features/OptFeatureRules.h"
#include "gui/main/frmMain.h"
#include "core/text/ChannelTexts.h"

namespace mv::gui {

using namespace chinfo_size;


// ctx_ is held by reference, so the AppContext must outlive the window.
frmCommChInfo::frmCommChInfo(AppContext& ctx, std::function<void()> newDocument, QWidget* parent)
    : QWidget(parent), ctx_(ctx), newDocument_(std::move(newDocument))
{
    setObjectName(QStringLiteral("frmCommChInfo"));
    // Closing leaves the object alive; only its destruction frees it, which is why the destructor
    // clears the open flags itself.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Parented to this window, so it is deleted with it; the destructor also takes it off the
    // application.
    ctrlTabFilter_ = new CtrlTabFilter(*this);
    // BuildControls must come first because Form_Load fills and places the controls it creates.
    // Form_Load runs guarded, so a failure shows its message and the constructor still completes.
    BuildControls();
    Guarded(texts::chinfo_error::FormLoad, [this] { Form_Load(); });
}

frmCommChInfo::~frmCommChInfo()
{
    // A window destroyed without closing (the main window going away) stores
    // nothing more; only redrawing stops.
    chInfoOpen_ = false;
    chInfoShown_ = false;
    qApp->removeEventFilter(ctrlTabFilter_);
}

QWidget* frmCommChInfo::Create(AppContext& ctx, frmMain& main)
{
    // The lambda holds main by reference, so the main window must outlive this window; no parent
    // is given here.
    return new frmCommChInfo(ctx, [&main] { main.LoadNewDoc_(); });
}

void frmCommChInfo::BuildControls()
{
    bandLabel_ = new QLabel(this);
    bandLabel_->setObjectName(QStringLiteral("Label1"));
    combo2_ = new QComboBox(this);
    combo2_->setObjectName(QStringLiteral("Combo2"));
    groupLabel_ = new QLabel(this);
    groupLabel_->setObjectName(QStringLiteral("Label2"));
    combo6_ = new QComboBox(this);
    combo6_->setObjectName(QStringLiteral("Combo6"));
    // One label and one emergency list per group. g is captured by value, so each list reports its
    // own group: choosing entry 2 in Combo1_3 calls Combo1_Click(3, 2).
    for (int g = 0; g < GroupCount; ++g) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Label3_%1").arg(g));
        auto* list = new QComboBox(this);
        list->setObjectName(QStringLiteral("Combo1_%1").arg(g));
        emergencyLabels_[static_cast<std::size_t>(g)] = label;
        emergencyLists_[static_cast<std::size_t>(g)] = list;
        connect(list, &QComboBox::activated, this, [this, g](int index) { Combo1_Click(g, index); });
    }

    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("MSFlexGrid1"));
    model_ = new ChannelTableModel(ctx_, this, this);
    rows_ = new ChannelRowController(ctx_, *this);
    grid_->setModel(model_);
    // A channel added or deleted by an edit: the emergency lists offer what the group holds.
    connect(model_, &ChannelTableModel::ChannelsAddedOrRemoved, this, [this] {
        // Only after Form_Load has set chInfoOpen_; changes made while loading do not refill the
        // lists.
        if (chInfoOpen_) InitComboList();
    });
    // The view never opens editors itself; EnterCell opens them. Clicks select no cells: row
    // selection is handled by the window's own filter on the channel-number column.
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    grid_->setTabKeyNavigation(true);
    grid_->verticalHeader()->hide();
    // Fixed sections: widths come only from ApplyColumnWidths and heights from InitShowGrid, so
    // the user cannot drag them.
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->horizontalHeader()->setDefaultAlignment(Qt::Alignment::fromInt(Qt::AlignCenter | Qt::TextWordWrap));
    grid_->horizontalHeader()->setHighlightSections(false);
    grid_->horizontalHeader()->setSectionsClickable(false);
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->setWordWrap(false);
    grid_->setItemDelegate(new ChannelCellDelegate(grid_));
    grid_->installEventFilter(this);
    // Row selection by the channel-number column, and the row commands' menu.
    grid_->viewport()->installEventFilter(this);

    // The columns' editors come from their delegates and live on the grid's
    // viewport, so they scroll with their cell.
    freqDelegate_ = new FreqEditorDelegate(grid_);
    // RxFreq and TxFreq share one delegate and therefore the single line editor text1_.
    for (int col : {field::RxFreq, field::TxFreq}) grid_->setItemDelegateForColumn(col, freqDelegate_);
    text1_ = freqDelegate_->Editor();
    text1_->installEventFilter(this);
    // List editor k serves column k + 2 and sits at array index k - 1: k = 1 gives column 3 and
    // index 0, k = 9 gives column 11 and index 8.
    for (int k = 1; k <= ListEditorCount; ++k) {
        auto* delegate = new ListEditorDelegate(grid_, k);
        grid_->setItemDelegateForColumn(k + 2, delegate);
        listDelegates_[static_cast<std::size_t>(k - 1)] = delegate;
        listEditors_[static_cast<std::size_t>(k - 1)] = delegate->Editor();
        delegate->Editor()->installEventFilter(this);
    }

    commandClose_ = new QPushButton(this);
    commandClose_->setObjectName(QStringLiteral("CommandClose"));
    bandPanel_ = new BandPanel(ctx_, this);
    // The window's keys (Ctrl+Tab, F6, Ctrl+PgDn/PgUp) work from its other controls too.
    for (QWidget* control : std::initializer_list<QWidget*>{combo2_, combo6_, bandPanel_->ToggleButton(), commandClose_})
        control->installEventFilter(this);
    for (QComboBox* list : emergencyLists_) list->installEventFilter(this);

    timerFocus_.setObjectName(QStringLiteral("TimerFocus"));
    timerFocus_.setSingleShot(true);
    // A single-shot 10 ms timer, so TimerFocus_Timer runs after the events now being handled.
    timerFocus_.setInterval(10);
    connect(&timerFocus_, &QTimer::timeout, this, &frmCommChInfo::TimerFocus_Timer);

    // currentIndexChanged also fires on changes made by code, hence the signal blocker while
    // Form_Load fills the list. The band list reacts only to the user's choice (activated).
    connect(combo6_, &QComboBox::currentIndexChanged, this, &frmCommChInfo::Combo6_Click);
    connect(combo2_, &QComboBox::activated, this, &frmCommChInfo::Combo2_Click);
    connect(commandClose_, &QPushButton::clicked, this, &frmCommChInfo::CommandClose_Click);
    connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        // SetCurrentCellQuietly sets quietCurrent_ so that a move made by code opens no editor and
        // stores nothing.
        if (!quietCurrent_) EnterCell();
    });
    // A click on the current cell whose editor was closed opens it again.
    connect(grid_, &QTableView::pressed, this, [this](const QModelIndex& index) {
        // The view's row + 1 is the grid row because row 0 is the title row. A press on view row
        // 4, column 2, while the current cell is row 5, column 2 with no editor open, reopens the
        // editor there.
        if (index.row() + 1 == CurrentRow() && index.column() == CurrentCol() && !OpenEditor()) EnterGridEdit();
    });
}

void frmCommChInfo::Form_Load()
{
    resize(sizeHint());
    const QStringList bands = [] {
        QStringList list;
        for (const std::string& b : BandListItems()) list << Q(b);
        return list;
    }();
    combo2_->addItems(bands);
    // When no band matches, findText gives -1 and the list shows no choice.
    combo2_->setCurrentIndex(combo2_->findText(ComboTextMatch(bands, Q(ctx_.Doc.BandText))));
    {
        // Filling the list is no choice of a group.
        const QSignalBlocker quiet(combo6_);
        for (std::string_view letter : texts::ChGroupLetters) combo6_->addItem(Q(letter));
    }

    // Grid, emergency lists, captions, then data: the captions step fills the list editors that
    // SetGridData's rows use.
    Guarded(texts::chinfo_error::InitShowGrid, [this] { InitShowGrid(); });
    InitComboList();
    Guarded(texts::chinfo_error::ChangShowByLanguage, [this] { ChangShowByLanguage(); });
    Guarded(texts::chinfo_error::SetGridData, [this] { SetGridData(); });

    // Both flags are raised only after the data is in, so the model's add/remove handler and the
    // first activation act only from here on.
    firstActivationPending_ = true;
    chInfoOpen_ = true;
    // The editor of row 1, column 1 opens at the first activation, not now.
    SetCurrentCellQuietly(1, field::RxFreq);
    bandListLive_ = true;
    rightClickGuard_ = new RightClickGuard(this);
    rightClickGuard_->Install(text1_);
    // Installed again so this window sees the right button first: it opens the
    // row commands' menu instead of the editor's own (which stays refused).
    text1_->installEventFilter(this);
    // Last, so hiding option columns applies to a fully built grid.
    ApplyOptionColumns();
}

void frmCommChInfo::InitShowGrid()
{
    const QFontMetrics fm = fontMetrics();
    QHeaderView* header = grid_->horizontalHeader();
    // Room for two wrapped title lines: with a font 13 px high the header is at least 32 px, or
    // the twip height in pixels if that is larger.
    header->setFixedHeight(std::max(Px(TitleRowHeight), 2 * fm.height() + 6));
    // Rows as high as a list editor, so each editor covers exactly its cell.
    const int rowHeight = std::max(fm.height() + 8, listEditors_[0]->minimumSizeHint().height());
    grid_->verticalHeader()->setDefaultSectionSize(rowHeight);
    ApplyColumnWidths();

    QStringList tones;
    for (const std::string& t : ToneList()) tones << Q(t);
    for (int k = 1; k <= ListEditorCount; ++k) {
        QComboBox* list = ListEditor(k);
        list->setFixedHeight(rowHeight);
        // Columns from DecTone onward get the tone list; their items do not depend on the
        // language, so ChangShowByLanguage skips them.
        if (k + 2 >= field::DecTone) {
            list->addItems(tones);
            list->setMaxVisibleItems(ToneVisibleItems);
        }
    }
    // Editors stay hidden until a cell is entered.
    text1_->hide();
    for (QComboBox* list : listEditors_) list->hide();
}

void frmCommChInfo::ChangShowByLanguage()
{
    const int lang = ctx_.Lang();
    const int group = ctx_.Doc.Record.SelectedGroup;
    // An out-of-range stored group leaves the list unchanged. A changed index fires Combo6_Click,
    // because this call is not blocked.
    if (group >= 0 && group < GroupCount) combo6_->setCurrentIndex(group);
    ShowTitle();

    bandLabel_->setText(Q(texts::ChBandLabel, lang));
    groupLabel_->setText(Q(texts::ChGroupLabel, lang));
    model_->ShowTitles();

    for (int k = 1; k <= ListEditorCount; ++k) {
        const int fieldCode = k + 2;
        if (fieldCode > field::Scan) continue;
        QComboBox* list = ListEditor(k);
        const QSignalBlocker quiet(list);
        // An open editor keeps its choice through the new captions.
        const int chosen = list->currentIndex();
        // The blocker keeps the clear and refill from counting as a choice; a list with no choice
        // (-1) stays without one.
        list->clear();
        for (const std::string& item : ChannelListItems(fieldCode, lang)) list->addItem(Q(item));
        list->setCurrentIndex(chosen);
    }
    for (int g = 0; g < GroupCount; ++g)
        emergencyLabels_[static_cast<std::size_t>(g)]->setText(Q(EmergencyLabel(g, lang)));
    SetCloseHelpCaptions(this, lang);
    bandPanel_->ShowCaptions();
    // Placed last because the new captions change the labels' widths.
    PlaceControls();
}

void frmCommChInfo::ShowTitle()
{
    setWindowTitle(Q(ChannelWindowTitle(ctx_.Lang(), titleChannel_, ctx_.Doc.Record.SelectedGroup)));
}

void frmCommChInfo::ApplyOptionColumns()
{
    SetOptionColumnsVisible(ChannelOptionColumnsVisible(ctx_.Doc.Record.OptFeatures));
}

void frmCommChInfo::SetOptionColumnsVisible(bool visible)
{
    for (int c = FirstOptionColumn; c <= LastOptionColumn; ++c) {
        grid_->setColumnHidden(c, !visible);
    }
    if (visible) ApplyColumnWidths();
    // An editor over a column that just went away stores its value and closes.
    if (!visible && editCol_ >= FirstOptionColumn && editCol_ <= LastOptionColumn) {
        SaveShowGridData();
        SetEditNoVisable();
    }
}

// Column 0 (channel numbers) and any out-of-range column count as not shown.
bool frmCommChInfo::ColumnShown(int col) const { return col >= 1 && col < ColumnCount && !grid_->isColumnHidden(col); }

void frmCommChInfo::ReShowChInfoByLanguage()
{
    Guarded(texts::chinfo_error::ChangShowByLanguage, [this] { ChangShowByLanguage(); });
    // Captions first, then the data shown in them.
    SetGridData2();
}

void frmCommChInfo::SetGridData2()
{
    Guarded(texts::chinfo_error::SetGridData, [this] { SetGridData(); });
}

ChannelContext frmCommChInfo::Channels()
{
    // Built fresh on each call, so it always carries the current language.
    return ChannelContext{ctx_.Doc, *ctx_.Prompt, ctx_.Lang()};
}

// Catches every exception, including non-standard ones. The report is guarded as well, so a
// failing prompt cannot escape either; false lets the caller stop its own sequence.
bool frmCommChInfo::Guarded(const char* failureText, const std::function<void()>& procedure)
{
    try {
        procedure();
        return true;
    } catch (...) {
        try {
            ctx_.Prompt->Tell(failureText);
        } catch (...) {
            // Nothing more can be told; the window stays as it is.
        }
        return false;
    }
}

QString frmCommChInfo::CellText(int row, int col) const { return model_->Text(row, col); }

// Grid row 1 is model row 0; row 0 (titles) gives an invalid index.
QModelIndex frmCommChInfo::IndexOf(int row, int col) const { return model_->index(row - 1, col); }

QComboBox* frmCommChInfo::ListEditor(int k) const
{
    // Outside 1..9 the result is nullptr, so callers must check it.
    if (k < 1 || k > ListEditorCount) return nullptr;
    return listEditors_[static_cast<std::size_t>(k - 1)];
}

QComboBox* frmCommChInfo::EmergencyList(int g) const
{
    if (g < 0 || g >= GroupCount) return nullptr;
    return emergencyLists_[static_cast<std::size_t>(g)];
}

QLabel* frmCommChInfo::EmergencyLabelOf(int g) const
{
    if (g < 0 || g >= GroupCount) return nullptr;
    return emergencyLabels_[static_cast<std::size_t>(g)];
}

int frmCommChInfo::CurrentRow() const
{
    const QModelIndex current = grid_->currentIndex();
    // No current cell gives 0, the window's "none"; view row 0 is grid row 1.
    return current.isValid() ? current.row() + 1 : 0;
}

int frmCommChInfo::CurrentCol() const
{
    const QModelIndex current = grid_->currentIndex();
    // 0 here means either no current cell or the channel-number column; CurrentRow tells them
    // apart.
    return current.isValid() ? current.column() : 0;
}

}  // namespace mv::gui
