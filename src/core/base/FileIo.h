#pragma once
// Whole-file reads with a size cap and atomic replacement of a file.

#include <cstddef>
#include <string>

namespace mv {

// Missing: there is no file of that name (a caller may create one).
enum class ReadStatus { Ok, Failed, Missing };

// Reads at most maxBytes bytes of the file into out. A file larger than the cap
// yields its first maxBytes bytes, so a caller that passes its expected size
// plus one can tell "too long" from "exact" without reading a huge file.
// Only a regular file is read: a named pipe, a device or a folder is refused at
// once, so a read never waits for a writer. On failure reason (when given)
// holds the system's words for it ("No such file or directory").
ReadStatus ReadFileCapped(const std::string& path, std::size_t maxBytes, std::string& out,
                          std::string* reason = nullptr);

// Replaces the file at path with bytes: written to a new file beside it, flushed
// to the disk, then renamed over the old one. When any step fails (full disk,
// missing folder, no permission) the old file is left as it was and no
// temporary file remains. A symbolic link is followed, so the link stays a link.
// An existing file keeps its permission bits.
// On failure reason (when given) holds the system's words for it.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* reason = nullptr);

// The system's words for an error number ("Permission denied").
std::string SystemReason(int errorNumber);

// For tests: every later WriteFileAtomically fails once it has written
// afterBytes bytes of a file, with errorNumber (ENOSPC: a full disk), until
// ClearWriteFault. Lets a test show a full disk without mounting one.
void InjectWriteFault(std::size_t afterBytes, int errorNumber);
void ClearWriteFault();

}  // namespace mv
