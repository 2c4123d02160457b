#pragma once
// Standard output of the tool: everything a command prints goes through one
// stream over file descriptor 1 that remembers why a write failed (a full
// disk), so that the runner can check it after the command and say so. Standard error stays the C++ library's.

#include <array>
#include <ostream>
#include <streambuf>
#include <string>

namespace mv::cli {

class StandardOutputBuffer : public std::streambuf {
public:
    explicit StandardOutputBuffer(int fd = 1);
    ~StandardOutputBuffer() override;
    StandardOutputBuffer(const StandardOutputBuffer&) = delete;
    StandardOutputBuffer& operator=(const StandardOutputBuffer&) = delete;

    int Fd() const { return fd_; }
    bool IsTerminal() const { return terminal_; }
    // The error number of the first failed write; 0 when none failed.
    int Error() const { return error_; }

protected:
    int_type overflow(int_type c) override;
    int sync() override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;

private:
    bool Drain();

    int fd_;
    bool terminal_;
    int error_ = 0;
    std::array<char, 8192> buffer_{};
};

// Flushes out and says what went wrong with it: empty when everything went out,
// else the system's words ("No space left on device").
std::string OutputFailure(std::ostream& out);

// The columns of the terminal on fd: $COLUMNS when it is set, else what the
// terminal says (TIOCGWINSZ), else 80; never fewer than 40.
int TerminalColumns(int fd);
// The width help on this stream is wrapped to: the terminal's when the stream is
// the process's standard output on a terminal, 80 otherwise.
int OutputWidth(const std::ostream& out);
// The same for the error stream (a usage line after a mistake).
int ErrorWidth(const std::ostream& err);

}  // namespace mv::cli
