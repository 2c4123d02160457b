#pragma once
// The band limits named by a band text ("28.000000 - 29.700000 MHz").

#include <string_view>

#include "core/document/Document.h"

namespace mv {

inline constexpr double UnknownBandLower = 100.0;
inline constexpr double UnknownBandUpper = 500.0;

struct BandLimits {
    double Lower = UnknownBandLower;
    double Upper = UnknownBandUpper;
};

// "lower - upper MHz": each part that is not a decimal number (or is missing)
// gives 100.0 (lower) or 500.0 (upper) MHz.
BandLimits BandLimitsFromText(std::string_view bandText);

// BandLowerLimit/BandUpperLimit derived from BandText. A band change whose
// new-document template cannot be read leaves the new BandText with the old
// band's limits; calling this after such a change makes typed frequencies be
// judged against the band the document names. Harmless after a band change
// whose template was read (the limits are the same then).
void SetBandLimits(Document& doc);

}  // namespace mv
