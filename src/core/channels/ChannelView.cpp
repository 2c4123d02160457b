/*
 * Turns channel records and field codes into the texts of the channel grid: the cells of a row,
 * the items the list editors offer, the window title and the emergency-channel labels and choices.
 * Switch cells and switch list items both come from ChannelSwitchText, so a switch cell always
 * reads like one of its editor's items.
 */
#include "core/channels/ChannelView.h"

#include <algorithm>

#include "core/channels/ChannelOps.h"
#include "core/channels/FreqText.h"
#include "core/base/NumberText.h"
#include "core/channels/ToneList.h"
#include "core/text/ChannelTexts.h"

namespace mv {

namespace {

std::string GroupLetter(int group)
{
    // Empty outside the letter table, so a bad group gives a title or label without a letter.
    if (group < 0 || group >= static_cast<int>(texts::ChGroupLetters.size())) return {};
    return std::string(texts::ChGroupLetters[static_cast<std::size_t>(group)]);
}

}  // namespace

std::string ChannelSwitchText(int fieldCode, int value, int languageIndex)
{
    if (value != 0 && value != 1) return {};
    // Items are looked up at value + 1, so position 0 is item 1. Scan has its own pair of items,
    // and Busy..RogerBeep share one.
    if (fieldCode == field::Scan) return texts::ChScanItems.In(static_cast<std::size_t>(value + 1), languageIndex);
    if (fieldCode >= field::Busy && fieldCode <= field::RogerBeep)
        return texts::ChSwitchItems.In(static_cast<std::size_t>(value + 1), languageIndex);
    return {};
}

std::vector<std::string> ChannelListItems(int fieldCode, int languageIndex)
{
    if (fieldCode == field::DecTone || fieldCode == field::EncTone)
        return std::vector<std::string>(ToneList().begin(), ToneList().end());
    if (fieldCode < field::Busy || fieldCode > field::Scan) return {};
    return {ChannelSwitchText(fieldCode, 0, languageIndex), ChannelSwitchText(fieldCode, 1, languageIndex)};
}

std::vector<std::string> BandListItems() { return {Band0Text, Band1Text}; }

std::array<std::string, ChannelColumnCount> ChannelRowTexts(const ChannelContext& ctx,
                                                            const ChannelRecord& record)
{
    std::array<std::string, ChannelColumnCount> cells;
    // Cells are placed by field code, so a column index and its field code are the same number.
    cells[0] = FormatInteger(record.ChNo);
    cells[field::RxFreq] = FreqStoreToText(ctx, record.RxFreq.Str());
    cells[field::TxFreq] = FreqStoreToText(ctx, record.TxFreq.Str());
    for (int f = field::Busy; f <= field::Scan; ++f)
        cells[static_cast<std::size_t>(f)] = ChannelSwitchText(f, *SwitchMember(record, f), ctx.LanguageIndex);
    // A triple that is not in the list gives a negative position, which is handed to ToneText as
    // it is.
    cells[field::DecTone] = ToneText(TonePositionFromTriple(record.DecType, record.DecCtcss, record.DecDcs));
    cells[field::EncTone] = ToneText(TonePositionFromTriple(record.EncType, record.EncCtcss, record.EncDcs));
    return cells;
}

std::string ChannelWindowTitle(int languageIndex, int titleChannel, int group)
{
    // The channel number is followed directly by "]", then "---" and the group letter.
    return texts::ChWindowTitle.In(languageIndex) + " " + FormatInteger(titleChannel) + "]" + "---" +
           GroupLetter(group);
}

std::string EmergencyLabel(int group, int languageIndex)
{
    return GroupLetter(group) + " " + texts::ChEmergencyLabel.In(languageIndex);
}

std::vector<int> EmergencyChannelItems(const DataFileRecord& rec, int g)
{
    std::vector<int> items;
    const int count = ChannelRecordsInUse(rec, g);
    // Records in use come in creation order, so their channel numbers are sorted for the list.
    for (int p = 1; p <= count; ++p) items.push_back(rec.Record(g, p).ChNo);
    std::sort(items.begin(), items.end());
    return items;
}

}  // namespace mv
