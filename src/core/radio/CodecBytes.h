#pragma once
// How document values become image bytes and back.
//
// The document holds 16-bit signed Integers; the image holds bytes, 15-bit
// big-endian pairs and single bits. Writing masks a value to the width of its
// place, so a damaged document can never spill into a neighbouring byte or
// bit. Reading computes in int and saturates what a 16-bit member cannot hold.

#include <cstddef>
#include <cstdint>
#include <limits>

#include "core/radio/RadioImage.h"

namespace mv::codec {

constexpr int PairMask = 0x7FFF;  // a BE16 pair carries 0..0x7FFF

constexpr std::uint8_t ByteOf(int value) { return static_cast<std::uint8_t>(value & 0xFF); }
constexpr int PairOf(int value) { return value & PairMask; }
constexpr int BitOf(int value) { return value & 1; }

// A value read from the image stored into an Integer member: anything above
// 32767 becomes 32767 (values read here are never negative).
constexpr std::int16_t SaturateToInt16(long long value)
{
    if (value > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
    if (value < std::numeric_limits<std::int16_t>::min()) return std::numeric_limits<std::int16_t>::min();
    return static_cast<std::int16_t>(value);
}

inline int ReadBE16(const RadioImage& image, std::size_t address)
{
    return image[address] * 256 + image[address + 1];
}

inline void WriteBE16(RadioImage& image, std::size_t address, int value)
{
    const int v = PairOf(value);
    image[address] = ByteOf(v >> 8);
    image[address + 1] = ByteOf(v);
}

}  // namespace mv::codec
