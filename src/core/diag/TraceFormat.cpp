/*
 * Formats serial trace lines and turns bytes into spaced hex. Each line starts with the elapsed
 * milliseconds right-aligned in 8 columns, followed by an event word. Frame lines add a 4-wide
 * byte count and the hex bytes. Timeout, open, close and lost lines share the same head, so a
 * trace reads as aligned columns.
 */
#include "core/diag/TraceFormat.h"

#include <charconv>

namespace mv {

namespace {

std::string Padded(std::int64_t value, std::size_t width)
{
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    std::string text(buf, r.ptr);
    // Left-pads with spaces up to width. Longer text is kept whole, and width 0 means no padding.
    if (text.size() < width) text.insert(0, width - text.size(), ' ');
    return text;
}

std::string Head(std::int64_t ms, std::string_view what)
{
    return Padded(ms, 8) + ' ' + std::string(what);
}

}  // namespace

std::string HexBytes(std::string_view bytes)
{
    static constexpr char Digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 3);
    // Iterating as unsigned char keeps bytes above 0x7f from giving negative indexes; "\x01\xff"
    // gives "01 ff".
    for (unsigned char c : bytes) {
        if (!out.empty()) out.push_back(' ');
        out.push_back(Digits[c >> 4]);
        out.push_back(Digits[c & 0x0f]);
    }
    return out;
}

std::string TraceFrameLine(std::int64_t ms, TraceDirection direction, std::string_view bytes)
{
    // Example: 1234 ms after sending two bytes gives "    1234 TX    2 01 ff".
    std::string line = Head(ms, direction == TraceDirection::Sent ? "TX " : "RX ");
    line += Padded(static_cast<std::int64_t>(bytes.size()), 4);
    if (!bytes.empty()) line += ' ' + HexBytes(bytes);
    return line;
}

std::string TraceTimeoutLine(std::int64_t ms, std::size_t expected, std::string_view partial)
{
    std::string line = Head(ms, "TIMEOUT no reply: expected ") + Padded(static_cast<std::int64_t>(expected), 0) +
                       " bytes, got " + Padded(static_cast<std::int64_t>(partial.size()), 0);
    if (!partial.empty()) line += ": " + HexBytes(partial);
    return line;
}

std::string TraceOpenLine(std::int64_t ms, const std::string& port, int handshakeMode, int stopBits, bool opened)
{
    // Any stop-bit value other than 2 is printed as 1.
    return Head(ms, "OPEN ") + port + " 9600 8N" + Padded(stopBits == 2 ? 2 : 1, 0) + " handshaking " +
           std::string(HandshakeName(handshakeMode)) + (opened ? " -> opened" : " -> refused");
}

std::string TraceCloseLine(std::int64_t ms) { return Head(ms, "CLOSE"); }

std::string TraceLostLine(std::int64_t ms) { return Head(ms, "LOST port went away"); }

std::string_view HandshakeName(int handshakeMode)
{
    // Modes outside 1..3 are shown as none.
    switch (handshakeMode) {
    case 1: return "XON/XOFF";
    case 2: return "RTS/CTS";
    case 3: return "RTS/CTS + XON/XOFF";
    default: return "none";
    }
}

}  // namespace mv
