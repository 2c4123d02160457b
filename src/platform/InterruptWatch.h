#pragma once
// Turns the signals that ask a program to stop (Ctrl+C's SIGINT, SIGTERM from
// `timeout`, kill or a logout, SIGHUP from a closed terminal) into a call on the
// event loop while it lives, so that a job can end cleanly. A second signal of
// the same kind ends the program at once, as the user expects of a program that
// seems stuck.

#include <csignal>
#include <functional>
#include <memory>
#include <vector>

class QSocketNotifier;

namespace mv {

class InterruptWatch {
public:
    // onSignal gets the signal's number.
    explicit InterruptWatch(std::function<void(int)> onSignal, std::vector<int> signals = {SIGINT, SIGTERM, SIGHUP});
    ~InterruptWatch();
    InterruptWatch(const InterruptWatch&) = delete;
    InterruptWatch& operator=(const InterruptWatch&) = delete;

private:
    std::function<void(int)> onSignal_;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::vector<std::pair<int, struct sigaction>> previous_;
};

}  // namespace mv
