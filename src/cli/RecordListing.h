#pragma once
// The document as a readable listing within 80 columns: caption, model data,
// local information, the features by name with the texts export gives them,
// and the channels by group "A".."F": frequencies in display form, tones and
// scan as list texts, then what a channel has switched on (by column name).

#include <iosfwd>
#include <string>
#include <string_view>

#include "core/document/Document.h"

namespace mv::cli {

// The stored frequency form (8 digits of Hz, 28015000) as "#0.000000" (28.015000);
// a text that is not all digits is shown as it stands, trimmed.
std::string FrequencyDisplay(std::string_view stored);

void WriteRecordListing(const Document& doc, int languageIndex, std::ostream& out);

}  // namespace mv::cli
