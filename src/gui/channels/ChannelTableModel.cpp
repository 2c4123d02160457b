/*
 * Implements the channel grid's table model over a fixed 60-by-12 array of cached strings. The
 * constructor writes the channel numbers into column 0 once. ShowGroup and ShowRow rewrite only
 * the field columns First..Last from the document record and emit dataChanged for that range, so
 * column 0 never changes. setData wraps SaveChannelEdit in ChangeDocument, keeps the outcome in
 * lastEdit_, shows the edited row again and signals when a channel appeared or vanished. The
 * public helpers take 1-based channel rows while QModelIndex rows are 0-based, so each access
 * subtracts or adds one.
 */
#include "gui/channels/ChannelTableModel.h"

#include "core/channels/ChannelContext.h"
#include "core/channels/ChannelView.h"
#include "core/text/ChannelTexts.h"
#include "core/text/HistoryTexts.h"
#include "gui/app/AppContext.h"
#include "gui/app/DocumentEdits.h"
#include "gui/app/QtText.h"

namespace mv::gui {

namespace {

// The two frequency fields are saved from their typed text; every other field is saved from an
// integer list position, as setData chooses.
bool IsFreqColumn(int col) { return col == field::RxFreq || col == field::TxFreq; }

}  // namespace

ChannelTableModel::ChannelTableModel(AppContext& ctx, QWidget* source, QObject* parent)
    : QAbstractTableModel(parent), ctx_(ctx), source_(source)
{
    // Column 0 is filled only here; ClearRow and FillRow touch only field columns, so the numbers
    // survive every refresh. Model row 4 shows "5".
    for (int r = 0; r < RowCount; ++r) texts_[static_cast<std::size_t>(r)][0] = QString::number(r + 1);
}

// A flat table: only the invisible root has children, so a valid parent yields zero rows, as
// QAbstractTableModel expects.
int ChannelTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : RowCount; }

int ChannelTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant ChannelTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::AccessibleTextRole:
        // Display, edit and accessibility roles all read the same cached text, so an editor starts
        // from exactly what is painted.
        return texts_[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())];
    case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    default: return {};
    }
}

QVariant ChannelTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and out-of-range sections get an empty variant; titles_ stays empty until
    // ShowTitles runs.
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount) return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return titles_[static_cast<std::size_t>(section)];
    return {};
}

Qt::ItemFlags ChannelTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    // The number column is never a current cell; it is selected with its row.
    if (index.column() == 0) return Qt::ItemIsSelectable;
    // No ItemIsEditable is set, so the view never opens its own editor; field values change only
    // through an explicit setData call.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

bool ChannelTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Reset first, so every early return leaves LastEdit reporting Dropped.
    lastEdit_ = ChannelEditResult::Dropped;
    if (role != Qt::EditRole || !index.isValid() || index.column() < field::First || index.column() > field::Last)
        return false;
    // Model row 0 is channel 1; StepCaption, SaveChannelEdit and ShowRow all take the 1-based
    // channel number.
    const int row = index.row() + 1;
    const int col = index.column();
    const ChannelContext channels = Channels();
    // ChangeDocument makes the save one edit-history step named by StepCaption, with source_ as
    // the window it came from.
    ChangeDocument(ctx_, StepCaption(row, col), [&] {
        // Frequencies pass their UTF-8 text so the core parses it; other fields pass
        // value.toInt(), which gives 0 for a value that is not a number.
        lastEdit_ = IsFreqColumn(col) ? SaveChannelEdit(channels, row, col, U(value.toString()))
                                      : SaveChannelEdit(channels, row, col, value.toInt());
    }, source_);
    // Also when nothing was stored: the record's value replaces what was typed.
    ShowRow(row);
    // Only these two results change which channels exist in the group; changing a field of an
    // existing channel emits nothing.
    if (lastEdit_ == ChannelEditResult::Added || lastEdit_ == ChannelEditResult::Deleted)
        Q_EMIT ChannelsAddedOrRemoved();
    // Any result other than Dropped counts as a change.
    return lastEdit_ != ChannelEditResult::Dropped;
}

void ChannelTableModel::ShowTitles()
{
    const int lang = ctx_.Lang();
    for (int c = 0; c < ColumnCount; ++c)
        titles_[static_cast<std::size_t>(c)] = Q(texts::ChColumnTitles[static_cast<std::size_t>(c)], lang);
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

// Bundles the document, the prompt and the current language for the core's channel functions;
// Prompt is dereferenced, so it must be set.
ChannelContext ChannelTableModel::Channels() const { return ChannelContext{ctx_.Doc, *ctx_.Prompt, ctx_.Lang()}; }

void ChannelTableModel::ClearRow(int row)
{
    // row is the 1-based channel number, so channel 1 is texts_[0].
    auto& cells = texts_[static_cast<std::size_t>(row - 1)];
    for (int c = field::First; c <= field::Last; ++c) cells[static_cast<std::size_t>(c)].clear();
}

void ChannelTableModel::FillRow(const ChannelContext& channels, const ChannelRecord& record)
{
    // A damaged record's channel number may have no row to show it in.
    if (record.ChNo < 1 || record.ChNo > RowCount) return;
    // ChannelRowTexts formats the whole record, but only columns First..Last are copied, keeping
    // the channel number in column 0.
    const auto shown = ChannelRowTexts(channels, record);
    auto& cells = texts_[static_cast<std::size_t>(record.ChNo - 1)];
    for (int c = field::First; c <= field::Last; ++c)
        cells[static_cast<std::size_t>(c)] = Q(shown[static_cast<std::size_t>(c)]);
}

void ChannelTableModel::ShowGroup()
{
    const DataFileRecord& rec = ctx_.Doc.Record;
    const int group = rec.SelectedGroup;
    // Every row is cleared first, so rows whose channel no longer exists end up empty.
    for (int r = 1; r <= RowCount; ++r) ClearRow(r);
    const ChannelContext channels = Channels();
    const int count = ChannelRecordsInUse(rec, group);
    // Records are taken by position 1..count but drawn in the row of their own channel number:
    // records at positions 1 and 2 holding channels 7 and 30 fill rows 7 and 30.
    for (int p = 1; p <= count; ++p) FillRow(channels, rec.Record(group, p));
    // One dataChanged over all field cells repaints the grid once instead of row by row.
    Q_EMIT dataChanged(index(0, field::First), index(RowCount - 1, field::Last));
}

void ChannelTableModel::ShowRow(int row)
{
    if (row < 1 || row > RowCount) return;
    ClearRow(row);
    const DataFileRecord& rec = ctx_.Doc.Record;
    const int group = rec.SelectedGroup;
    // A position above zero means the channel exists in the group; otherwise the row stays
    // cleared, which is how a deleted channel disappears.
    if (const int p = FindChannelRecord(rec, group, row); p > 0) FillRow(Channels(), rec.Record(group, p));
    Q_EMIT dataChanged(index(row - 1, field::First), index(row - 1, field::Last));
}

QString ChannelTableModel::Text(int row, int col) const
{
    if (col < 0 || col >= ColumnCount) return {};
    // Window row 0 is the header, so Text(1, c) reads texts_[0][c]; anything out of range gives an
    // empty string.
    if (row == 0) return titles_[static_cast<std::size_t>(col)];
    if (row < 1 || row > RowCount) return {};
    return texts_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col)];
}

QString ChannelTableModel::StepCaption(int row, int col) const
{
    const int lang = ctx_.Lang();
    // A column outside 0..11 still gives a caption, only with an empty title.
    const QString title = col >= 0 && col < ColumnCount ? Q(texts::ChColumnTitles[static_cast<std::size_t>(col)], lang)
                                                       : QString();
    // The step prefix, the channel number and the column title, joined by one space.
    return Q(texts::StepChannel, lang) + QString::number(row) + QLatin1Char(' ') + title;
}

}  // namespace mv::gui
