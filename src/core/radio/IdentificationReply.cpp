/*
 * Splits the radio's identification reply three ways: the model code and band index go into the
 * identity, the data version goes into the document, and the raw reply is copied into the image.
 */
#include <algorithm>
#include <array>

#include "core/radio/Identification.h"
#include "core/radio/MemoryMap.h"

namespace mv {

namespace {

constexpr std::size_t ModelCodeByte = 1;
constexpr std::size_t BandIndexByte = 7;
constexpr std::size_t DataVersionByte = 8;

}  // namespace

void StoreIdentification(std::string_view reply, RadioIdentity& identity, Document& doc, RadioImage& image)
{
    // The link passes exactly 14 bytes; anything shorter reads as if padded with 0x00.
    std::array<char, IdentReplyLength> bytes{};
    // At most IdentReplyLength bytes are copied; the rest keep the zeros from
    // value-initialisation.
    std::copy_n(reply.begin(), std::min(reply.size(), bytes.size()), bytes.begin());

    identity.RadioModelCode.assign(bytes.data() + ModelCodeByte, memmap::IdentModelCodeLength);
    // Going through unsigned char makes a 0xFF band byte 255 rather than a negative index.
    identity.RadioBandIndex = static_cast<unsigned char>(bytes[BandIndexByte]);
    doc.DataVersion.assign(bytes.data() + DataVersionByte, memmap::IdentDataVersionLength);
    // The whole array is copied, padding zeros included, starting at IdentCopy.First.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        image[memmap::IdentCopy.First + i] = static_cast<std::uint8_t>(bytes[i]);
}

}  // namespace mv
