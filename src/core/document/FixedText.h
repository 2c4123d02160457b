#pragma once
// A fixed-length text member of the document record.
//
// The record keeps the bytes exactly as the data file holds them (one byte per
// character in the system code page), so that any file round-trips byte for
// byte whatever code page wrote it. Conversion to display text happens at the
// user-interface boundary only.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace mv {

template <std::size_t N>
struct FixedText {
    static constexpr std::size_t Size = N;
    std::array<std::uint8_t, N> Bytes{};

    FixedText() { Bytes.fill(0x20); }
    explicit FixedText(std::string_view value) { Assign(value); }

    // Assigning pads a shorter value with spaces on the right and cuts a longer one.
    void Assign(std::string_view value)
    {
        Bytes.fill(0x20);
        const std::size_t n = std::min(value.size(), N);
        for (std::size_t i = 0; i < n; ++i)
            Bytes[i] = static_cast<std::uint8_t>(value[i]);
    }

    // Value followed by one NUL, then the space padding (a common stored form).
    void AssignWithNul(std::string_view value)
    {
        std::string s(value);
        s.push_back('\0');
        Assign(s);
    }

    // All N bytes, padding included.
    std::string Str() const { return std::string(Bytes.begin(), Bytes.end()); }

    bool operator==(const FixedText& other) const { return Bytes == other.Bytes; }
    bool operator!=(const FixedText& other) const { return Bytes != other.Bytes; }
};

// s without trailing spaces, then cut before its first NUL.
std::string CutText(std::string_view s);

// s cut before its first NUL, then without trailing spaces (the reading order
// used for text members that may carry a NUL terminator).
std::string TrimAtNul(std::string_view s);

}  // namespace mv
