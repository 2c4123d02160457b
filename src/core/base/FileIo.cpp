#include "core/base/FileIo.h"

// POSIX calls for the one thing the standard library cannot do: flush a file
// to the disk before it replaces the previous one.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/base/NumberText.h"

namespace mv {

namespace fs = std::filesystem;

std::string SystemReason(int errorNumber)
{
    // The message catalogue may translate these; the C library's own texts suit
    // both languages of the program well enough.
    return std::strerror(errorNumber);
}

namespace {

constexpr const char* NotRegularReason = "Not a regular file";

ReadStatus ReadFailed(int errorNumber, std::string& out, std::string* reason)
{
    out.clear();
    if (reason) *reason = SystemReason(errorNumber);
    return errorNumber == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
}

}  // namespace

ReadStatus ReadFileCapped(const std::string& path, std::size_t maxBytes, std::string& out, std::string* reason)
{
    out.clear();
    if (reason) reason->clear();
    const auto notRegular = [&](mode_t mode) {
        if (S_ISDIR(mode)) return ReadFailed(EISDIR, out, reason);
        if (reason) *reason = NotRegularReason;
        return ReadStatus::Failed;
    };
    // Refused before it is opened: opening a device (a serial port) can
    // already change its lines.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return notRegular(st.st_mode);
    // Not blocking: a named pipe put in the file's place meanwhile would wait here.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return ReadFailed(errno, out, reason);
    if (::fstat(fd, &st) != 0) {
        const int e = errno;
        ::close(fd);
        return ReadFailed(e, out, reason);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return notRegular(st.st_mode);
    }
    out.reserve(std::min(maxBytes, static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 0)));
    constexpr std::size_t Chunk = 64 * 1024;
    char buf[Chunk];
    while (out.size() < maxBytes) {
        const ssize_t n = ::read(fd, buf, std::min(Chunk, maxBytes - out.size()));
        if (n < 0) {
            if (errno == EINTR) continue;
            const int e = errno;
            ::close(fd);
            return ReadFailed(e, out, reason);
        }
        if (n == 0) break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return ReadStatus::Ok;
}

namespace {

struct WriteFault {
    bool Armed = false;
    std::size_t AfterBytes = 0;
    int ErrorNumber = 0;
};
std::atomic<bool> faultArmed{false};
WriteFault injectedFault;

// Writes all of bytes; written counts the file's bytes so far, so that an
// injected fault strikes at the same place however the file is written.
bool WriteAll(int fd, std::string_view bytes, std::size_t& written)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        std::size_t size = bytes.size() - done;
        if (faultArmed.load()) {
            if (written >= injectedFault.AfterBytes) {
                errno = injectedFault.ErrorNumber;
                return false;
            }
            size = std::min(size, injectedFault.AfterBytes - written);
        }
        const ssize_t n = ::write(fd, bytes.data() + done, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return false;
        done += static_cast<std::size_t>(n);
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// The file to replace: a symbolic link is followed to its target.
fs::path ResolveTarget(const fs::path& path)
{
    std::error_code ec;
    fs::path target = path;
    for (int hops = 0; hops < 16 && fs::is_symlink(target, ec); ++hops) {
        const fs::path link = fs::read_symlink(target, ec);
        if (ec) break;
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
    return target;
}

void SyncFolder(const fs::path& folder)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);  // best effort: the rename itself has already happened
    ::close(fd);
}

}  // namespace

void InjectWriteFault(std::size_t afterBytes, int errorNumber)
{
    injectedFault = WriteFault{true, afterBytes, errorNumber};
    faultArmed.store(true);
}

void ClearWriteFault()
{
    faultArmed.store(false);
    injectedFault = WriteFault{};
}

bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* reason)
{
    StreamingFile file;
    std::string error;
    const bool ok = file.Open(path, StreamingFile::Mode::Replace, &error) && file.Write(bytes) && file.Commit(&error);
    if (!ok && reason) *reason = error.empty() ? file.Error() : error;
    return ok;
}

StreamingFile::~StreamingFile()
{
    if (fd_ >= 0) (void)Commit(nullptr);
}

bool StreamingFile::Fail(int errorNumber, std::string* reason)
{
    error_ = SystemReason(errorNumber);
    if (reason) *reason = error_;
    Abandon();
    return false;
}

bool StreamingFile::Open(const std::string& path, Mode mode, std::string* reason)
{
    Abandon();
    error_.clear();
    if (path.empty()) return Fail(ENOENT, reason);
    target_ = ResolveTarget(fs::path(path)).string();
    const fs::path target(target_);
    const fs::path folder = target.parent_path();
    struct stat old {};
    const bool hadFile = ::stat(target.c_str(), &old) == 0;
    if (hadFile && mode == Mode::CreateNew) return Fail(EEXIST, reason);
    if (hadFile && S_ISDIR(old.st_mode)) return Fail(EISDIR, reason);
    // A named pipe or a device is not replaced by a file of the same name.
    if (hadFile && !S_ISREG(old.st_mode)) {
        error_ = NotRegularReason;
        if (reason) *reason = error_;
        return false;
    }
    // A file the user made read-only is not replaced behind their back.
    if (hadFile && ::access(target.c_str(), W_OK) != 0) return Fail(errno, reason);

    static std::atomic<unsigned> counter{0};
    fs::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        // Cut a long name so that the temporary name stays within the name limit.
        temp = folder / ("." + target.filename().string().substr(0, 96) + ".tmp" + FormatInteger(::getpid()) + "_" +
                         FormatInteger(counter++));
        // 0666 before the umask, like any new file; the old file's bits are copied below.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return Fail(errno, reason);
    }
    if (fd < 0) return Fail(EEXIST, reason);
    fd_ = fd;
    mode_ = mode;
    temp_ = temp.string();
    written_ = 0;
    // Not fatal: some file systems (FAT on a USB stick) refuse permission bits.
    if (hadFile) (void)::fchmod(fd_, old.st_mode & 07777);
    if (mode == Mode::Append && hadFile) {
        std::string before;
        std::string why;
        if (ReadFileCapped(target_, static_cast<std::size_t>(old.st_size), before, &why) != ReadStatus::Ok) {
            error_ = why;
            if (reason) *reason = why;
            Abandon();
            return false;
        }
        if (!Write(before)) {
            if (reason) *reason = error_;
            Abandon();
            return false;
        }
    }
    return true;
}

bool StreamingFile::Write(std::string_view bytes)
{
    if (fd_ < 0) {
        if (error_.empty()) error_ = SystemReason(EBADF);
        return false;
    }
    errno = 0;
    if (!WriteAll(fd_, bytes, written_)) {
        // The target stays as it was; what was written so far goes with the temporary file.
        const int e = errno != 0 ? errno : EIO;
        error_ = SystemReason(e);
        Abandon();
        return false;
    }
    return true;
}

bool StreamingFile::Commit(std::string* reason)
{
    if (fd_ < 0) {
        if (error_.empty()) error_ = SystemReason(EBADF);
        if (reason) *reason = error_;
        return false;
    }
    errno = 0;
    bool ok = ::fsync(fd_) == 0;
    int e = errno;
    if (::close(fd_) != 0 && ok) {
        ok = false;
        e = errno;
    }
    fd_ = -1;
    if (ok) {
        e = PutInPlace();
        ok = e == 0;
    }
    if (!ok) {
        ::unlink(temp_.c_str());
        temp_.clear();
        error_ = SystemReason(e != 0 ? e : EIO);
        if (reason) *reason = error_;
        return false;
    }
    temp_.clear();
    SyncFolder(fs::path(target_).parent_path());
    return true;
}

int StreamingFile::PutInPlace()
{
    if (mode_ != Mode::CreateNew) return ::rename(temp_.c_str(), target_.c_str()) == 0 ? 0 : errno;
    // A new name only: a link fails when another program took the name meanwhile.
    if (::link(temp_.c_str(), target_.c_str()) == 0) {
        ::unlink(temp_.c_str());
        return 0;
    }
    const int e = errno;
    if (e == EEXIST) return e;
    // File systems without hard links (FAT): the name is checked, then taken.
    struct stat st {};
    if (::lstat(target_.c_str(), &st) == 0) return EEXIST;
    return ::rename(temp_.c_str(), target_.c_str()) == 0 ? 0 : errno;
}

void StreamingFile::Abandon()
{
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
}

}  // namespace mv
