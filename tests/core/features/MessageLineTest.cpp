/*
 * Checks that StoreMessageLine keeps at most 32 bytes, ending shorter text with one NUL and
 * padding with spaces. It also checks that ShowMessageLine returns the bytes before the first NUL
 * without changing the line, and that the local information caption differs by language index.
 */
#include <gtest/gtest.h>

#include "core/features/MessageLine.h"
#include "core/text/FeatureTexts.h"

namespace mv {
namespace {

TEST(MessageLine, StoringATypedText)
{
    const std::string thirtyTwo(32, 'x');
    struct Case { std::string typed; std::string stored; };
    // For example, "HELLO" is 5 bytes, plus 1 NUL, plus 26 spaces, giving 32. Thirty-one bytes
    // leave room only for the NUL, and 32 or more are stored with no NUL, any extra cut off.
    const Case cases[] = {
        {"HELLO", "HELLO" + std::string(1, '\0') + std::string(26, ' ')},
        {"", std::string(1, '\0') + std::string(31, ' ')},
        {std::string(31, 'y'), std::string(31, 'y') + std::string(1, '\0')},
        {thirtyTwo, thirtyTwo},
        {thirtyTwo + "zz", thirtyTwo},
    };
    for (const auto& c : cases) {
        MessageLine line;
        StoreMessageLine(line, c.typed);
        EXPECT_EQ(line.Str(), c.stored) << c.typed;
    }
}

TEST(MessageLine, ShowingStopsAtTheFirstNul)
{
    struct Case { std::string stored; std::string shown; };
    const Case cases[] = {
        {"HELLO" + std::string(1, '\0') + std::string(26, ' '), "HELLO"},
        {std::string(1, '\0') + std::string(31, ' '), ""},
        {std::string(32, 'x'), std::string(32, 'x')},
        {"AB  " + std::string(28, ' '), std::string("AB") + std::string(30, ' ')},
    };
    for (const auto& c : cases) {
        MessageLine line;
        line.Assign(c.stored);
        EXPECT_EQ(ShowMessageLine(line), c.shown);
        // Showing a second time and comparing with the copy proves that ShowMessageLine leaves the
        // line unchanged.
        const MessageLine before = line;
        (void)ShowMessageLine(line);
        EXPECT_EQ(line, before);
    }
    EXPECT_EQ(texts::LocalInfoCaption.In(1), "Local Information");
    EXPECT_EQ(texts::LocalInfoCaption.In(2), "本机信息");
}

}  // namespace
}  // namespace mv
