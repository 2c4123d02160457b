/*
 * Plays the radio's side of the protocol over an in-memory image. Feed appends bytes to buffer_,
 * FrameLength sizes the frame at its front, and Handle turns each whole frame into an Exchange.
 * Handle may also change memory_ or the fault sets. identified_ is set by an identification
 * request and cleared by PROGRAM, and it gates the NoAckAfterIdent fault. Drop, stale and corrupt
 * faults are removed from config_ after their first use unless PersistentFaults is set.
 */
#include "sim/SimRadio.h"

#include <algorithm>
#include <cstring>

namespace mv::sim {

SimRadio::SimRadio(const SimConfig& config, const RadioImage& memory) : config_(config), memory_(memory)
{
    // The identification copy in memory is the radio's own identification.
    const Frame ident = IdentReply();
    // Overwrites whatever the loaded image held at IdentCopyAddress.
    std::copy(ident.begin(), ident.end(), memory_.begin() + IdentCopyAddress);
}

Frame SimRadio::IdentReply() const
{
    // Byte 5, and any byte after 11, stays 0x00.
    Frame r(IdentReplyLength, 0x00);
    r[0] = frames::IdentReplyFirst;
    for (std::size_t i = 0; i < 4; ++i)
        r[1 + i] = i < config_.Model.size() ? static_cast<std::uint8_t>(config_.Model[i]) : 0x20;
    r[6] = static_cast<std::uint8_t>(config_.ModelType & 0xFF);
    r[7] = static_cast<std::uint8_t>(config_.Band & 0xFF);
    for (std::size_t i = 0; i < 4; ++i)
        r[8 + i] = i < config_.DataVersion.size() ? static_cast<std::uint8_t>(config_.DataVersion[i]) : 0x20;
    return r;
}

std::optional<std::size_t> SimRadio::FrameLength() const
{
    // Length of the frame at the start of the buffer: 0 = not a frame start,
    // nullopt = more bytes needed.
    const std::size_t have = buffer_.size();
    // Safe because Feed calls this only while buffer_ is not empty.
    switch (buffer_[0]) {
    case 0x50: {  // "PROGRAM"
        const std::size_t n = std::strlen(frames::ProgrammeText);
        // Compares only the bytes received so far, so a wrong prefix such as 'P', 'X' is rejected
        // at once instead of waiting for the rest.
        const std::size_t cmp = std::min(have, n);
        if (!std::equal(buffer_.begin(), buffer_.begin() + static_cast<long>(cmp), frames::ProgrammeText)) return 0;
        if (have < n) return std::nullopt;
        return n;
    }
    case frames::IdentRequestByte:
    case frames::AcknowledgeByte:
    case frames::EndCommand:
        return 1;
    case frames::ReadCommand:
        if (have < frames::BlockHeaderLength) return std::nullopt;
        return frames::BlockHeaderLength;
    case frames::WriteCommand:
        if (have < frames::BlockHeaderLength) return std::nullopt;
        if (have < buffer_[3] + frames::BlockOverhead) return std::nullopt;
        // Length is the count byte buffer_[3] plus BlockOverhead.
        return buffer_[3] + frames::BlockOverhead;
    default:
        return 0;
    }
}

std::vector<Exchange> SimRadio::Feed(const std::uint8_t* data, std::size_t size)
{
    buffer_.insert(buffer_.end(), data, data + size);
    std::vector<Exchange> out;
    while (!buffer_.empty()) {
        const auto length = FrameLength();
        // An incomplete frame stays in buffer_ for the next Feed, or until DiscardPartial.
        if (!length) break;
        if (*length == 0) {
            // Resynchronises one byte at a time: a stray byte is dropped and the next byte is
            // tried as a frame start.
            buffer_.erase(buffer_.begin());
            continue;
        }
        const Frame frame(buffer_.begin(), buffer_.begin() + static_cast<long>(*length));
        buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<long>(*length));
        out.push_back(Handle(frame));
    }
    return out;
}

std::optional<Frame> SimRadio::Acknowledge(Exchange& ex) const
{
    if (config_.NoAckAfterIdent && identified_) {
        ex.Note = "no acknowledge after identification";
        return std::nullopt;
    }
    return Frame{frames::AcknowledgeByte};
}

Exchange SimRadio::Handle(const Frame& f)
{
    // The default Type is only kept for acknowledge frames. Every other case sets its own.
    Exchange ex{FrameType::Acknowledge, f, std::nullopt, -1, {}};
    switch (f[0]) {
    case 0x50:
        ex.Type = FrameType::Programme;
        identified_ = false;
        ex.Reply = Frame{frames::AcknowledgeByte};
        break;
    case frames::IdentRequestByte:
        ex.Type = FrameType::Identification;
        identified_ = true;
        ex.Reply = IdentReply();
        break;
    case frames::AcknowledgeByte:
        ex.Reply = Acknowledge(ex);
        break;
    case frames::EndCommand:
        ex.Type = FrameType::End;
        ex.Reply = Acknowledge(ex);
        break;
    case frames::ReadCommand: {
        ex.Type = FrameType::BlockRead;
        // Big-endian: bytes 0x01 and 0x20 give address 288.
        const int address = f[1] * 256 + f[2];
        const int n = f[3];
        ex.Address = address;
        // Checked before any fault, so an out-of-range request gets no reply and uses up no fault.
        if (static_cast<std::size_t>(address) + static_cast<std::size_t>(n) > memory_.size()) {
            ex.Note = "block outside the memory";
            break;
        }
        if (config_.DropBlock.count(address)) {
            if (!config_.PersistentFaults) config_.DropBlock.erase(address);
            ex.Note = "block reply dropped";
            break;
        }
        Frame r{frames::WriteCommand, f[1], f[2], f[3]};
        // address >= n keeps the stated address from going below zero. A request for 0x40 with 16
        // bytes is answered as 0x30, still carrying 0x40's data.
        if (config_.StaleBlock.count(address) && address >= n) {
            // The previous block's address (a radio that answers one request late),
            // with a checksum that fits it.
            if (!config_.PersistentFaults) config_.StaleBlock.erase(address);
            r[1] = static_cast<std::uint8_t>(((address - n) >> 8) & 0xFF);
            r[2] = static_cast<std::uint8_t>((address - n) & 0xFF);
            ex.Note = "block reply with the previous address";
        }
        r.insert(r.end(), memory_.begin() + address, memory_.begin() + address + n);
        // Checksum over everything after the command byte, computed after any stale-address
        // rewrite so that it fits the reply.
        r.push_back(ByteSum(r.data() + 1, r.data() + r.size()));
        if (config_.CorruptBlock.count(address)) {
            if (!config_.PersistentFaults) config_.CorruptBlock.erase(address);
            // XOR with a non-zero mask always changes the byte, so the checksum never matches.
            r.back() = static_cast<std::uint8_t>(r.back() ^ 0xA5);
            ex.Note = "block reply corrupted";
        }
        ex.Reply = r;
        break;
    }
    case frames::WriteCommand: {
        ex.Type = FrameType::BlockWrite;
        const int address = f[1] * 256 + f[2];
        const std::size_t n = f[3];
        ex.Address = address;
        // The checksum is tested first, so a bad frame stores nothing and gets no reply.
        if (f.back() != ByteSum(f.data() + 1, f.data() + f.size() - 1)) {
            ex.Note = "bad checksum";
            break;
        }
        if (static_cast<std::size_t>(address) + n > memory_.size()) {
            ex.Note = "block outside the memory";
            break;
        }
        std::copy(f.begin() + frames::BlockHeaderLength, f.begin() + static_cast<long>(frames::BlockHeaderLength + n),
                  memory_.begin() + address);
        if (config_.MiswriteBlock.count(address) && n > 0) {
            // Acknowledged as if all went well: only reading back finds it.
            memory_[static_cast<std::size_t>(address)] = static_cast<std::uint8_t>(memory_[static_cast<std::size_t>(address)] + 1);
            ex.Note = "block stored wrongly";
        }
        // Goes through Acknowledge, so NoAckAfterIdent also withholds the write acknowledge.
        ex.Reply = Acknowledge(ex);
        break;
    }
    default:
        break;
    }
    // Applied last, so writes are still stored and one-shot faults are still used up while silent.
    if (config_.Silent) {
        ex.Reply.reset();
        ex.Note = "silent";
    }
    return ex;
}

std::string SimRadio::Describe(const Frame& frame)
{
    // Hex bytes separated by spaces, up to eight. For example, {0x0A, 0xFF} gives "0A FF", and
    // longer frames end in " ...".
    static const char* digits = "0123456789ABCDEF";
    std::string text;
    const std::size_t shown = std::min<std::size_t>(frame.size(), 8);
    for (std::size_t i = 0; i < shown; ++i) {
        if (i) text += ' ';
        text += digits[frame[i] >> 4];
        text += digits[frame[i] & 15];
    }
    if (frame.size() > shown) text += " ...";
    return text;
}

}  // namespace mv::sim
