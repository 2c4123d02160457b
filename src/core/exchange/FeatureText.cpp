/*
 * Builds, once, a table that describes each optional-feature element by the window control that
 * shows it (a list, a check box or a group's emergency channel), and uses it to turn a stored
 * value into text and back. FeatureName picks a caption by that kind and falls back to the plain
 * element names; FindFeature searches every element's names in both languages. FormatFeature
 * writes the item the control shows, ParseFeature reads a list item or number, ON/OFF or a whole
 * number, and FeatureTextHolds joins the two to test whether a value survives the round trip.
 */
#include "core/exchange/FeatureText.h"

#include <limits>

#include "core/channels/ChannelView.h"
#include "core/base/NumberText.h"
#include "core/base/Trim.h"
#include "core/exchange/TextMatch.h"
#include "core/channels/EmergencyChannels.h"
#include "core/features/OptFeatureLists.h"
#include "core/text/FeatureTexts.h"

namespace mv {

namespace {

// Elements no window shows, by their own names.
constexpr std::pair<int, const char*> PlainElements[] = {
    {opt::CommonOption, "CommonOption"},
    {opt::SingleChangeRxTx, "SingleChangeRxTx"},
};

// Every element starts with no list, box or group, and is then marked from the list table, the
// check-box table and the GroupCount emergency slots that follow EmergencyChannelElement.
std::vector<FeatureDef> BuildDefs()
{
    std::vector<FeatureDef> defs;
    // The vector index equals the element number, which Def relies on.
    for (int e = 0; e < OptFeatureCount; ++e) defs.push_back({e});
    for (int list = 0; list < OptListCount; ++list) defs[static_cast<std::size_t>(FindOptList(list)->Element)].List = list;
    for (const auto& c : OptChecks()) defs[static_cast<std::size_t>(c.Element)].Box = c.Box;
    for (int g = 0; g < GroupCount; ++g) defs[static_cast<std::size_t>(EmergencyChannelElement + g)].Group = g;
    return defs;
}

const FeatureDef& Def(int element) { return FeatureDefs()[static_cast<std::size_t>(element)]; }

bool ValidElement(int element) { return element >= 0 && element < OptFeatureCount; }

std::string Quoted(std::string_view t) { return "\"" + std::string(t) + "\""; }

}  // namespace

const std::vector<FeatureDef>& FeatureDefs()
{
    // A function-local static is built on the first call only, and C++ makes that first
    // initialisation happen once even across threads.
    static const std::vector<FeatureDef> defs = BuildDefs();
    return defs;
}

std::string FeatureName(int element, int languageIndex)
{
    if (!ValidElement(element)) return {};
    const FeatureDef& d = Def(element);
    // If an element had more than one kind, the list caption would win over the box and the box
    // over the group.
    if (d.List >= 0) return OptListLabel(d.List, languageIndex);
    if (d.Box >= 0) return texts::OptCheckCaptions[static_cast<std::size_t>(d.Box)].In(languageIndex);
    if (d.Group >= 0) return EmergencyLabel(d.Group, languageIndex);
    for (const auto& [e, name] : PlainElements)
        if (e == element) return name;
    return {};
}

std::optional<int> FindFeature(std::string_view name)
{
    // Elements are scanned in order, so a name shared by two elements resolves to the lower
    // element.
    for (int e = 0; e < OptFeatureCount; ++e)
        for (int lang = 1; lang <= 2; ++lang)
            if (SameTextIgnoringCase(Trim(name), FeatureName(e, lang))) return e;
    return std::nullopt;
}

std::string FormatFeature(const OptFeatureArray& values, int element, int languageIndex)
{
    if (!ValidElement(element)) return {};
    const FeatureDef& d = Def(element);
    const int stored = values[static_cast<std::size_t>(element)];
    // The stored value is first mapped to the position the window shows, so the text names that
    // item and not the raw number.
    if (d.List >= 0) return ComboTextAt(OptListItems(d.List, languageIndex), OptShownListIndex(d.List, stored));
    // OffOnItems is counted from 1, so a shown 0 takes item 1 and a shown 1 takes item 2;
    // ParseFeature uses the same offset.
    if (d.Box >= 0) return texts::OffOnItems.In(static_cast<std::size_t>(OptCheckShownValue(d.Box, stored) + 1), languageIndex);
    if (d.Group >= 0) return FormatInteger(stored + 1);  // stored as channel - 1; -1 = none
    return FormatInteger(stored);
}

FieldParse ParseFeature(OptFeatureArray& values, int element, std::string_view text)
{
    if (!ValidElement(element)) return {ParseStatus::Malformed, "no such feature"};
    const FeatureDef& d = Def(element);
    const std::string_view t = Trim(text);
    std::int16_t& stored = values[static_cast<std::size_t>(element)];
    // The default language is 1, so every error message names the feature in language 1.
    const std::string name = FeatureName(element);
    if (d.List >= 0) {
        // Items are matched in both languages, and the list position is turned back into its
        // stored value by OptStoredFromListIndex.
        for (int lang = 1; lang <= 2; ++lang) {
            const auto items = OptListItems(d.List, lang);
            for (std::size_t i = 0; i < items.size(); ++i)
                if (SameTextIgnoringCase(t, items[i])) {
                    stored = static_cast<std::int16_t>(OptStoredFromListIndex(d.List, static_cast<int>(i)));
                    return {};
                }
        }
        // A number written another way ("1.20" for "1.2").
        if (const auto v = ParseNumericText(t)) {
            // Numbers are compared with the language-1 items only; a number that matches none is
            // NotHeld, while text that is no number is Malformed.
            const auto items = OptListItems(d.List, 1);
            for (std::size_t i = 0; i < items.size(); ++i)
                if (ParseNumericText(items[i]) == v) {
                    stored = static_cast<std::int16_t>(OptStoredFromListIndex(d.List, static_cast<int>(i)));
                    return {};
                }
            return {ParseStatus::NotHeld, name + ": " + Quoted(t) + " is not in the list"};
        }
        return {ParseStatus::Malformed, name + ": " + Quoted(t) + " is not an item of the list"};
    }
    if (d.Box >= 0) {
        for (int v = 0; v <= 1; ++v)
            for (int lang = 1; lang <= 2; ++lang)
                if (SameTextIgnoringCase(t, texts::OffOnItems.In(static_cast<std::size_t>(v + 1), lang))) {
                    stored = static_cast<std::int16_t>(v);
                    return {};
                }
        return {ParseStatus::Malformed, name + ": " + Quoted(t) + " is not ON or OFF"};
    }
    // The remaining elements are plain integers. An emergency channel is shifted by 1, so "0"
    // stores -1 and "5" stores 4, and the int16 check is made on the shifted value.
    const auto v = ParseInteger(t);
    const int shift = d.Group >= 0 ? 1 : 0;
    if (!v || *v - shift < std::numeric_limits<std::int16_t>::min() || *v - shift > std::numeric_limits<std::int16_t>::max())
        return {ParseStatus::Malformed, name + ": " + Quoted(t) + " is not a whole number"};
    // A channel above ChannelsPerGroup is well-formed but NotHeld.
    if (d.Group >= 0 && (*v < 0 || *v > ChannelsPerGroup))
        return {ParseStatus::NotHeld, name + ": channel " + Quoted(t) + " is outside 0..60"};
    stored = static_cast<std::int16_t>(*v - shift);
    return {};
}

// The copy's element is XORed with a nonzero mask, so the value always changes and a parse that
// failed to write the member cannot pass by accident. Comparing the whole array then also shows
// that nothing else changed. For example, a list value outside its list formats as the first item,
// which parses back to a different value, so the result is false.
bool FeatureTextHolds(const OptFeatureArray& values, int element)
{
    if (!ValidElement(element)) return false;
    OptFeatureArray copy = values;
    copy[static_cast<std::size_t>(element)] = static_cast<std::int16_t>(copy[static_cast<std::size_t>(element)] ^ 0x5A5A);
    return ParseFeature(copy, element, FormatFeature(values, element)) && copy == values;
}

}  // namespace mv
