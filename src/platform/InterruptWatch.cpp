#include "platform/InterruptWatch.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace mv {

namespace {

int pipeFds[2] = {-1, -1};

void OnSignal(int signalNumber)
{
    // Only async-signal-safe calls here: the signal's number into the pipe, and
    // the default action back for the next one of its kind.
    const auto byte = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t n = ::write(pipeFds[1], &byte, 1);
    ::signal(signalNumber, SIG_DFL);
}

}  // namespace

InterruptWatch::InterruptWatch(std::function<void(int)> onSignal, std::vector<int> signals)
    : onSignal_(std::move(onSignal))
{
    if (pipeFds[0] < 0 && ::pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0) return;
    unsigned char drain[16];
    while (::read(pipeFds[0], drain, sizeof drain) > 0) {
    }
    notifier_ = std::make_unique<QSocketNotifier>(pipeFds[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
        unsigned char bytes[16];
        ssize_t n = 0;
        int first = 0;
        while ((n = ::read(pipeFds[0], bytes, sizeof bytes)) > 0)
            if (first == 0) first = bytes[0];
        if (first != 0 && onSignal_) onSignal_(first);
    });
    sigset_t watched;
    sigemptyset(&watched);
    for (int signalNumber : signals) {
        struct sigaction action {};
        action.sa_handler = OnSignal;
        sigemptyset(&action.sa_mask);
        struct sigaction before {};
        if (::sigaction(signalNumber, &action, &before) == 0) previous_.emplace_back(signalNumber, before);
        sigaddset(&watched, signalNumber);
    }
    // A program started by another may inherit these signals blocked.
    ::pthread_sigmask(SIG_UNBLOCK, &watched, nullptr);
}

InterruptWatch::~InterruptWatch()
{
    for (const auto& [signalNumber, before] : previous_) ::sigaction(signalNumber, &before, nullptr);
}

}  // namespace mv
