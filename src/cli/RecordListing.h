#pragma once
// The document as a readable listing: caption, model data, local information,
// features and the channels by group "A".."F" with frequencies in display form.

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
