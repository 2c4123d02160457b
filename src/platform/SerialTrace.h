#pragma once
// Where the serial link writes its trace: the lines of the last job in memory
// (bounded: the newest are kept) and, when asked, a file that gets every line as
// it happens (beside its target until Finish, so a trace survives a program
// that ends abruptly and a failed write leaves the old file).

#include <QElapsedTimer>

#include "core/base/FileIo.h"

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace mv {

class SerialTrace {
public:
    static constexpr std::size_t DefaultMaxLines = 4000;

    explicit SerialTrace(std::size_t maxLines = DefaultMaxLines);

    // Writes every further line to this file (it replaces the file at Finish);
    // false with a message when it cannot be written.
    bool WriteTo(const std::string& path, std::string& error);
    // Puts the trace file in place; false with a message naming the file and the
    // reason when any line could not be written. The destructor does the same
    // silently.
    bool Finish(std::string& error);

    // A new job: the lines of the previous one are dropped and the clock restarts.
    void Begin();

    void Opened(const std::string& port, int handshakeMode, int stopBits, bool opened);
    void Closed();
    void Lost();
    void Sent(std::string_view frame);
    void Received(std::string_view reply);
    void TimedOut(std::size_t expected, std::string_view partial);

    const std::deque<std::string>& Lines() const { return lines_; }
    // Lines of this job dropped from memory to keep it bounded (the file has them all).
    std::size_t Dropped() const { return dropped_; }
    // The lines in memory as text, a note of the dropped ones first.
    std::string Text() const;

private:
    void Add(std::string line);
    std::int64_t Now() const { return clock_.elapsed(); }

    QElapsedTimer clock_;
    std::size_t maxLines_;
    std::size_t dropped_ = 0;
    std::deque<std::string> lines_;
    StreamingFile file_;
    std::string path_;
};

}  // namespace mv
