#pragma once
// Whole-file reads with a size cap and atomic replacement of a file.

#include <cstddef>
#include <string>

namespace mv {

enum class ReadStatus { Ok, Failed };

// Reads at most maxBytes bytes of the file into out. A file larger than the cap
// yields its first maxBytes bytes, so a caller that passes its expected size
// plus one can tell "too long" from "exact" without reading a huge file.
ReadStatus ReadFileCapped(const std::string& path, std::size_t maxBytes, std::string& out);

// Replaces the file at path with bytes: written to a new file beside it, flushed
// to the disk, then renamed over the old one. When any step fails (full disk,
// missing folder, no permission) the old file is left as it was and no
// temporary file remains. A symbolic link is followed, so the link stays a link.
// An existing file keeps its permission bits.
bool WriteFileAtomically(const std::string& path, const std::string& bytes);

}  // namespace mv
