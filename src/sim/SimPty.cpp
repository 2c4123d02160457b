/*
 * Creates the simulator's pseudo-terminal, with the slave side in raw mode and the master side
 * non-blocking. It can also add a symbolic link that names the slave. Close undoes all of this and
 * is used by the destructor and on every failure in Open.
 */
#include "sim/SimPty.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace mv::sim {

SimPty::~SimPty() { Close(); }

bool SimPty::Open(const std::string& linkPath, std::string& error)
{
    // The slave can be opened only after grantpt and unlockpt succeed. A failure here closes
    // whatever was opened.
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) {
        error = std::string("cannot create a pseudo-terminal: ") + std::strerror(errno);
        Close();
        return false;
    }
    const char* name = ::ptsname(master_);
    if (!name) {
        error = "cannot name the pseudo-terminal";
        Close();
        return false;
    }
    slaveName_ = name;
    slave_ = ::open(slaveName_.c_str(), O_RDWR | O_NOCTTY);
    if (slave_ < 0) {
        error = slaveName_ + ": " + std::strerror(errno);
        Close();
        return false;
    }
    // Raw bytes until the tool sets its own line settings.
    termios tio{};
    // If the attributes cannot be read, the slave keeps its default settings.
    if (::tcgetattr(slave_, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::tcsetattr(slave_, TCSANOW, &tio);
    }
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);

    path_ = slaveName_;
    if (!linkPath.empty()) {
        struct stat st {};
        // lstat inspects the link itself, so an existing dangling link is still recognised and
        // replaced.
        if (::lstat(linkPath.c_str(), &st) == 0) {
            if (!S_ISLNK(st.st_mode)) {
                error = linkPath + ": exists and is not a symbolic link";
                Close();
                return false;
            }
            ::unlink(linkPath.c_str());
        }
        if (::symlink(slaveName_.c_str(), linkPath.c_str()) != 0) {
            error = linkPath + ": " + std::strerror(errno);
            Close();
            return false;
        }
        // Recorded only once the link exists, so Close never removes a file it did not create.
        linkPath_ = linkPath;
        path_ = linkPath;
    }
    return true;
}

void SimPty::Close()
{
    if (!linkPath_.empty()) {
        ::unlink(linkPath_.c_str());
        linkPath_.clear();
    }
    if (slave_ >= 0) ::close(slave_);
    if (master_ >= 0) ::close(master_);
    // Reset to -1 so a second Close, such as the destructor's after an explicit one, closes
    // nothing twice.
    slave_ = master_ = -1;
}

}  // namespace mv::sim
