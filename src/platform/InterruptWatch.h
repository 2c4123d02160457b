#pragma once
// Turns Ctrl+C (SIGINT) into a call on the event loop while it lives, so that a
// command-line job can end cleanly. A second Ctrl+C ends the program at once, as
// the user expects of a program that seems stuck.

#include <functional>
#include <memory>

class QSocketNotifier;

namespace mv {

class InterruptWatch {
public:
    explicit InterruptWatch(std::function<void()> onInterrupt);
    ~InterruptWatch();
    InterruptWatch(const InterruptWatch&) = delete;
    InterruptWatch& operator=(const InterruptWatch&) = delete;

private:
    std::function<void()> onInterrupt_;
    std::unique_ptr<QSocketNotifier> notifier_;
    bool installed_ = false;
};

}  // namespace mv
