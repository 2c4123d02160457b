#pragma once
// The readable texts of the optional features, by name, and reading them back.
//
// Every element of OptFeatures has a name: the caption of its list or check
// box in the optional-features window ("Scan Mode", "LSB Enable"), the
// emergency-channel label ("A Emergency Channel"), or the element's own name
// where no window shows it ("CommonOption", "SingleChangeRxTx"). A value is
// written as the item its control shows ("Squelch Scan", "OFF"/"ON", a
// channel number for an emergency channel, 0 for none).
//
// Usage:
//   for (const FeatureDef& f : FeatureDefs())
//       out << FeatureName(f.Element) << ": " << FormatFeature(rec.OptFeatures, f.Element) << "\n";
//   FieldParse p = ParseFeature(values, *FindFeature("Scan Mode"), "Time Scan");
// A stored value outside its list reads as the item the window shows (its
// first item); FeatureTextHolds tells whether the text gives the value back.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/exchange/FieldText.h"
#include "core/features/OptFeatureTable.h"

namespace mv {

struct FeatureDef {
    int Element;     // 0..50
    int List = -1;   // list number of the window, or -1
    int Box = -1;    // check box number, or -1
    int Group = -1;  // emergency channel of group 0..5, or -1
};

// The 51 elements in element order.
const std::vector<FeatureDef>& FeatureDefs();

std::string FeatureName(int element, int languageIndex = 1);
// The element of a name given in either language (ASCII case ignored).
std::optional<int> FindFeature(std::string_view name);

std::string FormatFeature(const OptFeatureArray& values, int element, int languageIndex = 1);
// Stores the value text in values[element] only; the other elements stay.
FieldParse ParseFeature(OptFeatureArray& values, int element, std::string_view text);
// True when the element's text reads back to exactly its stored value.
bool FeatureTextHolds(const OptFeatureArray& values, int element);

}  // namespace mv
