#pragma once
// The 18-byte channel slot of the radio image, the present and scan bitmaps,
// and the frequency encoding of a slot (packed BCD plus a signed fine offset).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/document/DataFileRecord.h"
#include "core/radio/MemoryMap.h"
#include "core/radio/RadioImage.h"

namespace mv {

namespace slot {

constexpr std::size_t Size = 18;
constexpr std::size_t RxFreq = 0;     // 3 bytes packed BCD, FF FF FF = no frequency
constexpr std::size_t RxFine = 3;     // low byte; +4: bit 7 sign, bits 0-6 high byte
constexpr std::size_t TxFreq = 5;
constexpr std::size_t TxFine = 8;
constexpr std::size_t Flags = 10;
constexpr std::size_t ToneTypes = 11;
constexpr std::size_t DecCtcss = 12;
constexpr std::size_t DecDcs = 13;
constexpr std::size_t EncCtcss = 14;
constexpr std::size_t EncDcs = 15;
constexpr std::size_t Reserved = 16;  // 2 bytes, neither decoded nor written
constexpr std::size_t FreqBytes = 3;
constexpr std::size_t FineBytes = 2;
static_assert(RxFreq + FreqBytes == RxFine && RxFine + FineBytes == TxFreq);
static_assert(TxFreq + FreqBytes == TxFine && TxFine + FineBytes == Flags);
static_assert(Reserved + 2 == Size);

// Flags byte (+10); bits 0 and 2 are written 0 and ignored on read.
constexpr int BusyBit = 1;
constexpr int EchoBit = 3;
constexpr int HiCutBit = 4;
constexpr int Plus10kHzBit = 5;
constexpr int NbAnlBit = 6;
constexpr int RogerBeepBit = 7;

// Tone-type byte (+11): bits 0-1 DecType, bits 2-3 EncType, bits 4-7 written 0.
constexpr int ToneTypeMask = 0x03;
constexpr int EncTypeShift = 2;

// Fine offset word: bit 7 of the high byte subtracts; the value counts 10 Hz.
constexpr std::uint8_t FineSubtract = 0x80;
constexpr std::uint8_t FineHighMask = 0x7F;
constexpr int FineUnitHz = 10;

}  // namespace slot

// Channel ch (1..60) of group grp (0..5).
constexpr bool IsChannelPosition(int grp, int ch)
{
    return grp >= 0 && grp < GroupCount && ch >= 1 && ch <= ChannelsPerGroup;
}

// First byte of the slot; only for positions that pass IsChannelPosition.
constexpr std::size_t ChannelSlotAddress(int grp, int ch)
{
    return memmap::ChannelArea.First +
           static_cast<std::size_t>(grp * ChannelsPerGroup + ch - 1) * slot::Size;
}
static_assert(ChannelSlotAddress(GroupCount - 1, ChannelsPerGroup) + slot::Size == memmap::ChannelArea.End());
static_assert(ChannelSlotAddress(1, 1) == 16 + 60 * 18);

// The bit of a channel in the present or scan bitmap: 8 bytes per group.
struct BitmapBit {
    std::size_t Address;
    std::uint8_t Mask;
};
constexpr std::size_t BitmapBytesPerGroup = 8;

constexpr BitmapBit ChannelBit(const memmap::Area& bitmap, int grp, int ch)
{
    const int k = ch - 1;
    return {bitmap.First + static_cast<std::size_t>(grp) * BitmapBytesPerGroup + static_cast<std::size_t>(k / 8),
            static_cast<std::uint8_t>(1u << (k % 8))};
}
static_assert(ChannelBit(memmap::ScanBitmap, GroupCount - 1, ChannelsPerGroup).Address < memmap::ScanBitmap.End());
static_assert(ChannelBit(memmap::PresentBitmap, 5, 60).Address == 7424 + 5 * 8 + 7);

// The stored frequency text of a BCD triple: HexPair of each byte, then "00".
std::string BcdFrequencyText(const RadioImage& image, std::size_t address);

// True when text is non-empty and made of the digits 0..9 only.
bool IsDecimalDigits(std::string_view text);

// The fine offset of a slot in hertz (0..327670) and its sign.
struct FineOffset {
    int Hz = 0;
    bool Subtract = false;
};
FineOffset ReadFineOffset(const RadioImage& image, std::size_t address);

// An 8-digit frequency text corrected by the fine offset, as an 8-digit text.
// The sum is kept inside 0..99999999, the range the stored form can hold.
std::string ApplyFineOffset(std::string_view digits, FineOffset fine);

// The three BCD bytes of a stored frequency (its first six digits, 100 Hz):
// FF FF FF for eight "F" or for a text that is not decimal digits.
std::array<std::uint8_t, slot::FreqBytes> FrequencyBytes(const FixedText<8>& freq);
// The fine offset word that carries the rest: the 10 Hz digit as the low byte,
// high byte 0 (add). A frequency on the 100 Hz grid, or one without BCD form,
// gives 00 00. The 1 Hz digit is not sent.
std::array<std::uint8_t, slot::FineBytes> FineOffsetBytes(const FixedText<8>& freq);

// Writes the record into the slot at address (bytes +0..+15).
void EncodeChannelSlot(const ChannelRecord& rec, RadioImage& image, std::size_t address);

// Fills RxFreq (when numeric), RxFine, TxFreq, TxFine, the flags and the tones of
// rec from the slot at address. Returns false when the RX bytes are not decimal
// digits, that is when the slot holds no channel after all.
bool DecodeChannelSlot(const RadioImage& image, std::size_t address, ChannelRecord& rec);

}  // namespace mv
