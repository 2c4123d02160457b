/*
 * Checks that the settings-file writer puts a port name, handshaking mode and stop-bit count into
 * the comPort, Handshaking and StopBit keys of the [language] section of a CRLF file, while
 * another key and a comment line survive the rewrite.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "core/app/IniText.h"
#include "core/radio/JobSettingsWriter.h"

using namespace mv;

TEST(JobSettingsWriter, FoundSettingsGoToTheirKeysAndTheRestStays)
{
    const std::string path = ::testing::TempDir() + "mv_link_settings.ini";
    {
        std::ofstream out(path, std::ios::binary);
        out << "[language]\r\n; kept\r\nCurrentLanguage=2\r\ncomPort=3\r\nHandshaking=0\r\nStopBit=1\r\n";
    }
    SettingsFilePortWriter writer(path);
    // The braced order is port name, handshaking, stop bits, the same order PortSettings literals
    // use in the port search tests.
    writer.WritePortSettings({"/dev/ttyUSB1", 2, 2});

    IniText ini;
    ASSERT_TRUE(ReadIniFile(path, ini));
    EXPECT_EQ(ini.Value("language", "comPort"), std::optional<std::string>("/dev/ttyUSB1"));
    EXPECT_EQ(ini.Value("language", "Handshaking"), std::optional<std::string>("2"));
    EXPECT_EQ(ini.Value("language", "StopBit"), std::optional<std::string>("2"));
    EXPECT_EQ(ini.Value("language", "CurrentLanguage"), std::optional<std::string>("2"));
    EXPECT_NE(ini.Text().find("; kept"), std::string::npos);
    std::remove(path.c_str());
}
