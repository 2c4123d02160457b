#include "document/FileIo.h"

// POSIX calls for the one thing the standard library cannot do: flush a file
// to the disk before it replaces the previous one.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "channels/NumberText.h"

namespace mv {

namespace fs = std::filesystem;

ReadStatus ReadFileCapped(const std::string& path, std::size_t maxBytes, std::string& out)
{
    out.clear();
    std::error_code ec;
    if (fs::is_directory(path, ec)) return ReadStatus::Failed;
    std::ifstream in(path, std::ios::binary);
    if (!in) return ReadStatus::Failed;
    out.resize(maxBytes);
    in.read(out.data(), static_cast<std::streamsize>(maxBytes));
    if (in.bad()) {
        out.clear();
        return ReadStatus::Failed;
    }
    out.resize(static_cast<std::size_t>(in.gcount()));
    return ReadStatus::Ok;
}

namespace {

bool WriteAll(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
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

bool WriteFileAtomically(const std::string& path, const std::string& bytes)
{
    if (path.empty()) return false;
    const fs::path target = ResolveTarget(fs::path(path));
    const fs::path folder = target.parent_path();
    std::error_code ec;
    if (fs::is_directory(target, ec)) return false;

    struct stat old {};
    const bool hadFile = ::stat(target.c_str(), &old) == 0;
    // A file the user made read-only is not replaced behind their back.
    if (hadFile && ::access(target.c_str(), W_OK) != 0) return false;

    static std::atomic<unsigned> counter{0};
    fs::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        // Cut a long name so that the temporary name stays within the name limit.
        temp = folder / ("." + target.filename().string().substr(0, 96) + ".tmp" + FormatInteger(::getpid()) + "_" +
                         FormatInteger(counter++));
        // 0666 before the umask, like any new file; the old file's bits are copied below.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;

    bool ok = WriteAll(fd, bytes);
    // Not fatal: some file systems (FAT on a USB stick) refuse permission bits.
    if (ok && hadFile) (void)::fchmod(fd, old.st_mode & 07777);
    if (ok) ok = ::fsync(fd) == 0;
    if (::close(fd) != 0) ok = false;
    if (ok) ok = ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

}  // namespace mv
