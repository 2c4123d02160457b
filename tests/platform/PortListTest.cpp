/*
 * Checks port lists. SplitPortList trims pieces and drops empty ones. ListSerialPorts appends
 * existing extra ports after the system ports, once each.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdlib>
#include <fstream>

#include "platform/PortList.h"

using namespace mv;

TEST(PortList, SplitsColonSeparatedPaths)
{
    EXPECT_EQ(SplitPortList(""), std::vector<std::string>{});
    EXPECT_EQ(SplitPortList("/dev/a"), std::vector<std::string>{"/dev/a"});
    EXPECT_EQ(SplitPortList(" /dev/a ::/tmp/b:"), (std::vector<std::string>{"/dev/a", "/tmp/b"}));
}

TEST(PortList, ExtraPortsThatExistFollowTheSystemPortsOnce)
{
    QTemporaryDir dir;
    const std::string a = dir.filePath("a").toStdString();
    const std::string b = dir.filePath("b").toStdString();
    const std::string gone = dir.filePath("gone").toStdString();
    std::ofstream(a).put('x');
    std::ofstream(b).put('x');
    ::setenv(ExtraPortsVariable, (a + ":" + gone + ":" + a).c_str(), 1);
    const auto ports = ListSerialPorts(b + ":" + a);
    ::unsetenv(ExtraPortsVariable);

    ASSERT_GE(ports.size(), 2u);
    // The variable's a comes ahead of the argument's b, and the missing path is left out.
    EXPECT_EQ(ports[ports.size() - 2], a);
    EXPECT_EQ(ports.back(), b);
    EXPECT_EQ(std::count(ports.begin(), ports.end(), a), 1);
    EXPECT_EQ(std::count(ports.begin(), ports.end(), gone), 0);
}
