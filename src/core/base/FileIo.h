#pragma once
// Whole-file reads with a size cap and atomic replacement of a file.

#include <cstddef>
#include <string>
#include <string_view>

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

// A file written piece by piece (a log, a trace of the serial line) by the same
// rules: the pieces go to a new file beside the target as they come, each write
// checked, and Commit flushes it to the disk and renames it over the target. On
// any failure the target stays as it was and Error() says why; a program that
// ends abruptly leaves what it wrote in the file beside the target. Append
// starts the new file with the target's contents; CreateNew never replaces a
// file (Open and Commit fail with "File exists"). The destructor commits.
class StreamingFile {
public:
    enum class Mode { Replace, Append, CreateNew };
    StreamingFile() = default;
    ~StreamingFile();
    StreamingFile(const StreamingFile&) = delete;
    StreamingFile& operator=(const StreamingFile&) = delete;

    bool Open(const std::string& path, Mode mode, std::string* reason = nullptr);
    bool IsOpen() const { return fd_ >= 0; }
    // False after the first failure (the file is then given up).
    bool Write(std::string_view bytes);
    bool Commit(std::string* reason = nullptr);
    // Gives the new file up: the target stays as it was.
    void Abandon();
    const std::string& Error() const { return error_; }

private:
    bool Fail(int errorNumber, std::string* reason);
    int PutInPlace();

    int fd_ = -1;
    Mode mode_ = Mode::Replace;
    std::string target_;
    std::string temp_;
    std::size_t written_ = 0;
    std::string error_;
};

// The system's words for an error number ("Permission denied").
std::string SystemReason(int errorNumber);

// For tests: every later WriteFileAtomically fails once it has written
// afterBytes bytes of a file, with errorNumber (ENOSPC: a full disk), until
// ClearWriteFault. Lets a test show a full disk without mounting one.
void InjectWriteFault(std::size_t afterBytes, int errorNumber);
void ClearWriteFault();

}  // namespace mv
