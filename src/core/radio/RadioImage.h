#pragma once
// The radio's programmable memory as one flat byte image, addressed as in the
// radio's read and write frames.

#include <array>
#include <cstddef>
#include <cstdint>

namespace mv {

constexpr std::size_t RadioImageSize = 8192;
using RadioImage = std::array<std::uint8_t, RadioImageSize>;

// Identification copy: the 14-byte identification reply, byte for byte.
constexpr std::size_t IdentCopyAddress = 7568;
constexpr std::size_t IdentReplyLength = 14;

}  // namespace mv
