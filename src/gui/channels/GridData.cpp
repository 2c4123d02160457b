// The channel window: what the grid and the emergency lists show, always read
// from the live record.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "gui/app/AppContext.h"
#include "gui/app/DocumentEdits.h"
#include "gui/app/QtText.h"
#include "gui/channels/BandPanel.h"
#include "core/channels/ChannelOps.h"
#include "core/channels/ChannelView.h"
#include "gui/channels/ChannelTableModel.h"
#include "gui/channels/frmCommChInfo.h"
#include "gui/dialogs/FrmComSet.h"
#include "core/channels/EmergencyChannels.h"
#include "core/text/ChannelTexts.h"

namespace mv::gui {

void frmCommChInfo::SetGridData()
{
    const int group = ctx_.Doc.Record.SelectedGroup;
    Guarded(texts::chinfo_error::ShowChIfoData, [this] { model_->ShowGroup(); });
    bandPanel_->update();

    for (int g = 0; g < GroupCount; ++g) {
        const bool shown = g == group;
        emergencyLabels_[static_cast<std::size_t>(g)]->setVisible(shown);
        emergencyLists_[static_cast<std::size_t>(g)]->setVisible(shown);
    }
    ShowEmergencySelections();
}

void frmCommChInfo::reShowGrid(int row)
{
    Guarded(texts::chinfo_error::ReShowGrid, [&] {
        ShowEmergencySelections();
        model_->ShowRow(row);
        if (FindChannelRecord(ctx_.Doc.Record, ctx_.Doc.Record.SelectedGroup, row) <= 0) text1_->clear();
        bandPanel_->update();
    });
}

void frmCommChInfo::InitComboList()
{
    // Channel numbers in ascending order, as numbers (3, 9, 12).
    const DataFileRecord& rec = ctx_.Doc.Record;
    for (int g = 0; g < GroupCount; ++g) {
        QComboBox* list = emergencyLists_[static_cast<std::size_t>(g)];
        list->clear();
        for (int ch : EmergencyChannelItems(rec, g)) list->addItem(QString::number(ch));
    }
}

void frmCommChInfo::ShowEmergencySelections()
{
    // The stored emergency channel, or the group's lowest channel when the
    // stored one does not exist. Showing it stores nothing: only the user's
    // choice does.
    const DataFileRecord& rec = ctx_.Doc.Record;
    for (int g = 0; g < GroupCount; ++g) {
        QComboBox* list = emergencyLists_[static_cast<std::size_t>(g)];
        if (list->count() == 0) continue;
        QStringList items;
        for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
        const int stored = rec.OptFeatures[static_cast<std::size_t>(EmergencyChannelElement + g)];
        list->setCurrentIndex(list->findText(ComboTextMatch(items, QString::number(stored + 1))));
    }
}

void frmCommChInfo::Combo1_Click(int group, int index)
{
    QComboBox* list = EmergencyList(group);
    if (!list || index < 0) return;
    bool ok = false;
    const int channel = list->itemText(index).toInt(&ok);
    if (!ok) return;
    const QString caption = Q(texts::ChGroupLetters[static_cast<std::size_t>(group)]) + QLatin1Char(' ') +
                            Q(texts::ChEmergencyLabel, ctx_.Lang());
    ChangeDocument(ctx_, caption, [&] {
        ctx_.Doc.Record.OptFeatures[static_cast<std::size_t>(EmergencyChannelElement + group)] =
            static_cast<std::int16_t>(channel - 1);
    }, this);
}

}  // namespace mv::gui
