// What the port doctor reads from the system, from test folders.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/PortFacts.h"
#include "support/TempDir.h"

namespace mv {
namespace {

TEST(PortFacts, LatencyTimerIsReadFromTheAdaptersSysfsFolder)
{
    test::TempDir sys;
    // Each fake adapter gets a folder under bus/usb-serial/devices in the test root, which
    // ReadLatencyTimer takes in place of the system folder.
    std::filesystem::create_directories(sys.Path() / "bus/usb-serial/devices/ttyUSB0");
    test::WriteBytes(sys.File("bus/usb-serial/devices/ttyUSB0/latency_timer"), "16\n");
    std::filesystem::create_directories(sys.Path() / "bus/usb-serial/devices/ttyUSB1");
    test::WriteBytes(sys.File("bus/usb-serial/devices/ttyUSB1/latency_timer"), "not a number\n");
    const std::string root = sys.Path().string();
    // Only a folder with a numeric latency_timer gives a value. Unparsable text, a missing folder,
    // an empty name or a name with a path part give nullopt.
    EXPECT_EQ(ReadLatencyTimer("ttyUSB0", root), 16);
    EXPECT_EQ(ReadLatencyTimer("ttyUSB1", root), std::nullopt);
    EXPECT_EQ(ReadLatencyTimer("ttyS0", root), std::nullopt);  // no adapter folder
    EXPECT_EQ(ReadLatencyTimer("", root), std::nullopt);
    EXPECT_EQ(ReadLatencyTimer("../ttyUSB0", root), std::nullopt);
}

TEST(PortFacts, DeviceNameFollowsALinkToTheDevice)
{
    test::TempDir dev;
    test::WriteBytes(dev.File("ttyUSB3"), "");
    std::filesystem::create_directories(dev.Path() / "serial/by-id");
    std::filesystem::create_symlink(dev.Path() / "ttyUSB3", dev.Path() / "serial/by-id/usb-Cable_1234-if00");
    // A by-id link resolves to its target's file name, and a plain or missing path gives its own
    // last component.
    EXPECT_EQ(SerialDeviceName(dev.File("serial/by-id/usb-Cable_1234-if00")), "ttyUSB3");
    EXPECT_EQ(SerialDeviceName(dev.File("ttyUSB3")), "ttyUSB3");
    EXPECT_EQ(SerialDeviceName("/dev/ttyUSB9"), "ttyUSB9");  // missing: its own name
}

}  // namespace
}  // namespace mv
