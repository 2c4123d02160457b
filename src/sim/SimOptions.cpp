/*
 * Turns the simulator's arguments into SimOptions, walking them left to right. Each option is a
 * flag, takes the next argument as text, or takes the next argument as an integer within bounds.
 * The first mistake ends parsing with nullopt and a message in error. A repeated address or frame
 * option adds to its set, with duplicates collapsing. A repeated single-valued option keeps the
 * last value. Anything not given keeps the defaults from the SimOptions and SimConfig
 * initialisers.
 */
#include "sim/SimOptions.h"

#include <charconv>

namespace mv::sim {

namespace {

// The whole text must be one decimal number inside [low, high]. For example, "12x" fails on the
// leftover character, and "-1" fails a low of 0. Empty text, leading spaces or '+', and values too
// large for int are all rejected by from_chars. value changes only on success.
bool ParseInt(const std::string& text, int low, int high, int& value)
{
    int v = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto [end, ec] = std::from_chars(first, last, v);
    if (ec != std::errc() || end != last || v < low || v > high) return false;
    value = v;
    return true;
}

// Sixteen characters hold any int, sign included, so the conversion result is not checked.
std::string Dec(int v)
{
    char buf[16];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    (void)ec;
    return std::string(buf, end);
}

}  // namespace

std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& args, std::string& error)
{
    SimOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument by advancing the loop index i, so the value is never read as an
        // option itself. Any text is accepted, so "--link --pace" makes "--pace" the link path. An
        // option given last has no value and is an error.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        auto number = [&](int low, int high, int& out) {
            std::string text;
            if (!value(text)) return false;
            if (!ParseInt(text, low, high, out)) {
                // Example: "--band 300" gives "--band: not a number in 0..255: 300".
                error = a + ": not a number in " + Dec(low) + ".." + Dec(high) + ": " + text;
                return false;
            }
            return true;
        };
        // Scratch value for the options that add to a set.
        int n = 0;
        if (a == "--help" || a == "-h") {
            // Only a flag: parsing goes on, so a later mistake still fails the whole line.
            o.Help = true;
        } else if (a == "--link") {
            if (!value(o.LinkPath)) return std::nullopt;
        } else if (a == "--image") {
            if (!value(o.ImagePath)) return std::nullopt;
        } else if (a == "--model") {
            if (!value(o.Radio.Model)) return std::nullopt;
            // Counts bytes. IdentReply sends exactly four, padding shorter codes with spaces.
            if (o.Radio.Model.size() > 4) {
                error = "--model: at most four characters";
                return std::nullopt;
            }
        } else if (a == "--band") {
            if (!number(0, 255, o.Radio.Band)) return std::nullopt;
        } else if (a == "--data-version") {
            if (!value(o.Radio.DataVersion)) return std::nullopt;
            if (o.Radio.DataVersion.size() > 4) {
                error = "--data-version: at most four characters";
                return std::nullopt;
            }
        } else if (a == "--model-type") {
            if (!number(0, 255, o.Radio.ModelType)) return std::nullopt;
        } else if (a == "--pace") {
            o.Pace = true;
        } else if (a == "--silent") {
            o.Radio.Silent = true;
        } else if (a == "--no-ack-after-ident") {
            o.Radio.NoAckAfterIdent = true;
        } else if (a == "--drop-block") {
            // One address per option. Give the option again to add more addresses.
            if (!number(0, 8191, n)) return std::nullopt;
            o.Radio.DropBlock.insert(n);
        } else if (a == "--corrupt-block") {
            if (!number(0, 8191, n)) return std::nullopt;
            o.Radio.CorruptBlock.insert(n);
        } else if (a == "--stale-address") {
            if (!number(0, 8191, n)) return std::nullopt;
            o.Radio.StaleBlock.insert(n);
        } else if (a == "--miswrite-block") {
            if (!number(0, 8191, n)) return std::nullopt;
            o.Radio.MiswriteBlock.insert(n);
        } else if (a == "--persistent-faults") {
            o.Radio.PersistentFaults = true;
        } else if (a == "--delay") {
            if (!number(0, 60000, o.DelayMs)) return std::nullopt;
        } else if (a == "--vanish-after") {
            // Starts at 1 because VanishAfter 0 means never.
            if (!number(1, 1000000, o.VanishAfter)) return std::nullopt;
        } else if (a == "--garbage-before") {
            // Frame numbers count from 1, the way the server numbers frames as it serves them.
            if (!number(1, 1000000, n)) return std::nullopt;
            o.GarbageBefore.insert(n);
        } else if (a == "--split-replies") {
            o.SplitReplies = true;
        } else if (a == "--demo-setup") {
            o.DemoSetUp = true;
        } else if (a == "--report-turnaround") {
            o.ReportTurnaround = true;
        } else if (a == "--verbose" || a == "-v") {
            o.Verbose = true;
        } else {
            // Positional arguments land here too.
            error = "unknown option: " + a;
            return std::nullopt;
        }
    }
    return o;
}

std::string SimHelpText()
{
    // Raw string literal, so the text is printed exactly as laid out here.
    return R"(Usage: mv8273-sim [options]

Simulates an MV-8273 radio on a pseudo-terminal, so that the programming tool
can read, write and identify a radio without one. Prints the path of the port
on its first line, then serves the radio's side of the protocol until it is
interrupted (Ctrl+C).

Port and memory:
  --link PATH           make PATH a symbolic link to the pseudo-terminal
                        (default: print the /dev/pts path only)
  --image FILE          the radio's 8192-byte memory: loaded when the file
                        exists, saved on every end request and on exit
  --pace                answer at the real line speed (9600 baud, 8N1)
  --demo-setup          start with a club station's set-up (channels in four
                        groups, message lines, features) instead of a blank
                        memory, unless the --image file exists

Identity:
  --model CODE          model code in the identification reply (default 8273)
  --band N              band index: 0 = 28.000000-29.700000 MHz (default),
                        1 = 24.715000-30.105000 MHz
  --data-version TEXT   data-format version (default V700)
  --model-type N        model type byte (default 248)

Faults:
  --silent              answer nothing
  --no-ack-after-ident  acknowledge nothing after the identification reply
  --drop-block ADDR     do not answer the read request for address ADDR
  --corrupt-block ADDR  send a wrong checksum for address ADDR
  --stale-address ADDR  answer the read request for ADDR with the previous block's address
  --miswrite-block ADDR store the block written to ADDR with its first byte
                        wrong (one more), and acknowledge it as usual
  --persistent-faults   drop, corrupt and answer late every time (default: the first time)
  --delay MS            wait MS milliseconds before every reply
  --vanish-after N      close the port and exit after answering N frames
  --garbage-before N    put stray bytes in front of the reply to frame N
  --split-replies       send every reply in two pieces

Other:
  --verbose, -v         log every frame on standard error
  --report-turnaround   on exit, print the times from the last byte of each
                        reply to the first byte of the next frame
  --help, -h            show this text
)";
}

}  // namespace mv::sim
