/*
 * Reads and writes a serial driver's flags through the TIOCGSERIAL and TIOCSSERIAL ioctls, behind
 * the SerialFlagsAccess seam. LowLatencyMode uses that seam to set the low-latency bit. It
 * remembers the fd and the earlier flags only when it changed something. Restore puts those flags
 * back once.
 */
#include "platform/SerialLatency.h"

#include <linux/serial.h>
#include <sys/ioctl.h>

#include <cerrno>

#include "core/base/FileIo.h"

namespace mv {

namespace {

class SystemFlags : public SerialFlagsAccess {
public:
    bool GetFlags(int fd, int& flags, std::string& error) override
    {
        // Zeroed, so members the driver does not fill are defined.
        serial_struct s{};
        if (::ioctl(fd, TIOCGSERIAL, &s) != 0) {
            error = SystemReason(errno);
            return false;
        }
        flags = s.flags;
        return true;
    }
    bool SetFlags(int fd, int flags, std::string& error) override
    {
        // The other members as the driver has them now: only the flags change.
        serial_struct s{};
        // Read first, then change only flags and write back, so the driver's other settings stay
        // as they were; when either call fails, errno names the reason.
        if (::ioctl(fd, TIOCGSERIAL, &s) == 0) {
            s.flags = flags;
            if (::ioctl(fd, TIOCSSERIAL, &s) == 0) return true;
        }
        error = SystemReason(errno);
        return false;
    }
};

}  // namespace

std::unique_ptr<SerialFlagsAccess> SystemSerialFlags() { return std::make_unique<SystemFlags>(); }

int LowLatencyFlag() { return ASYNC_LOW_LATENCY; }

bool LowLatencyMode::Enable(int fd, std::string& note)
{
    // Forgets any earlier fd first, so a failed or no-op Enable leaves Restore nothing to do.
    fd_ = -1;
    int flags = 0;
    std::string error;
    if (!access_->GetFlags(fd, flags, error)) {
        note = "the driver has no low-latency mode (" + error + ")";
        return false;
    }
    // When the bit is already on, fd_ stays -1, so Restore leaves the bit on as it was found.
    if ((flags & LowLatencyFlag()) != 0) {
        note = "low latency already on";
        return true;
    }
    if (!access_->SetFlags(fd, flags | LowLatencyFlag(), error)) {
        note = "the driver refused low latency (" + error + ")";
        return false;
    }
    // previous_ holds the flags without the bit, so Restore clears exactly what Enable set.
    fd_ = fd;
    previous_ = flags;
    note = "low latency on";
    return true;
}

void LowLatencyMode::Restore(std::string& note)
{
    note.clear();
    if (fd_ < 0) return;
    std::string error;
    note = access_->SetFlags(fd_, previous_, error) ? "serial flags restored" : "serial flags not restored (" + error + ")";
    // Cleared so a second Restore does nothing.
    fd_ = -1;
}

}  // namespace mv
