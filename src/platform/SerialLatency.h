#pragma once
// Low-latency mode of a serial driver. Many USB serial adapters hold received
// bytes for up to 16 ms before passing them on; with one short exchange per
// block a read then takes seconds longer than the line needs. The driver is
// asked to pass bytes on at once (TIOCSSERIAL with ASYNC_LOW_LATENCY) while
// the job holds the port, and its previous flags are put back on close. A
// driver without those calls (a pseudo-terminal) is left as it is.

#include <memory>
#include <string>
#include <utility>

namespace mv {

// The driver's flag calls, a seam for tests.
class SerialFlagsAccess {
public:
    virtual ~SerialFlagsAccess() = default;
    // The driver's serial flags of the open device fd; false with the system's
    // words when the driver has none.
    virtual bool GetFlags(int fd, int& flags, std::string& error) = 0;
    virtual bool SetFlags(int fd, int flags, std::string& error) = 0;
};

// TIOCGSERIAL / TIOCSSERIAL.
std::unique_ptr<SerialFlagsAccess> SystemSerialFlags();

// The flag that asks for low latency (ASYNC_LOW_LATENCY).
int LowLatencyFlag();

class LowLatencyMode {
public:
    explicit LowLatencyMode(std::unique_ptr<SerialFlagsAccess> access = SystemSerialFlags())
        : access_(std::move(access))
    {
    }
    // Asks the driver of fd for low latency; note says what happened (for the
    // log). False when the driver refused or has no such calls: the port works
    // as before.
    bool Enable(int fd, std::string& note);
    // The flags from before Enable back on the same fd; nothing when Enable
    // changed nothing. note is empty when nothing was done.
    void Restore(std::string& note);

private:
    std::unique_ptr<SerialFlagsAccess> access_;
    int fd_ = -1;
    int previous_ = 0;
};

}  // namespace mv
