#pragma once
// The shown channel group as a table model: rows 0..59 are channels 1..60,
// column 0 holds the channel numbers and columns 1..11 the fields (the field
// codes of SaveChannelEdit); the column titles are the horizontal header.
//
// The texts come from core's channel view of the live record. The model keeps
// them only so the view paints without formatting every cell anew: ShowGroup
// and ShowRow fill them again from the record. An edit (setData) goes through
// the document-change entry point as one step of the edit history, with the
// channel window as its source, and the row is shown again from the record,
// so a cell always ends with what was stored.

#include <QAbstractTableModel>
#include <QString>

#include <array>

#include "core/channels/ChannelContext.h"
#include "core/channels/ChannelOps.h"

class QWidget;

namespace mv::gui {

struct AppContext;

class ChannelTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int RowCount = 60;
    static constexpr int ColumnCount = 12;

    // source: the window that shows the model; it is the edits' source.
    ChannelTableModel(AppContext& ctx, QWidget* source, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Stores an edit of a field cell: the typed text (a QString) for the two
    // frequencies, the list position (an int) for the other fields. Returns
    // whether the record changed.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // The column titles in the current language.
    void ShowTitles();
    // Every row of the shown group again from the record.
    void ShowGroup();
    // Channel row (1..60) again from the record.
    void ShowRow(int row);

    // Text of a grid cell in the window's coordinates: row 0 the titles,
    // rows 1..60 the channels.
    QString Text(int row, int col) const;
    // The undo step's name for an edit of a cell: "Channel 5 RX Frequency".
    QString StepCaption(int row, int col) const;
    // How the last setData ended.
    ChannelEditResult LastEdit() const { return lastEdit_; }

Q_SIGNALS:
    // An edit added or deleted a channel: lists of the group's channels follow.
    void ChannelsAddedOrRemoved();

private:
    ChannelContext Channels() const;
    void ClearRow(int row);
    // Shows record in the row of its channel number.
    void FillRow(const ChannelContext& channels, const ChannelRecord& record);

    AppContext& ctx_;
    QWidget* source_;
    std::array<QString, ColumnCount> titles_;
    std::array<std::array<QString, ColumnCount>, RowCount> texts_;
    ChannelEditResult lastEdit_ = ChannelEditResult::Dropped;
};

}  // namespace mv::gui
