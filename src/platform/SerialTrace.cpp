#include "platform/SerialTrace.h"

#include <cerrno>
#include <cstring>

#include "core/diag/TraceFormat.h"

namespace mv {

SerialTrace::SerialTrace(std::size_t maxLines) : maxLines_(maxLines == 0 ? 1 : maxLines) { clock_.start(); }

bool SerialTrace::WriteTo(const std::string& path, std::string& error)
{
    file_.close();
    file_.clear();
    file_.open(path, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!file_) {
        error = "cannot write the trace file " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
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
    if (dropped_ > 0) text += "(" + std::to_string(dropped_) + " earlier lines not kept)\n";
    for (const auto& line : lines_) text += line + '\n';
    return text;
}

void SerialTrace::Add(std::string line)
{
    if (file_.is_open()) {
        file_ << line << '\n';
        file_.flush();
    }
    lines_.push_back(std::move(line));
    while (lines_.size() > maxLines_) {
        lines_.pop_front();
        ++dropped_;
    }
}

}  // namespace mv
