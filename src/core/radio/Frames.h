#pragma once
// The frames of the radio's programming protocol and the checks that accept a
// reply. A reply is accepted only when its whole length and content match;
// anything else is left to the reply time-out.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/radio/RadioImage.h"

namespace mv {

using Frame = std::vector<std::uint8_t>;

namespace frames {
inline constexpr std::uint8_t AcknowledgeByte = 0x06;
inline constexpr std::uint8_t IdentRequestByte = 0x02;
inline constexpr std::uint8_t ReadCommand = 0x52;   // "R"
inline constexpr std::uint8_t WriteCommand = 0x57;  // "W": block write and block reply
inline constexpr std::uint8_t EndCommand = 0x45;    // "E"
inline constexpr std::uint8_t IdentReplyFirst = 0x50;    // "P"
inline constexpr std::uint8_t VersionReplyFirst = 0x56;  // "V"
inline constexpr const char* ProgrammeText = "PROGRAM";
inline constexpr std::size_t AcknowledgeLength = 1;
inline constexpr std::size_t VersionReplyLength = 10;
// "W", hi, lo, n ... checksum around the n data bytes.
inline constexpr std::size_t BlockHeaderLength = 4;
inline constexpr std::size_t BlockOverhead = 5;
// Reply bytes 1..4 of the identification reply: the radio's model code.
inline constexpr std::size_t IdentModelOffset = 1;
inline constexpr std::size_t IdentModelLength = 4;
}  // namespace frames

Frame ProgrammeRequest();
Frame IdentificationRequest();
Frame AcknowledgeFrame();
Frame EndRequestFrame();
// "R", hi, lo, n. Address 0..65535 and length 0..255 are the caller's to keep.
Frame BlockReadRequest(int address, int length);
// "W", hi, lo, n, image[address .. address+n-1], checksum. Returns an empty frame
// when the block does not lie inside the image.
Frame BlockWriteFrame(int address, int length, const RadioImage& image);

// Sum of the bytes [first, last) modulo 256.
std::uint8_t ByteSum(const std::uint8_t* first, const std::uint8_t* last);

// The reply checks, in the order the job applies them.
enum class ReplyKind { None, Acknowledge, Identification, Block, Version };

bool IsAcknowledge(const Frame& reply);
bool IsIdentificationReply(const Frame& reply);
// "W", address, length, n data bytes, checksum over everything between first and last.
bool IsBlockReply(const Frame& reply, int blockAddress, int blockLength);
bool IsVersionReply(const Frame& reply);
ReplyKind ClassifyReply(const Frame& reply, int blockAddress, int blockLength);

// Bytes 1..4 of an identification reply, one character per byte.
std::string IdentModelCode(const Frame& reply);
// Bytes 1..9 of a version reply up to the first 0xFF.
std::string VersionReplyText(const Frame& reply);

}  // namespace mv
