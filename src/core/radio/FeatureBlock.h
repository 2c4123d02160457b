#pragma once
// The feature block of the radio image (7520..7563): where each element of
// OptFeatures lives and how it is held.

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/document/DataFileRecord.h"
#include "core/features/OptFeatureTable.h"
#include "core/radio/MemoryMap.h"
#include "core/radio/RadioImage.h"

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

// In address order. OptFeatures(19) (CommonOption) has no place in the image;
// 7551 is not used.
constexpr std::array<Position, 40> Table{{
    Byte(7520, opt::TotTime),
    Pair(7521, opt::RogerBeepFreq),
    Byte(7523, opt::RogerBeepTime),
    Pair(7524, opt::CwSideTone),
    Byte(7526, opt::FreqStep),
    Byte(7527, opt::ScanResumeTime),
    Byte(7528, opt::LcdDisplayInTx),
    Byte(7529, opt::SwrProtectValue),
    Byte(7530, opt::BatteryProtectMax),
    Byte(7531, opt::BatteryProtectMin),
    Bits(7532, {opt::LsbEnable, opt::UsbEnable, opt::FmEnable, opt::AmEnable, opt::PaEnable, opt::CwEnable,
                NoElement, NoElement}),
    Byte(7533, opt::SingleChangeData),
    Bits(7534, {NoElement, opt::Busy, NoElement, opt::Echo, opt::HiCut, opt::Plus10kHz, opt::NbAnl,
                opt::RogerBeep}),
    Byte(7535, opt::SingleChangeRxTx),
    Byte(7536, opt::LcdDisplay),
    Byte(7537, opt::ScanMode),
    Byte(7538, opt::FmSqCloseDelay),
    Byte(7539, opt::AmSqCloseDelay),
    Byte(7540, opt::CwSsbSqCloseDelay),
    Byte(7541, opt::EmergencyChannel + 0),
    Byte(7542, opt::EmergencyChannel + 1),
    Byte(7543, opt::EmergencyChannel + 2),
    Byte(7544, opt::EmergencyChannel + 3),
    Byte(7545, opt::EmergencyChannel + 4),
    Byte(7546, opt::EmergencyChannel + 5),
    Byte(7547, opt::SwrProtectEnable),
    Byte(7548, opt::DcProtectEnable),
    Pair(7549, opt::SingleTone),
    Byte(7552, opt::ClarifierMode),
    Byte(7553, opt::PushMode),
    Byte(7554, opt::MicGain),
    Byte(7555, opt::MonGain),
    Byte63(7556, opt::BeepVolume),
    Byte63(7557, opt::CwSideVolume),
    Byte(7558, opt::VoxLevel),
    Byte(7559, opt::VoxTime),
    Byte(7560, opt::TxGate),
    Byte(7561, opt::RxNc),
    Byte(7562, opt::NrBypass),
    Byte(7563, opt::MicType),
}};

constexpr int Byte63Limit = 63;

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
void EncodeFeatureBlock(const OptFeatureArray& features, RadioImage& image);
// Reads every position into OptFeatures; element 19 is left alone.
void DecodeFeatureBlock(const RadioImage& image, OptFeatureArray& features);

}  // namespace mv
