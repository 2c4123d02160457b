#pragma once
// What the optional-features window shows for the stored values, and what a
// choice in it stores, with the rules that tie the elements together:
// - Rx NC and NrBypass are never both on;
// - "Single Change Data" set clears the six global channel options (and
//   greys their boxes out);
// - the last allowed operating mode cannot be switched off;
// - Vox Level "OFF" greys out Vox Time (its value stays).

#include <vector>

#include "core/features/OptFeatureTable.h"

namespace mv {

// Shown value of a box that does not exist (7, 8, 10).
inline constexpr int NoCheckBox = -1;

struct OptFeatView {
    std::array<int, OptListCount> ListIndex{};   // item each list shows
    std::array<int, OptCheckSlots> Check{};      // 0/1 by box number; NoCheckBox where none
    bool VoxTimeEnabled = true;                  // list 23
    bool ChannelOptionsEnabled = true;           // boxes 9, 11..15

    // What control `id` (0..27, 100..117) shows; -1 for no control.
    int Shown(int id) const;
};

// What every control shows for these values. Pure: showing never changes the
// document (not even for values outside a list, which show the list's first
// item until the user chooses).
OptFeatView ShowOptFeat(const OptFeatureArray& values);

struct OptSaveResult {
    bool Accepted = false;  // false: unknown control, value outside its list, or control disabled
    OptFeatureArray Values{};
    bool VoxTimeEnabled = true;
    bool ChannelOptionsEnabled = true;
    // Controls whose shown value the choice changed, besides the chosen one;
    // the chosen control too when it must not keep what the user chose (the
    // last operating mode set again).
    std::vector<int> ChangedControls;
};

// The values after choosing `value` in control `id`: a list index for lists
// 0..27, 0/1 for boxes 100..117.
OptSaveResult ApplyOptFeat(const OptFeatureArray& values, int id, int value);

// ApplyOptFeat on the record's OptFeatures, stored back when accepted.
OptSaveResult SaveOptFeat(DataFileRecord& record, int id, int value);

// The grid's per-channel option columns (BUSY .. RB) are shown only while
// channels carry their own options.
bool ChannelOptionColumnsVisible(const OptFeatureArray& values);

}  // namespace mv
