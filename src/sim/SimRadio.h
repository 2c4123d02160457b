#pragma once
// The radio's side of the programming protocol, without any I/O: bytes in,
// recognised frames and their replies out. The simulator program puts it on a
// pseudo-terminal; tests may drive it directly.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/radio/Frames.h"
#include "core/radio/RadioImage.h"

namespace mv::sim {

struct SimConfig {
    std::string Model = "8273";  // identification reply bytes 1..4
    int Band = 0;                // byte 7
    std::string DataVersion = "V700";  // bytes 8..11
    int ModelType = 248;         // byte 6
    bool Silent = false;
    bool NoAckAfterIdent = false;  // after the identification reply, acknowledge nothing
    std::set<int> DropBlock;       // no reply to the read request of these addresses
    std::set<int> CorruptBlock;    // a wrong checksum in the reply for these addresses
    std::set<int> StaleBlock;      // the reply for these addresses carries the previous block's address
    std::set<int> MiswriteBlock;   // a block written to these addresses is stored with its first byte wrong
    bool PersistentFaults = false;  // drop and corrupt every time, not only the first
};

enum class FrameType { Programme, Identification, Acknowledge, BlockRead, BlockWrite, End };

struct Exchange {
    FrameType Type;
    Frame Request;
    std::optional<Frame> Reply;
    int Address = -1;  // block frames
    std::string Note;  // why there is no reply, for the log
};

class SimRadio {
public:
    SimRadio(const SimConfig& config, const RadioImage& memory);

    // Takes received bytes and returns the complete frames among them with their
    // replies. Bytes that start no frame are dropped; an incomplete frame waits.
    std::vector<Exchange> Feed(const std::uint8_t* data, std::size_t size);
    // Drops a partial frame that was never completed.
    void DiscardPartial() { buffer_.clear(); }
    bool HasPartial() const { return !buffer_.empty(); }

    Frame IdentReply() const;
    const RadioImage& Memory() const { return memory_; }
    static std::string Describe(const Frame& frame);

private:
    std::optional<std::size_t> FrameLength() const;
    Exchange Handle(const Frame& frame);
    std::optional<Frame> Acknowledge(Exchange& ex) const;

    SimConfig config_;
    RadioImage memory_;
    std::vector<std::uint8_t> buffer_;
    bool identified_ = false;
};

}  // namespace mv::sim
