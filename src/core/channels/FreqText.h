#pragma once
// The two text forms of a channel frequency and the checks every typed
// frequency goes through.
//
// Stored form (ChannelRecord.RxFreq/TxFreq, 8 characters): the frequency in
// hertz with two digits before the megahertz point, 28015000 = 28.015000 MHz.
// Empty or eight "F" means no frequency. Display form: "#0.000000".

#include <string>
#include <string_view>

#include "core/channels/ChannelContext.h"

namespace mv {

inline constexpr int FreqDisplayDecimals = 6;
inline constexpr std::string_view NoFreqStored = "FFFFFFFF";

// A frequency in MHz written "#0.000000" (28.015000).
std::string FormatFreq(double mhz);

// Stored form to display form. A stored text that is not a number (a damaged
// or foreign file) tells "Not IsNumeric" and shows the plain lower band limit.
std::string FreqStoreToText(const ChannelContext& ctx, std::string_view stored);

// Display form to stored form (not yet cut to the 8 characters of the
// record). A text that is not a number stands for the lower band limit. The
// form has room for two integer digits only: 136.000000 gives 13000000.
std::string FreqTextToStore(const Document& doc, std::string_view text);

// f (MHz) on the 10 Hz grid counted from the band's lower limit; a value
// between two grid points goes down to the lower one.
double FreqAlignStep(const Document& doc, double f);

// f inside the band goes onto the grid. Outside it tells "Frequency is out of
// range." and answers the nearer band limit when clamp is set, otherwise 0.
double FreqCheckRange(const ChannelContext& ctx, double f, bool clamp);

// A typed value checked and formatted for storing; empty when rejected without
// clamp. A text that is not a number is out of range (lower limit on clamp).
std::string FreqFormatInput(const ChannelContext& ctx, std::string_view typed, bool clamp);

}  // namespace mv
