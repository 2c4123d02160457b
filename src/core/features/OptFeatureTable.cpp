/*
 * Holds the constant definitions of the optional-features lists and its 15 check boxes, with
 * lookups over them. Lists is indexed by list number, so FindOptList is a bounds check plus an
 * index. Checks is keyed by box numbers with gaps, so FindOptCheck searches it in a loop.
 * Compile-time checks tie the worded lists to their text arrays and keep every element and box
 * number inside the feature array and the box slots.
 */
#include "core/features/OptFeatureTable.h"

#include "core/text/FeatureTexts.h"

namespace mv {

namespace {

using I = OptItems;

// Entries must stay in list-number order, because FindOptList indexes by position. In entry 1,
// RogerBeepFreq has Offset 30, so stored 30 is index 0, and 271 number items run from 300 in steps
// of 10, that is 300..3000. SwrProtectValue shows tenths: 189 items from 12 give "1.2" to "20.0".
constexpr std::array<OptListDef, OptListCount> Lists{{
    {opt::TotTime, 0, 21, I::OffThenNumbers, 30, 30},
    {opt::RogerBeepFreq, 30, 271, I::Numbers, 300, 10},
    {opt::RogerBeepTime, 0, 20, I::Numbers, 50, 50},
    {opt::CwSideTone, 30, 271, I::Numbers, 300, 10},
    {opt::FreqStep, 0, 4, I::Words, 0, 0, 0, texts::OptFreqStepItems.data()},
    {opt::LcdDisplay, 0, 2, I::OffOn},
    {opt::ScanMode, 0, 2, I::Words, 0, 0, 0, texts::OptScanModeItems.data()},
    {opt::ScanResumeTime, 0, 60, I::Numbers, 1, 1},
    {opt::LcdDisplayInTx, 0, 4, I::Words, 0, 0, 0, texts::OptLcdInTxItems.data()},
    {opt::SwrProtectValue, 12, 189, I::Numbers, 12, 1, 1},
    {opt::BatteryProtectMin, 90, 81, I::Numbers, 90, 1, 1},
    {opt::BatteryProtectMax, 90, 81, I::Numbers, 90, 1, 1},
    {opt::FmSqCloseDelay, 0, 60, I::Numbers, 5, 5},
    {opt::AmSqCloseDelay, 0, 60, I::Numbers, 5, 5},
    {opt::CwSsbSqCloseDelay, 0, 200, I::Numbers, 5, 5},
    {opt::SingleTone, 30, 271, I::Numbers, 300, 10},
    {opt::ClarifierMode, 0, 3, I::Words, 0, 0, 0, texts::OptClarifierItems.data()},
    {opt::PushMode, 0, 3, I::Words, 0, 0, 0, texts::OptPushModeItems.data()},
    {opt::MicGain, 0, 64, I::OFFThenNumbers, 1, 1},
    {opt::MonGain, 0, 64, I::OFFThenNumbers, 1, 1},
    {opt::CwSideVolume, 0, 64, I::OFFThenNumbers, 1, 1},
    {opt::BeepVolume, 0, 64, I::OFFThenNumbers, 1, 1},
    {opt::VoxLevel, 0, 10, I::OFFThenNumbers, 1, 1},
    {opt::VoxTime, 0, 9, I::Numbers, 1, 1},
    {opt::TxGate, 0, 2, I::OffOn},
    {opt::RxNc, 0, 2, I::OffOn},
    {opt::NrBypass, 0, 2, I::OffOn},
    {opt::MicType, 0, 2, I::Words, 0, 0, 0, texts::OptMicTypeItems.data()},
}};

// The worded lists must have exactly as many words as items.
static_assert(texts::OptFreqStepItems.size() == 4 && texts::OptScanModeItems.size() == 2 &&
              texts::OptLcdInTxItems.size() == 4 && texts::OptClarifierItems.size() == 3 &&
              texts::OptPushModeItems.size() == 3 && texts::OptMicTypeItems.size() == 2);

// Box numbers 7, 8 and 10 have no entry, so FindOptCheck returns null for them and ShowOptFeat
// leaves NoCheckBox there. The last field is the state shown for a stored value other than 0 or 1.
constexpr std::array<OptCheckDef, 15> Checks{{
    {0, opt::LsbEnable, 1},
    {1, opt::UsbEnable, 1},
    {2, opt::FmEnable, 1},
    {3, opt::AmEnable, 1},
    {4, opt::PaEnable, 1},
    {5, opt::CwEnable, 1},
    {6, opt::SingleChangeData, 0},
    {9, opt::Busy, 0},
    {11, opt::Echo, 1},
    {12, opt::HiCut, 0},
    {13, opt::Plus10kHz, 0},
    {14, opt::NbAnl, 0},
    {15, opt::RogerBeep, 0},
    {16, opt::SwrProtectEnable, 1},
    {17, opt::DcProtectEnable, 1},
}};

// Runs in the static_assert below, so an element or box number out of range, or an empty list,
// stops the build instead of indexing out of bounds at run time.
constexpr bool ElementsInRange()
{
    for (const auto& l : Lists)
        if (l.Element < 0 || l.Element >= OptFeatureCount || l.ItemCount < 1) return false;
    for (const auto& c : Checks)
        if (c.Element < 0 || c.Element >= OptFeatureCount || c.Box < 0 || c.Box >= OptCheckSlots)
            return false;
    return true;
}
static_assert(ElementsInRange());

}  // namespace

const std::array<OptListDef, OptListCount>& OptLists() { return Lists; }
const std::array<OptCheckDef, 15>& OptChecks() { return Checks; }

// Out-of-range list numbers give null, which ApplyOptFeat uses to pass on to the check boxes.
const OptListDef* FindOptList(int list)
{
    if (list < 0 || list >= OptListCount) return nullptr;
    return &Lists[static_cast<std::size_t>(list)];
}

const OptCheckDef* FindOptCheck(int box)
{
    // Returns the first entry with that box number.
    for (const auto& c : Checks)
        if (c.Box == box) return &c;
    return nullptr;
}

}  // namespace mv
