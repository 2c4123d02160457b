/*
 * Tests the encoding and decoding of the feature block and the embedded message lines between a
 * Document and a radio image. Features live in OptFeatures and are written as single bytes,
 * big-endian pairs or single bits packed into shared bytes, each masked to its place. Decoding
 * reads them back, saturating pairs and turning volumes above 63 into zero. Message lines are 32
 * bytes each: they are sent up to their end and read back as text followed by a NUL and space
 * padding. DoubleByteCodePage lets a test see how a character wider than one byte is sent.
 */
#include <gtest/gtest.h>

#include "CodecTestSupport.h"
#include "core/radio/CodePage.h"
#include "core/radio/FeatureBlock.h"

namespace mv {
namespace {

using testing::Bytes;
using testing::FilledImage;
using ByteList = std::vector<std::uint8_t>;

const Latin1CodePage latin1;

// A code page whose characters above U+007F take two bytes, as in a double-byte
// Chinese code page: the "?" rule of the message lines is then visible.
class DoubleByteCodePage : public CodePage {
public:
    // Passes bytes through unchanged, so only FromUtf8 matters for what these tests check.
    std::string ToUtf8(std::string_view bytes) const override { return std::string(bytes); }
    std::string FromUtf8(std::string_view text, bool singleByte) const override
    {
        std::string out;
        // A code point below 0x80 stays one byte. Any other becomes '?' when a single byte is
        // asked for, or a two-byte pair otherwise.
        for (char32_t cp : Utf8CodePoints(text)) {
            if (cp < 0x80) out.push_back(static_cast<char>(cp));
            else if (singleByte) out.push_back('?');
            else out += "\xB0\xA1";
        }
        return out;
    }
};

TEST(FeatureCodec, NewDocumentValuesGoWhereTheTableSays)
{
    Document doc;
    auto& f = doc.Record.OptFeatures;
    // Gives one value for each of the 51 members. The expected block below shows where each one
    // goes: 105 becomes the pair 0, 105, and six members set to 1 pack into 0x3F.
    f = {2, 105, 2, 105, 3, 1, 0, 4, 0, 60, 110, 160, 1, 1, 1, 1, 1, 1, 0, 0, 0, 9, 9, 9, 0, 0,
         0, 0, 0, 0, 31, 15, 0, 0, 0, 0, 0, 0, 1, 1, 100, 0, 0, 31, 31, 0, 0, 0, 1, 0, 0};
    f[33] = 1;  // Echo
    f[19] = 1;  // CommonOption stays in the document
    RadioImage image = FilledImage();
    EncodeDocument(doc, image, latin1);
    EXPECT_EQ(Bytes(image, memmap::FeatureBlock.First, memmap::FeatureBlock.Size),
              (ByteList{2,   0,   105, 2,  0,  105, 3, 4, 0, 60, 160, 110, 0x3F, 0, 0x08, 0, 1, 0, 9, 9, 9, 0,
                        0,   0,   0,   0,  0,  1,   1, 0, 100, 0xFF, 0, 0, 31, 15, 31, 31, 0, 0, 0, 1, 0, 0}));
    // The four bytes after the block are expected to keep 0xFF.
    EXPECT_EQ(Bytes(image, memmap::SpareAfterFeatures.First, 4), ByteList(4, 0xFF));
}

TEST(FeatureCodec, PairsAreBigEndianAndBitBytesHoldOnlyTheirBits)
{
    Document doc;
    auto& f = doc.Record.OptFeatures;
    // 300 is 0x012C and is stored high byte first at 7521.
    f[1] = 300;
    f[3] = 0x1234;
    f[40] = 30;
    // Members 12 to 17 share the byte at 7532. With only 12 and 17 set it reads 0x21, which is
    // bits 0 and 5, and the filled image's other bits do not leak in.
    f[12] = 1; f[17] = 1; f[13] = 0; f[14] = 0; f[15] = 0; f[16] = 0;
    f[32] = 1; f[37] = 1;
    RadioImage image = FilledImage();
    EncodeDocument(doc, image, latin1);
    EXPECT_EQ(Bytes(image, 7521, 2), (ByteList{0x01, 0x2C}));
    EXPECT_EQ(Bytes(image, 7524, 2), (ByteList{0x12, 0x34}));
    EXPECT_EQ(Bytes(image, 7549, 2), (ByteList{0x00, 0x1E}));
    EXPECT_EQ(image[7532], 0x21);
    // Two members set to 1 give 0x82 in their shared byte.
    EXPECT_EQ(image[7534], 0x82);

    Document back;
    DecodeDocument(image, 0, back, latin1);
    EXPECT_EQ(back.Record.OptFeatures[1], 300);
    EXPECT_EQ(back.Record.OptFeatures[3], 0x1234);
    EXPECT_EQ(back.Record.OptFeatures[17], 1);
    EXPECT_EQ(back.Record.OptFeatures[13], 0);
    EXPECT_EQ(back.Record.OptFeatures[37], 1);
    // Member 33 was not set and comes back 0.
    EXPECT_EQ(back.Record.OptFeatures[33], 0);
}

TEST(FeatureCodec, VolumesAboveSixtyThreeReadAsZero)
{
    RadioImage image = FilledImage();
    // 64 is one past the highest accepted volume, so member 44 reads 0, while the 63 in the next
    // byte is kept for member 43.
    image[7556] = 64;
    image[7557] = 63;
    Document doc;
    DecodeDocument(image, 0, doc, latin1);
    EXPECT_EQ(doc.Record.OptFeatures[44], 0);
    EXPECT_EQ(doc.Record.OptFeatures[43], 63);
}

TEST(FeatureCodec, BlankRadioDecodesToValuesTheMembersHold)
{
    RadioImage image{};
    image.fill(0xFF);
    Document doc;
    doc.Record.OptFeatures[19] = 1;
    DecodeDocument(image, 0, doc, latin1);
    const auto& f = doc.Record.OptFeatures;
    EXPECT_EQ(f[0], 255);
    EXPECT_EQ(f[1], 32767);  // FF FF does not fit a signed 16-bit member: saturated
    EXPECT_EQ(f[40], 32767);
    // A bit member reads 1 from a 0xFF byte, while the volumes read 0 because 255 is above 63.
    EXPECT_EQ(f[12], 1);
    EXPECT_EQ(f[44], 0);
    EXPECT_EQ(f[43], 0);
    // Decoding does not touch member 19, so the value set before decoding stays.
    EXPECT_EQ(f[19], 1);
    for (int g = 0; g < GroupCount; ++g) EXPECT_EQ(doc.Record.ChannelCount[g], 0);
    // An erased line decodes as an empty 32-character line: a NUL and 31 spaces.
    EXPECT_EQ(doc.Record.EmbeddedMessage[0].Str(), std::string(1, '\0') + std::string(31, ' '));
    EXPECT_EQ(doc.ModelCode, "8273");
    EXPECT_EQ(doc.Record.ModelInfo.RadioModel.Str(), std::string(4, '\0') + "  ");
}

TEST(FeatureCodec, OutOfRangeValuesAreMaskedToTheirPlace)
{
    Document doc;
    auto& f = doc.Record.OptFeatures;
    f[0] = 256;      // byte: low 8 bits
    f[2] = -1;
    f[1] = -1;       // pair: low 15 bits
    f[3] = 0x7FFF;
    f[12] = 2;       // bit: bit 0 only
    f[13] = 3;
    f[14] = f[15] = f[16] = f[17] = 0;
    RadioImage image = FilledImage();
    EncodeDocument(doc, image, latin1);
    // 256 masked to 8 bits is 0, and -1 gives 0xFF at 7523.
    EXPECT_EQ(image[7520], 0x00);
    // -1 keeps only its low 15 bits, which is 0x7FFF.
    EXPECT_EQ(Bytes(image, 7521, 2), (ByteList{0x7F, 0xFF}));
    EXPECT_EQ(image[7523], 0xFF);
    EXPECT_EQ(Bytes(image, 7524, 2), (ByteList{0x7F, 0xFF}));
    // Member 12 holds 2, whose bit 0 is 0. Member 13 holds 3, whose bit 0 is 1 and lands at bit 1,
    // so the byte is 0x02.
    EXPECT_EQ(image[7532], 0x02);
    EXPECT_EQ(image[7551], 0xFF);
}

TEST(MessageLines, HelloTravelsAsFiveBytesAndComesBackWithANul)
{
    Document doc;
    doc.Record.EmbeddedMessage[0].AssignWithNul("HELLO");
    doc.Record.EmbeddedMessage[1].Assign(std::string(32, 'Z'));
    RadioImage image = FilledImage();
    EncodeDocument(doc, image, latin1);
    ByteList expected{'H', 'E', 'L', 'L', 'O'};
    // Only the five letters are written, and the other 27 bytes of the 32-byte line stay 0xFF.
    expected.resize(32, 0xFF);
    EXPECT_EQ(Bytes(image, 7584, 32), expected);
    EXPECT_EQ(Bytes(image, 7616, 32), ByteList(32, 'Z'));

    Document back;
    DecodeDocument(image, 0, back, latin1);
    EXPECT_EQ(back.Record.EmbeddedMessage[0].Str(), std::string("HELLO\0", 6) + std::string(26, ' '));
    // A full 32-character line has no room for a NUL and comes back unchanged.
    EXPECT_EQ(back.Record.EmbeddedMessage[1].Str(), std::string(32, 'Z'));
}

TEST(MessageLines, TrailingSpacesAndTextAfterANulAreNotSent)
{
    Document doc;
    doc.Record.EmbeddedMessage[0].Assign(std::string("AB \0CD", 6));
    doc.Record.EmbeddedMessage[1].Assign("  X  ");
    RadioImage image = FilledImage();
    EncodeDocument(doc, image, latin1);
    // The space before the NUL is sent, and the CD after it is not.
    EXPECT_EQ(Bytes(image, 7584, 4), (ByteList{'A', 'B', ' ', 0xFF}));
    // This line has no NUL, so the spaces after X are cut.
    EXPECT_EQ(Bytes(image, 7616, 4), (ByteList{' ', ' ', 'X', 0xFF}));
}

TEST(MessageLines, CharacterThatIsNotOneByteIsSentAsQuestionMark)
{
    Document doc;
    // "A", one double-byte character, "B" in the document's code page.
    doc.Record.EmbeddedMessage[0].AssignWithNul("A\xC3\xA9" "B");
    RadioImage image = FilledImage();
    EncodeDocument(doc, image, DoubleByteCodePage());
    // The two-byte character goes out as one '?' between A and B.
    EXPECT_EQ(Bytes(image, 7584, 4), (ByteList{'A', '?', 'B', 0xFF}));

    // With a single-byte code page every byte is a character of its own.
    RadioImage single = FilledImage();
    doc.Record.EmbeddedMessage[0].AssignWithNul("A\xE9" "B");
    EncodeDocument(doc, single, latin1);
    // Under Latin-1, 0xE9 is one character and is sent as it is.
    EXPECT_EQ(Bytes(single, 7584, 4), (ByteList{'A', 0xE9, 'B', 0xFF}));
}

TEST(MessageLines, BytesAreTakenOverUpToTheTerminator)
{
    RadioImage image = FilledImage();
    const ByteList line{'O', 'K', 0xE9, 0x00, 'x', 0xFF, 'y'};
    std::copy(line.begin(), line.end(), image.begin() + 7616);
    Document doc;
    DecodeDocument(image, 0, doc, latin1);
    // Bytes are kept as they are up to the 0xFF, the NUL and x included. The 0xFF becomes a NUL,
    // the y after it is dropped, and spaces fill the line to 32 characters.
    EXPECT_EQ(doc.Record.EmbeddedMessage[1].Str(),
              std::string("OK\xE9\0x\0", 6) + std::string(26, ' '));
}

}  // namespace
}  // namespace mv
