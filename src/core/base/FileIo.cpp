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
    // Not blocking: opening a named pipe without a writer would wait here.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return ReadFailed(errno, out, reason);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int e = errno;
        ::close(fd);
        return ReadFailed(e, out, reason);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        if (S_ISDIR(st.st_mode)) return ReadFailed(EISDIR, out, reason);
        if (reason) *reason = NotRegularReason;
        return ReadStatus::Failed;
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

bool WriteAll(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        std::size_t size = bytes.size() - done;
        if (faultArmed.load()) {
            if (done >= injectedFault.AfterBytes) {
                errno = injectedFault.ErrorNumber;
                return false;
            }
            size = std::min(size, injectedFault.AfterBytes - done);
        }
        const ssize_t n = ::write(fd, bytes.data() + done, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return false;
        done += static_cast<std::size_t>(n);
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
    const auto fail = [reason](int errorNumber) {
        if (reason) *reason = SystemReason(errorNumber);
        return false;
    };
    if (path.empty()) return fail(ENOENT);
    const fs::path target = ResolveTarget(fs::path(path));
    const fs::path folder = target.parent_path();
    struct stat old {};
    const bool hadFile = ::stat(target.c_str(), &old) == 0;
    if (hadFile && S_ISDIR(old.st_mode)) return fail(EISDIR);
    // A named pipe or a device is not replaced by a file of the same name.
    if (hadFile && !S_ISREG(old.st_mode)) {
        if (reason) *reason = NotRegularReason;
        return false;
    }
    // A file the user made read-only is not replaced behind their back.
    if (hadFile && ::access(target.c_str(), W_OK) != 0) return fail(errno);

    static std::atomic<unsigned> counter{0};
    fs::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        // Cut a long name so that the temporary name stays within the name limit.
        temp = folder / ("." + target.filename().string().substr(0, 96) + ".tmp" + FormatInteger(::getpid()) + "_" +
                         FormatInteger(counter++));
        // 0666 before the umask, like any new file; the old file's bits are copied below.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return fail(errno);
    }
    if (fd < 0) return fail(EEXIST);

    errno = 0;
    bool ok = WriteAll(fd, bytes);
    // Not fatal: some file systems (FAT on a USB stick) refuse permission bits.
    if (ok && hadFile) (void)::fchmod(fd, old.st_mode & 07777);
    if (ok) ok = ::fsync(fd) == 0;
    if (::close(fd) != 0) ok = false;
    if (ok) ok = ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        const int e = errno != 0 ? errno : EIO;
        ::unlink(temp.c_str());
        return fail(e);
    }
    SyncFolder(folder);
    return true;
}

}  // namespace mv
