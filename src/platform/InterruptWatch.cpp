#include "platform/InterruptWatch.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace mv {

namespace {

int pipeFds[2] = {-1, -1};
struct sigaction previous {};

void OnInterrupt(int)
{
    // Only async-signal-safe calls here: one byte into the pipe, and the default
    // action back for the next Ctrl+C.
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(pipeFds[1], &byte, 1);
    ::signal(SIGINT, SIG_DFL);
}

}  // namespace

InterruptWatch::InterruptWatch(std::function<void()> onInterrupt) : onInterrupt_(std::move(onInterrupt))
{
    if (pipeFds[0] < 0 && ::pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0) return;
    char drain[16];
    while (::read(pipeFds[0], drain, sizeof drain) > 0) {
    }
    notifier_ = std::make_unique<QSocketNotifier>(pipeFds[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
        char bytes[16];
        while (::read(pipeFds[0], bytes, sizeof bytes) > 0) {
        }
        if (onInterrupt_) onInterrupt_();
    });
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    installed_ = ::sigaction(SIGINT, &action, &previous) == 0;
    // A program started by another may inherit SIGINT blocked.
    sigset_t interrupt;
    sigemptyset(&interrupt);
    sigaddset(&interrupt, SIGINT);
    ::pthread_sigmask(SIG_UNBLOCK, &interrupt, nullptr);
}

InterruptWatch::~InterruptWatch()
{
    if (installed_) ::sigaction(SIGINT, &previous, nullptr);
}

}  // namespace mv
