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
#include <tuple>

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
#include "core/channels/ToneList.h"
#include "gui/dialogs/FrmComSet.h"
#include "gui/features/TextBoxGuards.h"
#include "core/features/OptFeatureRules.h"
#include "gui/main/frmMain.h"
#include "core/text/ChannelTexts.h"

namespace mv::gui {

namespace {

// Sizes and places, in twips.
constexpr int WindowWidth = 12560;
constexpr int WindowHeight = 9500;
constexpr int TitleRowHeight = 510;
constexpr int GridLeft = 20;
constexpr int GridTop = 620;
constexpr int GridWidth = 12520;
constexpr int ControlTop = 130;
constexpr int LabelGap = 100;  // between a label and its list
constexpr int BandListLeft = 2300;
constexpr int BandListWidth = 3300;
constexpr int GroupListLeft = 6700;
constexpr int GroupListWidth = 800;
constexpr int EmergencyListLeft = 10400;
constexpr int EmergencyListWidth = 1000;
constexpr int CloseWidth = 1200;
constexpr int CloseHeight = 400;
constexpr int BottomMargin = 100;
constexpr int OptionColumnWidth = 1000;
constexpr int RightMargin = WindowWidth - GridLeft - GridWidth;
// Narrower than this the grid scrolls instead of shrinking further.
constexpr int MinGridWidth = 3000;

// Column widths of columns 0..11; columns 3..8 follow SingleChangeData.
constexpr std::array<int, frmCommChInfo::ColumnCount> ColumnWidths{500,  1200, 1200, 1000, 1000, 1000,
                                                                   1000, 1000, 1000, 1000, 1150, 1150};
constexpr int FirstOptionColumn = 3;
constexpr int LastOptionColumn = 8;
constexpr int ToneVisibleItems = 16;

int Px(int twips) { return TwipsToPixels(twips); }

}  // namespace

frmCommChInfo::frmCommChInfo(AppContext& ctx, std::function<void()> newDocument, QWidget* parent)
    : QWidget(parent), ctx_(ctx), newDocument_(std::move(newDocument))
{
    setObjectName(QStringLiteral("frmCommChInfo"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    ctrlTabFilter_ = new CtrlTabFilter(*this);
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
    return new frmCommChInfo(ctx, [&main] { main.LoadNewDoc_(); });
}

QSize frmCommChInfo::sizeHint() const
{
    QSize hint(Px(WindowWidth), Px(WindowHeight));
    // No larger than the visible part of a window area reaching past the
    // screen (less the frame), so arranging the windows keeps Close in sight.
    const QRect room = VisibleWindowArea();
    if (const QWidget* sub = parentWidget(); sub && !room.isEmpty()) {
        const QSize frame = sub->size() - size();
        hint = hint.boundedTo(room.size() - frame).expandedTo(minimumSizeHint());
    }
    return hint;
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
        if (chInfoOpen_) InitComboList();
    });
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    grid_->setTabKeyNavigation(true);
    grid_->verticalHeader()->hide();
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
    for (int col : {field::RxFreq, field::TxFreq}) grid_->setItemDelegateForColumn(col, freqDelegate_);
    text1_ = freqDelegate_->Editor();
    text1_->installEventFilter(this);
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
    timerFocus_.setInterval(10);
    connect(&timerFocus_, &QTimer::timeout, this, &frmCommChInfo::TimerFocus_Timer);

    connect(combo6_, &QComboBox::currentIndexChanged, this, &frmCommChInfo::Combo6_Click);
    connect(combo2_, &QComboBox::activated, this, &frmCommChInfo::Combo2_Click);
    connect(commandClose_, &QPushButton::clicked, this, &frmCommChInfo::CommandClose_Click);
    connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (!quietCurrent_) EnterCell();
    });
    // A click on the current cell whose editor was closed opens it again.
    connect(grid_, &QTableView::pressed, this, [this](const QModelIndex& index) {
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
    combo2_->setCurrentIndex(combo2_->findText(ComboTextMatch(bands, Q(ctx_.Doc.BandText))));
    {
        // Filling the list is no choice of a group.
        const QSignalBlocker quiet(combo6_);
        for (std::string_view letter : texts::ChGroupLetters) combo6_->addItem(Q(letter));
    }

    Guarded(texts::chinfo_error::InitShowGrid, [this] { InitShowGrid(); });
    InitComboList();
    Guarded(texts::chinfo_error::ChangShowByLanguage, [this] { ChangShowByLanguage(); });
    Guarded(texts::chinfo_error::SetGridData, [this] { SetGridData(); });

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
    ApplyOptionColumns();
}

void frmCommChInfo::InitShowGrid()
{
    const QFontMetrics fm = fontMetrics();
    QHeaderView* header = grid_->horizontalHeader();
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
        if (k + 2 >= field::DecTone) {
            list->addItems(tones);
            list->setMaxVisibleItems(ToneVisibleItems);
        }
    }
    text1_->hide();
    for (QComboBox* list : listEditors_) list->hide();
}

void frmCommChInfo::ChangShowByLanguage()
{
    const int lang = ctx_.Lang();
    const int group = ctx_.Doc.Record.SelectedGroup;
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
        list->clear();
        for (const std::string& item : ChannelListItems(fieldCode, lang)) list->addItem(Q(item));
        list->setCurrentIndex(chosen);
    }
    for (int g = 0; g < GroupCount; ++g)
        emergencyLabels_[static_cast<std::size_t>(g)]->setText(Q(EmergencyLabel(g, lang)));
    SetCloseHelpCaptions(this, lang);
    bandPanel_->ShowCaptions();
    PlaceControls();
}

std::vector<frmCommChInfo::ListPlace> frmCommChInfo::ListPlaces(int width) const
{
    // Each label stands LabelGap to the left of its list; every group's
    // emergency label and list share the place of the shown group's.
    const int listHeight = combo2_->sizeHint().height();
    QLabel* emergency = EmergencyLabelOf(std::clamp(combo6_->currentIndex(), 0, GroupCount - 1));
    const std::array<std::tuple<QLabel*, int, int>, 3> pairs{{{bandLabel_, BandListLeft, BandListWidth},
                                                              {groupLabel_, GroupListLeft, GroupListWidth},
                                                              {emergency, EmergencyListLeft, EmergencyListWidth}}};
    std::vector<ListPlace> places;
    const int top = Px(ControlTop);
    // Wide enough: the lists at their places in one row.
    if (width >= Px(GridLeft + EmergencyListLeft + EmergencyListWidth)) {
        for (const auto& [label, left, listWidth] : pairs) {
            const int labelWidth = label->sizeHint().width();
            places.push_back({QRect(Px(left - LabelGap) - labelWidth, top, labelWidth, listHeight),
                              QRect(Px(left), top, Px(listWidth), listHeight)});
        }
        return places;
    }
    // Narrower (a small window area, a large scale): each label and its list
    // follow on as many rows as they need.
    int x = Px(GridLeft);
    int y = top;
    for (const auto& [label, left, listWidth] : pairs) {
        const int labelWidth = label->sizeHint().width();
        const int need = labelWidth + Px(LabelGap) + Px(listWidth);
        if (x > Px(GridLeft) && x + need > width - Px(GridLeft)) {
            x = Px(GridLeft);
            y += listHeight + Px(LabelGap);
        }
        places.push_back({QRect(x, y, labelWidth, listHeight),
                          QRect(x + labelWidth + Px(LabelGap), y, Px(listWidth), listHeight)});
        x += need + 3 * Px(LabelGap);
    }
    return places;
}

int frmCommChInfo::GridTopFor(int width) const
{
    // Below the lists, as far as the first row is from the window's top.
    const std::vector<ListPlace> places = ListPlaces(width);
    int bottom = 0;
    for (const ListPlace& place : places) bottom = std::max(bottom, place.List.bottom() + 1);
    return bottom + Px(GridTop) - Px(ControlTop) - combo2_->sizeHint().height();
}

void frmCommChInfo::PlaceControls()
{
    const int listHeight = combo2_->sizeHint().height();
    const std::vector<ListPlace> places = ListPlaces(width());
    const auto place = [&](QLabel* label, QComboBox* list, const ListPlace& at) {
        list->setGeometry(at.List);
        label->setGeometry(at.Label.x(), at.Label.y(), at.Label.width(), at.Label.height());
    };
    place(bandLabel_, combo2_, places[0]);
    place(groupLabel_, combo6_, places[1]);
    for (int g = 0; g < GroupCount; ++g)
        place(emergencyLabels_[static_cast<std::size_t>(g)], emergencyLists_[static_cast<std::size_t>(g)], places[2]);

    // The grid takes the window's width and height; the Close button stays at
    // its bottom right corner.
    const int gridTop = GridTopFor(width());
    const int closeTop = std::max(height() - Px(BottomMargin + CloseHeight), gridTop + 4 * listHeight);
    const int gridWidth = std::max(Px(MinGridWidth), width() - Px(GridLeft) - Px(RightMargin));
    commandClose_->setGeometry(Px(GridLeft) + gridWidth - Px(CloseWidth), closeTop, Px(CloseWidth), Px(CloseHeight));
    grid_->setGeometry(Px(GridLeft), gridTop, gridWidth, closeTop - Px(BottomMargin) - gridTop);
    const double scale = std::max(1.0, static_cast<double>(gridWidth) / Px(GridWidth));
    if (scale != columnScale_) {
        columnScale_ = scale;
        ApplyColumnWidths();
    }
    bandPanel_->PlaceUnder(grid_, commandClose_);
}

QSize frmCommChInfo::minimumSizeHint() const
{
    // The grid's title row and a few channels, the lists above (on as many
    // rows as the narrowest window needs), the band picture's button and Close below.
    const int listHeight = combo2_->sizeHint().height();
    int width = Px(MinGridWidth);
    for (QLabel* label : {bandLabel_, groupLabel_, EmergencyLabelOf(0)})
        width = std::max(width, label->sizeHint().width() + Px(LabelGap) + Px(BandListWidth));
    width = std::max(width, bandPanel_->ToggleButton()->sizeHint().width() + Px(CloseWidth) + Px(LabelGap));
    width += 2 * Px(GridLeft);
    return {width, GridTopFor(width) + 4 * listHeight + Px(BottomMargin + CloseHeight + BottomMargin)};
}

void frmCommChInfo::ApplyColumnWidths()
{
    for (int c = 0; c < ColumnCount; ++c) {
        const bool option = c >= FirstOptionColumn && c <= LastOptionColumn;
        const int twips = option ? OptionColumnWidth : ColumnWidths[static_cast<std::size_t>(c)];
        grid_->setColumnWidth(c, static_cast<int>(Px(twips) * columnScale_));
    }
}

void frmCommChInfo::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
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

bool frmCommChInfo::ColumnShown(int col) const { return col >= 1 && col < ColumnCount && !grid_->isColumnHidden(col); }

void frmCommChInfo::ReShowChInfoByLanguage()
{
    Guarded(texts::chinfo_error::ChangShowByLanguage, [this] { ChangShowByLanguage(); });
    SetGridData2();
}

void frmCommChInfo::SetGridData2()
{
    Guarded(texts::chinfo_error::SetGridData, [this] { SetGridData(); });
}

ChannelContext frmCommChInfo::Channels()
{
    return ChannelContext{ctx_.Doc, *ctx_.Prompt, ctx_.Lang()};
}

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

QModelIndex frmCommChInfo::IndexOf(int row, int col) const { return model_->index(row - 1, col); }

QComboBox* frmCommChInfo::ListEditor(int k) const
{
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
    return current.isValid() ? current.row() + 1 : 0;
}

int frmCommChInfo::CurrentCol() const
{
    const QModelIndex current = grid_->currentIndex();
    return current.isValid() ? current.column() : 0;
}

}  // namespace mv::gui
