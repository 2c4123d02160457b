// Finding channels across the groups by frequency text or tone text.

#include <gtest/gtest.h>

#include <utility>

#include "RandomDocument.h"
#include "core/exchange/ChannelFind.h"

namespace mv {
namespace {

// A: 5 (29.600000), then 2 (29.620000 / 29.520000, decode 88.5), created in that order;
// C: 1 (28.000000 / 29.640000, encode D023N); D: 7 (28.088500).
Document Sample()
{
    Document doc = test::NewDocument();
    for (auto& n : doc.Record.ChannelCount) n = 0;
    AddChannelRec(doc, 5, 0, "29.6");
    AddChannelRec(doc, 2, 0, "29.62");
    ChannelRecord& a2 = doc.Record.Record(0, 2);
    SetChannelField(doc, a2, field::TxFreq, "29.52");
    SetChannelField(doc, a2, field::DecTone, 8);  // 88.5
    AddChannelRec(doc, 1, 2, "28.0");
    ChannelRecord& c1 = doc.Record.Record(2, 1);
    SetChannelField(doc, c1, field::TxFreq, "29.64");
    SetChannelField(doc, c1, field::EncTone, FirstDcsPosition);  // D023N
    AddChannelRec(doc, 7, 3, "28.0885");
    return doc;
}

std::vector<std::pair<int, int>> Found(const Document& doc, const std::string& text)
{
    std::vector<std::pair<int, int>> out;
    for (const ChannelMatch& m : FindChannels(doc, text)) out.emplace_back(m.Group, m.Channel);
    return out;
}

TEST(ChannelFind, MatchesFrequencyTextsInsideAndTonesWhole)
{
    const Document doc = Sample();
    const struct {
        std::string text;
        std::vector<std::pair<int, int>> found;  // (group, channel) in grid order
    } cases[] = {
        {"29.6", {{0, 2}, {0, 5}, {2, 1}}},  // RX starts with it, RX contains it, only TX has it
        {"29.62", {{0, 2}}},
        {"520", {{0, 2}}},                   // inside the TX text
        {"88.5", {{0, 2}}},                  // the decode tone
        {"88", {{3, 7}}},                    // in 28.088500; a tone must be equal, not a part
        {" d023n ", {{2, 1}}},               // tone without case, blanks around ignored
        {"D023", {}},
        {"30.1", {}},
        {"", {}},
        {"   ", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        EXPECT_EQ(Found(doc, c.text), c.found);
    }
}

TEST(ChannelFind, GivesTheTextsTheGridShows)
{
    const std::vector<ChannelMatch> found = FindChannels(Sample(), "29.52");
    ASSERT_EQ(found.size(), 1u);
    const ChannelMatch& m = found.front();
    EXPECT_EQ(m.Group, 0);
    EXPECT_EQ(m.Channel, 2);
    EXPECT_EQ(m.RxFreq, "29.620000");
    EXPECT_EQ(m.TxFreq, "29.520000");
    EXPECT_EQ(m.Decode, "88.5");
    EXPECT_EQ(m.Encode, "Off");
}

TEST(ChannelFind, ReadsOnlyTheChannelsInUse)
{
    Document doc = Sample();
    doc.Record.ChannelCount[0] = 1;  // A's second record (channel 2) is stale now
    EXPECT_EQ(Found(doc, "29.6"), (std::vector<std::pair<int, int>>{{0, 5}, {2, 1}}));
}

}  // namespace
}  // namespace mv
