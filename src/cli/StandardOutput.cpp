/*
 * Buffers output for a file descriptor in an 8 KiB array and hands it to write() in Drain, keeping
 * the errno of the first failure so that OutputFailure can report it after the command. overflow
 * and xsputn fill the buffer and drain it when it is full. On a terminal they also drain once a
 * newline has gone in, so each line shows as soon as it ends. sync and the destructor drain
 * whatever is left. The width helpers choose the wrap width from $COLUMNS, then the terminal's
 * size, then the fixed default.
 */
#include "cli/StandardOutput.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "cli/HelpText.h"
#include "core/base/FileIo.h"

namespace mv::cli {

namespace {

// The smallest width ever returned, so a tiny $COLUMNS or window still leaves room for wrapped
// help.
constexpr int MinColumns = 40;

}  // namespace

StandardOutputBuffer::StandardOutputBuffer(int fd) : fd_(fd), terminal_(::isatty(fd) == 1)
{
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

StandardOutputBuffer::~StandardOutputBuffer() { Drain(); }

bool StandardOutputBuffer::Drain()
{
    const char* p = pbase();
    const char* end = pptr();
    // After a failure the rest is dropped: the runner has said so already or will.
    while (error_ == 0 && p < end) {
        // A short write moves p on and the loop sends the rest. EINTR retries the same bytes. Zero
        // bytes written is taken as EIO, so the loop cannot spin.
        const ssize_t n = ::write(fd_, p, static_cast<std::size_t>(end - p));
        if (n < 0) {
            if (errno == EINTR) continue;
            error_ = errno;
            break;
        }
        if (n == 0) {
            error_ = EIO;
            break;
        }
        p += n;
    }
    // The buffer is reset even after a failure, so later output is taken in and dropped instead of
    // running past the array.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return error_ == 0;
}

StandardOutputBuffer::int_type StandardOutputBuffer::overflow(int_type c)
{
    if (!Drain()) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    // A terminal sees each line as it is finished.
    if (terminal_ && traits_type::to_char_type(c) == '\n' && !Drain()) return traits_type::eof();
    return c;
}

std::streamsize StandardOutputBuffer::xsputn(const char* s, std::streamsize n)
{
    std::streamsize done = 0;
    while (done < n) {
        if (pptr() == epptr() && !Drain()) return done;
        const std::streamsize room = epptr() - pptr();
        const std::streamsize chunk = std::min(room, n - done);
        std::memcpy(pptr(), s + done, static_cast<std::size_t>(chunk));
        pbump(static_cast<int>(chunk));
        done += chunk;
    }
    // The newline test looks at all of s, so a block that ends mid-line is still drained whenever
    // it holds a newline.
    if (terminal_ && n > 0 && std::memchr(s, '\n', static_cast<std::size_t>(n)) != nullptr && !Drain()) return 0;
    return done;
}

int StandardOutputBuffer::sync() { return Drain() ? 0 : -1; }

std::string OutputFailure(std::ostream& out)
{
    out.flush();
    const auto* own = dynamic_cast<const StandardOutputBuffer*>(out.rdbuf());
    // The remembered errno comes before the stream state. A failed stream that has no errno, such
    // as one over another buffer, reports EIO.
    if (own != nullptr && own->Error() != 0) return SystemReason(own->Error());
    if (out) return {};
    return SystemReason(EIO);
}

int TerminalColumns(int fd)
{
    int columns = 0;
    if (const char* env = std::getenv("COLUMNS"); env != nullptr && *env != '\0') {
        const char* end = env + std::strlen(env);
        int n = 0;
        const auto r = std::from_chars(env, end, n);
        // Only a whole number is accepted: "120x" or "abc" falls through to the terminal query.
        if (r.ec == std::errc() && r.ptr == end) columns = n;
    }
    if (columns <= 0) {
        winsize size{};
        if (::ioctl(fd, TIOCGWINSZ, &size) == 0) columns = size.ws_col;
    }
    if (columns <= 0) columns = PlainWidth;
    return std::max(columns, MinColumns);
}

int OutputWidth(const std::ostream& out)
{
    const auto* own = dynamic_cast<const StandardOutputBuffer*>(out.rdbuf());
    if (own != nullptr && own->IsTerminal()) return TerminalColumns(own->Fd());
    if (&out == &std::cout && ::isatty(1) == 1) return TerminalColumns(1);
    return PlainWidth;
}

int ErrorWidth(const std::ostream& err)
{
    if (&err == &std::cerr && ::isatty(2) == 1) return TerminalColumns(2);
    return PlainWidth;
}

}  // namespace mv::cli
