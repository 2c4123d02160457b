/*
 * Builds each outgoing frame of the programming protocol and recognises replies. A reply is
 * recognised only by its exact length, its first byte and, for blocks, its address, length and
 * checksum. Block frames carry a big-endian address, a length byte and a trailing ByteSum over
 * everything after the command byte. ClassifyReply runs the checks in a fixed order and the first
 * match decides. IdentModelCode and VersionReplyText pull text out of replies.
 */
#include "core/radio/Frames.h"

#include <cstring>

namespace mv {

namespace {

// Big-endian split: 7520 is 0x1D60, so Hi gives 0x1D and Lo gives 0x60.
std::uint8_t Hi(int address) { return static_cast<std::uint8_t>((address >> 8) & 0xFF); }
std::uint8_t Lo(int address) { return static_cast<std::uint8_t>(address & 0xFF); }

}  // namespace

Frame ProgrammeRequest()
{
    const char* text = frames::ProgrammeText;
    // strlen leaves out the terminating NUL, so exactly the seven characters are sent.
    return Frame(text, text + std::strlen(text));
}

Frame IdentificationRequest() { return Frame{frames::IdentRequestByte}; }
Frame AcknowledgeFrame() { return Frame{frames::AcknowledgeByte}; }
Frame EndRequestFrame() { return Frame{frames::EndCommand}; }

Frame BlockReadRequest(int address, int length)
{
    // Only the low 8 bits of the length are sent, so a length of 256 would go out as 0.
    return Frame{frames::ReadCommand, Hi(address), Lo(address), static_cast<std::uint8_t>(length & 0xFF)};
}

Frame BlockWriteFrame(int address, int length, const RadioImage& image)
{
    // The negative checks come before the size_t casts, so a negative address or length cannot
    // wrap into a large in-range value.
    if (address < 0 || length < 0 || length > 255 ||
        static_cast<std::size_t>(address) + static_cast<std::size_t>(length) > image.size())
        return {};
    Frame frame{frames::WriteCommand, Hi(address), Lo(address), static_cast<std::uint8_t>(length)};
    frame.insert(frame.end(), image.begin() + address, image.begin() + address + length);
    // The checksum skips the command byte and covers the address, length and data: the same span
    // IsBlockReply checks on a reply.
    frame.push_back(ByteSum(frame.data() + 1, frame.data() + frame.size()));
    return frame;
}

std::uint8_t ByteSum(const std::uint8_t* first, const std::uint8_t* last)
{
    // The sum is accumulated in unsigned and then masked: 0xFF + 0x02 gives 0x01.
    unsigned sum = 0;
    for (; first != last; ++first) sum += *first;
    return static_cast<std::uint8_t>(sum & 0xFF);
}

bool IsAcknowledge(const Frame& reply)
{
    return reply.size() == frames::AcknowledgeLength && reply[0] == frames::AcknowledgeByte;
}

bool IsIdentificationReply(const Frame& reply)
{
    return reply.size() == IdentReplyLength && reply[0] == frames::IdentReplyFirst;
}

bool IsBlockReply(const Frame& reply, int blockAddress, int blockLength)
{
    // A reply must be exactly blockLength + 5 bytes (16 data bytes make 21). A negative length is
    // rejected before the cast.
    if (blockLength < 0 || reply.size() != static_cast<std::size_t>(blockLength) + frames::BlockOverhead)
        return false;
    if (reply[0] != frames::WriteCommand) return false;
    // The address is read big-endian from bytes 1 and 2 and must equal the block asked for.
    if (reply[1] * 256 + reply[2] != blockAddress) return false;
    // A blockLength above 255 can never match the single length byte.
    if (reply[3] != blockLength) return false;
    // The checksum covers bytes 1 through size-2, that is, everything but the command byte and the
    // checksum itself.
    return reply.back() == ByteSum(reply.data() + 1, reply.data() + reply.size() - 1);
}

bool IsVersionReply(const Frame& reply)
{
    return reply.size() == frames::VersionReplyLength && reply[0] == frames::VersionReplyFirst;
}

ReplyKind ClassifyReply(const Frame& reply, int blockAddress, int blockLength)
{
    // The first match wins, so the acknowledge and identification checks take precedence over
    // block and version.
    if (IsAcknowledge(reply)) return ReplyKind::Acknowledge;
    if (IsIdentificationReply(reply)) return ReplyKind::Identification;
    if (IsBlockReply(reply, blockAddress, blockLength)) return ReplyKind::Block;
    if (IsVersionReply(reply)) return ReplyKind::Version;
    return ReplyKind::None;
}

std::string IdentModelCode(const Frame& reply)
{
    // A reply too short to hold the model code yields an empty string rather than reading past its
    // end.
    if (reply.size() < frames::IdentModelOffset + frames::IdentModelLength) return {};
    const auto first = reply.begin() + frames::IdentModelOffset;
    return std::string(first, first + frames::IdentModelLength);
}

std::string VersionReplyText(const Frame& reply)
{
    std::string text;
    // Byte 0 ('V') is skipped. Reading stops at the first 0xFF, at the end of a shorter reply or
    // after byte 9, whichever comes first.
    for (std::size_t i = 1; i < reply.size() && i < frames::VersionReplyLength; ++i) {
        if (reply[i] == 0xFF) break;
        text.push_back(static_cast<char>(reply[i]));
    }
    return text;
}

}  // namespace mv
