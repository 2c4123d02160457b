#pragma once
// The document record as one JSON object, keys the record's member names in
// file order. Text members are written exactly as stored: all N bytes, NUL as
// \u0000 and every byte from 0x80 as \u00XX (its Latin-1 value), so the output
// says nothing about code pages and maps back to the bytes one to one.

#include <iosfwd>
#include <string>
#include <string_view>

#include "core/document/DataFileRecord.h"

namespace mv::cli {

// A JSON string literal for bytes, escaped as above.
std::string JsonBytes(std::string_view bytes);

// ChannelTable holds records 1..ChannelCount of each group (the count limited to the table).
void WriteRecordJson(const DataFileRecord& record, std::ostream& out);

}  // namespace mv::cli
