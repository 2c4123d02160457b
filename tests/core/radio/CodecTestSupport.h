/*
 * Inline helpers the codec tests share: building channel records, filled images and byte slices,
 * comparing image ranges with a readable failure message, and forming an identification reply.
 */
#pragma once
// Small helpers shared by the codec tests.

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "core/document/Document.h"
#include "core/radio/Codec.h"
#include "core/radio/MemoryMap.h"
#include "core/radio/RadioImage.h"

namespace mv::testing {

// Marks the record used and passes the frequency texts to Assign as given, so invalid text reaches
// the encoder unchanged.
inline ChannelRecord MakeChannel(int chNo, const char* rx, const char* tx)
{
    ChannelRecord r;
    r.ChNo = static_cast<std::int16_t>(chNo);
    r.Used = 1;
    r.RxFreq.Assign(rx);
    r.TxFreq.Assign(tx);
    return r;
}

inline RadioImage FilledImage()
{
    RadioImage image{};
    FillImage(image);
    return image;
}

inline std::vector<std::uint8_t> Bytes(const RadioImage& image, std::size_t first, std::size_t count)
{
    // Has no bounds check: first + count must stay within the image.
    return std::vector<std::uint8_t>(image.begin() + first, image.begin() + first + count);
}

// Compares two images over [first, end) and lists the first differences by address.
inline ::testing::AssertionResult SameBytes(const RadioImage& expected, const RadioImage& actual,
                                            std::size_t first, std::size_t end)
{
    std::ostringstream diff;
    int shown = 0;
    int total = 0;
    for (std::size_t a = first; a < end; ++a) {
        if (expected[a] == actual[a]) continue;
        ++total;
        // Every difference is counted, but only the first twelve are listed.
        if (shown++ < 12)
            diff << "\n  @" << a << ": expected " << HexPair(expected[a]) << ", got " << HexPair(actual[a]);
    }
    if (total == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << total << " byte(s) differ" << diff.str();
}

// The identification reply of an MV-8273 of the given band.
inline std::string IdentReply(int band, const char* model = "8273", const char* version = "V700")
{
    // Built a byte at a time so the NULs, the fixed byte 248 and the raw band byte survive; band 0
    // puts a NUL at that place.
    std::string r = "P";
    r += model;
    r.push_back('\0');
    r.push_back(static_cast<char>(248));
    r.push_back(static_cast<char>(band));
    r += version;
    r.push_back('\0');
    r.push_back('\0');
    return r;
}

}  // namespace mv::testing
