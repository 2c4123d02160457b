/*
 * Keeps a rolling in-memory log of serial events, each line formatted by the TraceFormat functions
 * with the time since Begin. The lines can also be streamed to a file opened by WriteTo and
 * committed by Finish. Begin starts a new job's lines without touching the file.
 */
#include "platform/SerialTrace.h"

#include "core/diag/TraceFormat.h"

namespace mv {

// A limit of 0 is raised to 1, so the latest line is always kept.
SerialTrace::SerialTrace(std::size_t maxLines) : maxLines_(maxLines == 0 ? 1 : maxLines) { clock_.start(); }

bool SerialTrace::WriteTo(const std::string& path, std::string& error)
{
    std::string reason;
    // An open earlier file is committed before switching; if that fails, path_ and the file stay
    // as they were.
    if (file_.IsOpen() && !file_.Commit(&reason)) {
        error = "cannot write the trace file " + path_ + ": " + reason;
        return false;
    }
    path_ = path;
    // path_ is already set, so after a failed open Finish reports a failure for this path.
    if (!file_.Open(path, StreamingFile::Mode::Replace, &reason)) {
        error = "cannot write the trace file " + path + ": " + reason;
        return false;
    }
    return true;
}

bool SerialTrace::Finish(std::string& error)
{
    if (path_.empty()) return true;
    std::string reason;
    // A path with no open file counts as a failed write.
    const bool ok = file_.IsOpen() ? file_.Commit(&reason) : false;
    if (!ok) error = "cannot write the trace file " + path_ + ": " + (reason.empty() ? file_.Error() : reason);
    path_.clear();
    return ok;
}

void SerialTrace::Begin()
{
    lines_.clear();
    dropped_ = 0;
    clock_.restart();
}

void SerialTrace::Opened(const std::string& port, int handshakeMode, int stopBits, bool opened)
{
    Add(TraceOpenLine(Now(), port, handshakeMode, stopBits, opened));
}

void SerialTrace::Closed() { Add(TraceCloseLine(Now())); }

void SerialTrace::Lost() { Add(TraceLostLine(Now())); }

void SerialTrace::Sent(std::string_view frame) { Add(TraceFrameLine(Now(), TraceDirection::Sent, frame)); }

void SerialTrace::Received(std::string_view reply) { Add(TraceFrameLine(Now(), TraceDirection::Received, reply)); }

void SerialTrace::TimedOut(std::size_t expected, std::string_view partial)
{
    Add(TraceTimeoutLine(Now(), expected, partial));
}

std::string SerialTrace::Text() const
{
    std::string text;
    // With a limit of 3 and 4 lines added, dropped_ is 1 and the text starts with "(1 earlier
    // lines not kept)".
    if (dropped_ > 0) text += "(" + std::to_string(dropped_) + " earlier lines not kept)\n";
    for (const auto& line : lines_) text += line + '\n';
    return text;
}

void SerialTrace::Add(std::string line)
{
    // Each line goes to the system as it happens (no buffer of ours), so a trace
    // survives a program that ends abruptly; a failed write is told by Finish.
    if (file_.IsOpen()) (void)file_.Write(line + '\n');
    lines_.push_back(std::move(line));
    // The oldest lines go first, keeping at most maxLines_.
    while (lines_.size() > maxLines_) {
        lines_.pop_front();
        ++dropped_;
    }
}

}  // namespace mv
