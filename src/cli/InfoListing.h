#pragma once
// Prints the radio information fields in window order, as text or one JSON object.
// Shared by decode-info (from an image file) and radio-info (from a radio).

#include <ostream>
#include <string>

#include "core/radio/EmbeddedInfo.h"

namespace mv::cli {

// bandText fills the "Frequency" field: the document's band, never the radio's.
void PrintRadioInfo(const EmbeddedInfo& info, const std::string& bandText, bool json, std::ostream& out);

}  // namespace mv::cli
