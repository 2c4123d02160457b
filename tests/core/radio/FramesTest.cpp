/*
 * Tests the byte frames exchanged with the radio: fixed requests, block read and write frames with
 * a big-endian address and a checksum, the check of a block reply, the sorting of any reply into a
 * kind, and the address plans of the three job kinds. BlockReply builds the frame a radio sends
 * for a block read, so IsBlockReply and ClassifyReply can be fed good and damaged replies.
 */
#include <gtest/gtest.h>

#include "LinkFakes.h"
#include "core/radio/Frames.h"
#include "core/radio/JobPlan.h"

using namespace mv;
using mv::test::Bytes;

TEST(Frames, RequestsHaveTheirFixedBytes)
{
    EXPECT_EQ(ProgrammeRequest(), Bytes({0x50, 0x52, 0x4F, 0x47, 0x52, 0x41, 0x4D}));
    EXPECT_EQ(IdentificationRequest(), Bytes({0x02}));
    EXPECT_EQ(AcknowledgeFrame(), Bytes({0x06}));
    EXPECT_EQ(EndRequestFrame(), Bytes({0x45}));
    // 7616 is 0x1DC0, sent high byte first, and 64 is 0x40.
    EXPECT_EQ(BlockReadRequest(7616, 64), Bytes({0x52, 0x1D, 0xC0, 0x40}));
}

TEST(Frames, WriteFrameCarriesAddressDataAndChecksum)
{
    RadioImage image{};
    image.fill(0xFF);
    const Frame first = BlockWriteFrame(16, 16, image);
    ASSERT_EQ(first.size(), 21u);
    EXPECT_EQ(first[0], 0x57);
    EXPECT_EQ(first[1], 0x00);
    EXPECT_EQ(first[2], 0x10);
    EXPECT_EQ(first[3], 0x10);
    // 16 x 0xFF is 0xFF0, and adding 0x20 gives 0x1010, whose low byte is 0x10.
    EXPECT_EQ(first[20], 0x10);  // (0x00 + 0x10 + 0x10 + 16 x 0xFF) mod 256

    // 7632 is 0x1DD0.
    const Frame last = BlockWriteFrame(7632, 16, image);
    EXPECT_EQ(last[1], 0x1D);
    EXPECT_EQ(last[2], 0xD0);
    EXPECT_EQ(last.size(), 21u);
}

TEST(Frames, WriteFrameOutsideTheImageIsEmpty)
{
    RadioImage image{};
    // 8184 plus 16 runs past the end of the image, and a negative address starts before it, so
    // both give an empty frame.
    EXPECT_TRUE(BlockWriteFrame(8184, 16, image).empty());
    EXPECT_TRUE(BlockWriteFrame(-16, 16, image).empty());
}

namespace {

// Has the same shape as a write frame: command, address high and low, length, n fill bytes, then
// the sum of every byte after the command.
Frame BlockReply(int address, int n, std::uint8_t fill)
{
    Frame r{0x57, static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address & 0xFF),
            static_cast<std::uint8_t>(n)};
    r.insert(r.end(), static_cast<std::size_t>(n), fill);
    r.push_back(ByteSum(r.data() + 1, r.data() + r.size()));
    return r;
}

}  // namespace

TEST(Frames, BlockReplyMustMatchAddressLengthAndChecksum)
{
    const Frame good = BlockReply(128, 64, 0x11);
    EXPECT_TRUE(IsBlockReply(good, 128, 64));
    EXPECT_FALSE(IsBlockReply(BlockReply(64, 64, 0x11), 128, 64)) << "the previous block's reply";
    EXPECT_FALSE(IsBlockReply(BlockReply(128, 16, 0x11), 128, 64));

    Frame badSum = good;
    // Flipping the low bit of the checksum is enough for the reply to be refused.
    badSum.back() ^= 1;
    EXPECT_FALSE(IsBlockReply(badSum, 128, 64));
    Frame longer = good;
    longer.push_back(0x00);
    EXPECT_FALSE(IsBlockReply(longer, 128, 64));
    Frame shorter(good.begin(), good.end() - 1);
    EXPECT_FALSE(IsBlockReply(shorter, 128, 64));
}

TEST(Frames, BlockReplyIsItsLengthPlusFiveBytesExactly)
{
    // Command, address (2), length, the data, checksum: nothing more, nothing less.
    for (int length : {1, 16, 64, 255}) {
        SCOPED_TRACE(length);
        const Frame good = BlockReply(0, length, 0x22);
        ASSERT_EQ(good.size(), static_cast<std::size_t>(length) + 5);
        EXPECT_TRUE(IsBlockReply(good, 0, length));
        EXPECT_FALSE(IsBlockReply(Frame(good.begin(), good.end() - 1), 0, length));
        Frame longer = good;
        longer.insert(longer.end() - 1, 0x00);
        EXPECT_FALSE(IsBlockReply(longer, 0, length));
        // The expected length must match the length in the frame exactly.
        EXPECT_FALSE(IsBlockReply(good, 0, length + 1));
        EXPECT_FALSE(IsBlockReply(good, 0, length - 1));
    }
}

TEST(Frames, ClassificationFollowsTheCheckOrder)
{
    struct Case {
        Frame Reply;
        ReplyKind Kind;
    };
    Frame ident(14, 0x00);
    ident[0] = 'P';
    Frame identLong = ident;
    identLong.push_back(0);
    Frame version{'V', '1', '.', '0', '2', 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    const Case cases[] = {
        {Bytes({0x06}), ReplyKind::Acknowledge},  // even while a block is awaited
        {Bytes({0x06, 0x06}), ReplyKind::None},
        {Bytes({0x15}), ReplyKind::None},
        {ident, ReplyKind::Identification},
        {identLong, ReplyKind::None},
        {BlockReply(0, 64, 0xAB), ReplyKind::Block},
        {version, ReplyKind::Version},
        {{}, ReplyKind::None},
    };
    // Each reply is sorted as if the block at 0 with length 64 were awaited. One 0x06 is an
    // acknowledge, a 14-byte frame starting with P is an identification, and a frame starting with
    // V is a version. An extra byte or an unknown byte gives None.
    for (const auto& c : cases) EXPECT_EQ(ClassifyReply(c.Reply, 0, 64), c.Kind);
    // The text is the bytes after the V up to the first 0xFF.
    EXPECT_EQ(VersionReplyText(version), "1.02");
}

TEST(Frames, PlansOfTheThreeKinds)
{
    // FirstAddress plus BlockLength is the first address requested: 0 for a read, 16 for a write
    // and 7936 for the radio information, which ends at 8192.
    EXPECT_EQ(PlanFor(JobKind::Read).FirstAddress + PlanFor(JobKind::Read).BlockLength, 0);
    EXPECT_EQ(PlanFor(JobKind::Write).FirstAddress + PlanFor(JobKind::Write).BlockLength, 16);
    EXPECT_EQ(PlanFor(JobKind::RadioInfo).FirstAddress + PlanFor(JobKind::RadioInfo).BlockLength, 7936);
    EXPECT_EQ(PlanFor(JobKind::RadioInfo).EndAddress, 8192);
}
