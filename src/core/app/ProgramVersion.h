#pragma once
// This program's own data-format version: what it writes into a data file's
// tag and reads without handing over to another program version.

namespace mv {

inline constexpr const char* ProgramDataVersion = "V700";

}  // namespace mv
