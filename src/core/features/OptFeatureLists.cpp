/*
 * Builds the items and labels of the optional-feature lists from their OptListDef entries, and
 * converts between a list's stored element value and the index it shows. A stored value maps to an
 * index by subtracting the list's Offset, and back by adding it. The shown index falls back to 0
 * when it lies outside the list, and RogerBeepFreq is also forced to 0 outside its own range.
 * Number items are computed from First and Step, with tenths formatted in integer arithmetic.
 */
#include "core/features/OptFeatureLists.h"

#include "core/base/NumberText.h"
#include "core/text/FeatureTexts.h"

namespace mv {

namespace {

// List 1 (roger-beep frequency) maps values outside its range to its first
// item explicitly; the other lists rely on ComboTextAt for that.
constexpr int RogerBeepFreqMin = 30;
constexpr int RogerBeepFreqMax = 300;

// value in tenths written "#0.0"; exact, without floating point.
std::string Tenths(int tenths)
{
    // For example, 125 gives "12" + "." + "5" = "12.5".
    return FormatInteger(tenths / 10) + "." + FormatInteger(tenths % 10);
}

std::string NumberItem(const OptListDef& def, int n)
{
    // Item n is First + n * Step; for a list starting at 30 in steps of 30, n = 5 gives 180.
    const int value = def.First + n * def.Step;
    return def.Decimals == 1 ? Tenths(value) : FormatInteger(value);
}

}  // namespace

std::vector<std::string> OptListItems(int list, int languageIndex)
{
    const OptListDef* def = FindOptList(list);
    // An unknown list number yields an empty vector.
    if (def == nullptr) return {};
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(def->ItemCount));
    switch (def->Items) {
    case OptItems::Numbers:
        for (int n = 0; n < def->ItemCount; ++n) items.push_back(NumberItem(*def, n));
        break;
    case OptItems::OffThenNumbers:
    case OptItems::OFFThenNumbers:
        items.push_back(def->Items == OptItems::OffThenNumbers ? texts::OptTotOff.In(languageIndex)
                                                                : texts::OffOnItems.In(1, languageIndex));
        // Both off-first kinds put one text item before ItemCount - 1 numbers, so a 64-item list
        // such as MicGain holds the off item and then 1..63.
        for (int n = 0; n + 1 < def->ItemCount; ++n) items.push_back(NumberItem(*def, n));
        break;
    case OptItems::OffOn:
        // OffOn always gives exactly these two items, whatever ItemCount says.
        items.push_back(texts::OffOnItems.In(1, languageIndex));
        items.push_back(texts::OffOnItems.In(2, languageIndex));
        break;
    case OptItems::Words:
        // Reads ItemCount words; the static_assert in OptFeatureTable.cpp keeps the word arrays at
        // those sizes.
        for (int n = 0; n < def->ItemCount; ++n) items.push_back(def->Words[n].In(languageIndex));
        break;
    }
    return items;
}

std::string OptListLabel(int list, int languageIndex)
{
    if (list < 0 || list >= OptListCount) return {};
    const auto& c = texts::OptListCaptions[static_cast<std::size_t>(list)];
    // The unit is appended with no separator added here.
    return c.Caption.In(languageIndex) + std::string(c.Unit);
}

std::string ComboTextAt(const std::vector<std::string>& items, int index)
{
    if (items.empty()) return {};
    if (index >= 0 && static_cast<std::size_t>(index) < items.size())
        return items[static_cast<std::size_t>(index)];
    return items.front();
}

int OptListIndexFromStored(int list, int stored)
{
    const OptListDef* def = FindOptList(list);
    if (def == nullptr) return -1;
    // Stored 20 gives 0 here rather than 20 - 30 = -10. Other lists return the raw difference:
    // SwrProtectValue stored as 10 gives 10 - 12 = -2, which OptShownListIndex turns into 0.
    if (list == optlist::RogerBeepFreq && (stored < RogerBeepFreqMin || stored > RogerBeepFreqMax))
        return 0;
    return stored - def->Offset;
}

int OptShownListIndex(int list, int stored)
{
    const OptListDef* def = FindOptList(list);
    if (def == nullptr) return -1;
    const int index = OptListIndexFromStored(list, stored);
    // For example, MicGain stored as 70 gives index 70, past its 64 items, so the list shows index
    // 0.
    return (index >= 0 && index < def->ItemCount) ? index : 0;
}

int OptStoredFromListIndex(int list, int index)
{
    const OptListDef* def = FindOptList(list);
    if (def == nullptr) return 0;
    // The RogerBeepFreq special case has no inverse: the result is always index plus Offset, and
    // an unknown list gives 0.
    return index + def->Offset;
}

int OptCheckShownValue(int box, int stored)
{
    const OptCheckDef* def = FindOptCheck(box);
    if (def == nullptr) return -1;
    // For example, a box whose default is 1 shows 1 for a stored 7.
    return (stored == 0 || stored == 1) ? stored : def->DefaultShown;
}

}  // namespace mv
