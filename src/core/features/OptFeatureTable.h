#pragma once
// The optional features as data: the 51 elements of OptFeatures, the 28
// lists and 15 check boxes of the optional-features window, and how each
// control's choice is stored in its element.

#include <array>
#include <cstdint>

#include "core/document/DataFileRecord.h"
#include "core/text/TextTable.h"

namespace mv {

using OptFeatureArray = std::array<std::int16_t, OptFeatureCount>;

// Element numbers of OptFeatures.
namespace opt {
inline constexpr int TotTime = 0;
inline constexpr int RogerBeepFreq = 1;
inline constexpr int RogerBeepTime = 2;
inline constexpr int CwSideTone = 3;
inline constexpr int FreqStep = 4;
inline constexpr int LcdDisplay = 5;
inline constexpr int ScanMode = 6;
inline constexpr int ScanResumeTime = 7;
inline constexpr int LcdDisplayInTx = 8;
inline constexpr int SwrProtectValue = 9;
inline constexpr int BatteryProtectMin = 10;
inline constexpr int BatteryProtectMax = 11;
inline constexpr int LsbEnable = 12;
inline constexpr int UsbEnable = 13;
inline constexpr int FmEnable = 14;
inline constexpr int AmEnable = 15;
inline constexpr int PaEnable = 16;
inline constexpr int CwEnable = 17;
inline constexpr int SingleChangeData = 18;
inline constexpr int CommonOption = 19;
inline constexpr int SingleChangeRxTx = 20;
inline constexpr int FmSqCloseDelay = 21;
inline constexpr int AmSqCloseDelay = 22;
inline constexpr int CwSsbSqCloseDelay = 23;
inline constexpr int EmergencyChannel = 24;  // 24..29, one per group
inline constexpr int MicGain = 30;
inline constexpr int MonGain = 31;
inline constexpr int Busy = 32;
inline constexpr int Echo = 33;
inline constexpr int HiCut = 34;
inline constexpr int Plus10kHz = 35;
inline constexpr int NbAnl = 36;
inline constexpr int RogerBeep = 37;
inline constexpr int SwrProtectEnable = 38;
inline constexpr int DcProtectEnable = 39;
inline constexpr int SingleTone = 40;
inline constexpr int ClarifierMode = 41;
inline constexpr int PushMode = 42;
inline constexpr int CwSideVolume = 43;
inline constexpr int BeepVolume = 44;
inline constexpr int VoxLevel = 45;
inline constexpr int VoxTime = 46;
inline constexpr int TxGate = 47;
inline constexpr int RxNc = 48;
inline constexpr int NrBypass = 49;
inline constexpr int MicType = 50;

inline constexpr int FirstModeEnable = LsbEnable;   // 12..17
inline constexpr int FirstChannelOption = Busy;     // 32..37
inline constexpr int ModeCount = 6;
inline constexpr int ChannelOptionCount = 6;
}  // namespace opt

// Control ids of SaveOptFeat: lists 0..27, check boxes 100 + box number.
inline constexpr int OptListCount = 28;
inline constexpr int OptCheckIdBase = 100;
inline constexpr int OptCheckSlots = 18;  // box numbers 0..17 (7, 8, 10 unused)

// List numbers with a rule of their own.
namespace optlist {
inline constexpr int RogerBeepFreq = 1;
inline constexpr int VoxLevel = 22;
inline constexpr int VoxTime = 23;
inline constexpr int RxNc = 25;
inline constexpr int NrBypass = 26;
}  // namespace optlist

// Box numbers with a rule of their own.
namespace optbox {
inline constexpr int FirstMode = 0;  // 0..5: the operating modes
inline constexpr int LastMode = 5;
inline constexpr int SingleChangeData = 6;
inline constexpr int FirstChannelOption = 9;  // 9, 11..15
inline constexpr int LastChannelOption = 15;
}  // namespace optbox

// How a list's items are made.
enum class OptItems {
    Numbers,          // First, First + Step, ...
    OffThenNumbers,   // "Off"/"关", then the numbers
    OFFThenNumbers,   // "OFF"/"关" (item table), then the numbers
    OffOn,            // "OFF", "ON" (item table)
    Words,            // the worded items of the caption table
};

struct OptListDef {
    int Element;     // element of OptFeatures
    int Offset;      // stored value = list index + Offset
    int ItemCount;
    OptItems Items;
    int First = 0;     // first number (in tenths when Decimals is 1)
    int Step = 0;
    int Decimals = 0;  // 1: the number is written "#0.0" from tenths
    const TextTable* Words = nullptr;
};

struct OptCheckDef {
    int Box;          // Check1 index
    int Element;
    int DefaultShown; // shown when the stored value is neither 0 nor 1
};

// Lists 0..27 in list order.
const std::array<OptListDef, OptListCount>& OptLists();
// The check boxes in the order the window sets them: 0..6, 9, 11..17.
const std::array<OptCheckDef, 15>& OptChecks();

// The definition of list `list` or box `box`; null when there is none.
const OptListDef* FindOptList(int list);
const OptCheckDef* FindOptCheck(int box);

}  // namespace mv
