#pragma once
// The feature block of the radio image (7520..7563): where each element of
// OptFeatures lives and how it is held.

#include <array>
#include <cstddef>
#include <cstdint>

#include "document/DataFileRecord.h"
#include "radio/MemoryMap.h"
#include "radio/RadioImage.h"

namespace mv {

namespace feature {

enum class Kind {
    Byte,    // the element's value, 0..255
    Byte63,  // as Byte; on read a value above 63 becomes 0 (the two volumes)
    Pair,    // big-endian 16-bit pair, 0..0x7FFF
    Bits,    // one element per listed bit, each 0 or 1; other bits written 0
};

constexpr int NoElement = -1;

struct Position {
    std::size_t Address;
    Kind Encoding;
    int Element;                     // Byte, Byte63, Pair
    std::array<int, 8> BitElements;  // Bits: element of bit 0..7, or NoElement
};

constexpr std::array<int, 8> NoBits{NoElement, NoElement, NoElement, NoElement,
                                    NoElement, NoElement, NoElement, NoElement};

constexpr Position Byte(std::size_t address, int element) { return {address, Kind::Byte, element, NoBits}; }
constexpr Position Byte63(std::size_t address, int element)
{
    Position p = Byte(address, element);
    p.Encoding = Kind::Byte63;
    return p;
}
constexpr Position Pair(std::size_t address, int element)
{
    Position p = Byte(address, element);
    p.Encoding = Kind::Pair;
    return p;
}
constexpr Position Bits(std::size_t address, std::array<int, 8> bitElements)
{
    return {address, Kind::Bits, NoElement, bitElements};
}

constexpr int N = NoElement;
// In address order. OptFeatures(19) (CommonOption) has no place in the image;
// 7551 is not used.
constexpr std::array<Position, 40> Table{{
    Byte(7520, 0),    // TotTime
    Pair(7521, 1),    // RogerBeepFreq
    Byte(7523, 2),    // RogerBeepTime
    Pair(7524, 3),    // CwSideTone
    Byte(7526, 4),    // FreqStep
    Byte(7527, 7),    // ScanResumeTime
    Byte(7528, 8),    // LcdDisplayInTx
    Byte(7529, 9),    // SwrProtectValue
    Byte(7530, 11),   // BatteryProtectMax
    Byte(7531, 10),   // BatteryProtectMin
    Bits(7532, {12, 13, 14, 15, 16, 17, N, N}),  // Lsb, Usb, Fm, Am, Pa, Cw enable
    Byte(7533, 18),   // SingleChangeData
    Bits(7534, {N, 32, N, 33, 34, 35, 36, 37}),  // Busy, Echo, HiCut, Plus10kHz, NbAnl, RogerBeep
    Byte(7535, 20),   // SingleChangeRxTx
    Byte(7536, 5),    // LcdDisplay
    Byte(7537, 6),    // ScanMode
    Byte(7538, 21),   // FmSqCloseDelay
    Byte(7539, 22),   // AmSqCloseDelay
    Byte(7540, 23),   // CwSsbSqCloseDelay
    Byte(7541, 24),   // EmergencyChannel(0)
    Byte(7542, 25),   // EmergencyChannel(1)
    Byte(7543, 26),   // EmergencyChannel(2)
    Byte(7544, 27),   // EmergencyChannel(3)
    Byte(7545, 28),   // EmergencyChannel(4)
    Byte(7546, 29),   // EmergencyChannel(5)
    Byte(7547, 38),   // SwrProtectEnable
    Byte(7548, 39),   // DcProtectEnable
    Pair(7549, 40),   // SingleTone
    Byte(7552, 41),   // ClarifierMode
    Byte(7553, 42),   // PushMode
    Byte(7554, 30),   // MicGain
    Byte(7555, 31),   // MonGain
    Byte63(7556, 44), // BeepVolume
    Byte63(7557, 43), // CwSideVolume
    Byte(7558, 45),   // VoxLevel
    Byte(7559, 46),   // VoxTime
    Byte(7560, 47),   // TxGate
    Byte(7561, 48),   // RxNc
    Byte(7562, 49),   // NrBypass
    Byte(7563, 50),   // MicType
}};

constexpr int Byte63Limit = 63;
constexpr int CommonOption = 19;  // kept in the document only

constexpr std::size_t UnusedAddress = 7551;

constexpr std::size_t Width(const Position& p) { return p.Encoding == Kind::Pair ? 2 : 1; }

// In address order, contiguous but for 7551, inside the block, elements valid.
constexpr bool TableIsSound()
{
    std::size_t next = memmap::FeatureBlock.First;
    for (const Position& p : Table) {
        if (next == UnusedAddress) ++next;
        if (p.Address != next) return false;
        if (p.Address + Width(p) > memmap::FeatureBlock.End()) return false;
        if (p.Encoding != Kind::Bits && (p.Element < 0 || p.Element >= OptFeatureCount)) return false;
        for (int e : p.BitElements)
            if (e != NoElement && (e < 0 || e >= OptFeatureCount)) return false;
        next = p.Address + Width(p);
    }
    return next == memmap::FeatureBlock.End();
}
static_assert(TableIsSound(), "feature positions must stay inside the block, in order");

}  // namespace feature

// Writes every position from OptFeatures (values masked to their width).
void EncodeFeatureBlock(const std::array<std::int16_t, OptFeatureCount>& features, RadioImage& image);
// Reads every position into OptFeatures; element 19 is left alone.
void DecodeFeatureBlock(const RadioImage& image, std::array<std::int16_t, OptFeatureCount>& features);

}  // namespace mv
