#pragma once
// The 144 tone choices of a channel's decode and encode tone and the way a
// choice is stored in the record: kind (0 off, 1 CTCSS, 2 DCS), CTCSS position
// and DCS position.

#include <array>
#include <cstdint>
#include <string>

namespace mv {

inline constexpr int CtcssCount = 38;
inline constexpr int DcsCount = 105;
inline constexpr int ToneCount = 1 + CtcssCount + DcsCount;  // 144
inline constexpr int FirstCtcssPosition = 1;
inline constexpr int FirstDcsPosition = 1 + CtcssCount;  // 39

enum class ToneKind : std::int16_t { Off = 0, Ctcss = 1, Dcs = 2 };

struct ToneTriple {
    std::int16_t Kind = 0;
    std::int16_t Ctcss = 0;
    std::int16_t Dcs = 0;
    bool operator==(const ToneTriple& o) const
    {
        return Kind == o.Kind && Ctcss == o.Ctcss && Dcs == o.Dcs;
    }
};

// "Off", "67.0" .. "250.3", "D023N" .. "D754N", the same in both languages.
const std::array<std::string, ToneCount>& ToneList();

// The item at position k; empty outside 0..143.
std::string ToneText(int k);

// The stored triple of position k (0..143); the off triple for any other k.
ToneTriple ToneTripleFromPosition(int k);

// The position of a stored triple, or -1 when the triple is outside the list
// (possible only in damaged data): such a tone is shown empty.
int TonePositionFromTriple(int kind, int ctcss, int dcs);
inline int TonePositionFromTriple(const ToneTriple& t)
{
    return TonePositionFromTriple(t.Kind, t.Ctcss, t.Dcs);
}

}  // namespace mv
