#pragma once
// The address map of the radio image: every area the codec, the link and the
// identification step touch, named once. Addresses are those of the radio's
// read and write frames.

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/radio/RadioImage.h"

namespace mv::memmap {

// A contiguous range of the image.
struct Area {
    const char* Name;
    std::size_t First;
    std::size_t Size;
    constexpr std::size_t End() const { return First + Size; }  // one past the last byte
    constexpr bool Contains(std::size_t address) const { return address >= First && address < End(); }
};

constexpr Area Header{"header", 0, 16};  // read with the rest, never decoded or written
constexpr Area ChannelArea{"channel area", 16, 6480};
constexpr Area SpareAfterChannels{"spare", 6496, 928};  // 0xFF in every written image
constexpr Area PresentBitmap{"present bitmap", 7424, 48};
constexpr Area ScanBitmap{"scan bitmap", 7472, 48};
constexpr Area FeatureBlock{"feature block", 7520, 44};
constexpr Area SpareAfterFeatures{"spare", 7564, 4};
constexpr Area IdentCopy{"identification copy", IdentCopyAddress, IdentReplyLength};
constexpr Area SpareAfterIdent{"spare", 7582, 2};
constexpr Area MessageLine1{"message line 1", 7584, 32};
constexpr Area MessageLine2{"message line 2", 7616, 32};
constexpr Area NotUsed{"not used", 7648, 288};
constexpr Area RadioInfoArea{"radio information", 7936, 256};

// The whole image, in address order, without gaps.
constexpr std::array<Area, 13> Map{Header,         ChannelArea,       SpareAfterChannels, PresentBitmap,
                                   ScanBitmap,     FeatureBlock,      SpareAfterFeatures, IdentCopy,
                                   SpareAfterIdent, MessageLine1,     MessageLine2,       NotUsed,
                                   RadioInfoArea};

constexpr bool MapIsContiguous()
{
    std::size_t next = 0;
    for (const Area& a : Map) {
        if (a.First != next) return false;
        next = a.End();
    }
    return next == RadioImageSize;
}
static_assert(MapIsContiguous(), "the areas must tile the image exactly");

// Both bitmaps are cleared together before a read or an encode.
constexpr Area Bitmaps{"bitmaps", PresentBitmap.First, PresentBitmap.Size + ScanBitmap.Size};
static_assert(Bitmaps.End() == ScanBitmap.End());

// What travels in which job.
constexpr Area ReadRange{"read", 0, 7680};           // 120 blocks of 64 bytes
constexpr Area WriteRange{"write", 16, 7632};        // 477 blocks of 16 bytes, 16..7647
constexpr Area RadioInfoRange{"radio information read", RadioInfoArea.First, RadioInfoArea.Size};
static_assert(ReadRange.Size % 64 == 0 && ReadRange.Size / 64 == 120);
static_assert(WriteRange.Size % 16 == 0 && WriteRange.Size / 16 == 477);
static_assert(WriteRange.End() == MessageLine2.End());
static_assert(ReadRange.End() <= RadioImageSize && RadioInfoRange.End() == RadioImageSize);

// Identification copy: the reply byte for byte, byte 0 at IdentCopy.First.
constexpr std::size_t IdentModelCode = IdentCopy.First + 1;  // 4 ASCII characters
constexpr std::size_t IdentModelCodeLength = 4;
constexpr std::size_t IdentModelType = IdentCopy.First + 6;
constexpr std::size_t IdentBandIndex = IdentCopy.First + 7;
constexpr std::size_t IdentDataVersion = IdentCopy.First + 8;  // 4 ASCII characters
constexpr std::size_t IdentDataVersionLength = 4;
static_assert(IdentModelCode == 7569 && IdentModelType == 7574 && IdentBandIndex == 7575 &&
              IdentDataVersion == 7576);
static_assert(IdentDataVersion + IdentDataVersionLength <= IdentCopy.End());

// Message lines: one code-page byte per character, ended and padded with 0xFF.
constexpr std::size_t MessageLineLength = 32;
constexpr std::array<Area, 2> MessageLines{MessageLine1, MessageLine2};
static_assert(MessageLine1.Size == MessageLineLength && MessageLine2.Size == MessageLineLength);

constexpr std::uint8_t Blank = 0xFF;  // erased memory; also the message-line terminator

}  // namespace mv::memmap
