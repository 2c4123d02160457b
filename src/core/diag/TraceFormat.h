#pragma once
// The lines of the serial trace: one line per frame sent, per reply received and
// per missing reply, each starting with the milliseconds since the trace began,
// so a helper can read the exchange and its timing off a bug report.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace mv {

enum class TraceDirection { Sent, Received };

// "12 ab ff": the bytes in lower-case hexadecimal, one space between them.
std::string HexBytes(std::string_view bytes);

// "     123 TX    5 52 00 00 20 00" (TX for a frame sent, RX for a reply).
std::string TraceFrameLine(std::int64_t ms, TraceDirection direction, std::string_view bytes);
// The reply time-out: how many bytes were awaited and the ones that came.
std::string TraceTimeoutLine(std::int64_t ms, std::size_t expected, std::string_view partial);
// A port opened (or refused) with its line settings.
std::string TraceOpenLine(std::int64_t ms, const std::string& port, int handshakeMode, int stopBits, bool opened);
std::string TraceCloseLine(std::int64_t ms);
// The port went away while open (unplugged).
std::string TraceLostLine(std::int64_t ms);

// "none", "XON/XOFF", "RTS/CTS", "RTS/CTS + XON/XOFF".
std::string_view HandshakeName(int handshakeMode);

}  // namespace mv
