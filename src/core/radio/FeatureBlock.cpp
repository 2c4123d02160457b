/*
 * Moves every OptFeatures element that has a place in the feature block to and from the radio
 * image. Both directions walk feature::Table, so a change to a Position there changes encoding and
 * decoding together. Each Position names one address and encoding. It carries either one element
 * (Byte, Byte63, Pair) or up to eight elements, one per bit (Bits). Elements with no Position are
 * never written or read.
 */
#include "core/radio/FeatureBlock.h"

#include "core/radio/CodecBytes.h"

namespace mv {

void EncodeFeatureBlock(const OptFeatureArray& features, RadioImage& image)
{
    for (const feature::Position& p : feature::Table) {
        switch (p.Encoding) {
        case feature::Kind::Byte:
        case feature::Kind::Byte63:
            // Byte63 is written exactly like Byte; the 63 limit applies only on reading.
            image[p.Address] = codec::ByteOf(features[p.Element]);
            break;
        case feature::Kind::Pair:
            codec::WriteBE16(image, p.Address, features[p.Element]);
            break;
        case feature::Kind::Bits: {
            int byte = 0;
            for (int bit = 0; bit < 8; ++bit) {
                const int e = p.BitElements[bit];
                // Each listed element supplies one bit at its position. Bits marked NoElement stay
                // 0, so writing clears any bit the table does not list.
                if (e != feature::NoElement) byte |= codec::BitOf(features[e]) << bit;
            }
            image[p.Address] = codec::ByteOf(byte);
            break;
        }
        }
    }
}

void DecodeFeatureBlock(const RadioImage& image, OptFeatureArray& features)
{
    for (const feature::Position& p : feature::Table) {
        switch (p.Encoding) {
        case feature::Kind::Byte:
            features[p.Element] = image[p.Address];
            break;
        case feature::Kind::Byte63: {
            const int v = image[p.Address];
            // A stored 64 to 255 reads back as 0, while 63 and below are kept: 0x40 reads as 0,
            // 0x3F as 63.
            features[p.Element] = static_cast<std::int16_t>(v > feature::Byte63Limit ? 0 : v);
            break;
        }
        case feature::Kind::Pair:
            // 0x8000 and above (a blank radio holds FF FF) do not fit the member.
            features[p.Element] = codec::SaturateToInt16(codec::ReadBE16(image, p.Address));
            break;
        case feature::Kind::Bits:
            for (int bit = 0; bit < 8; ++bit) {
                const int e = p.BitElements[bit];
                if (e != feature::NoElement)
                    features[e] = static_cast<std::int16_t>((image[p.Address] >> bit) & 1);
            }
            break;
        }
    }
}

}  // namespace mv
