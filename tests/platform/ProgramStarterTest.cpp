#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/ProgramStarter.h"
#include "support/FakePrompt.h"
#include "support/TempDir.h"

namespace mv {
namespace {

// What the started program writes into a FIFO (its second argument, as received),
// so the test waits for the program itself rather than for a clock.
std::string ReadFromFifo(const std::string& fifo)
{
    const int fd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) return "<no fifo>";
    std::string got;
    bool writerSeen = false;
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 20000) <= 0) break;  // a guard against a program that never came
        char buf[256];
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n > 0) {
            got.append(buf, static_cast<std::size_t>(n));
            writerSeen = true;
        } else if (n == 0 && (writerSeen || (p.revents & POLLHUP))) {
            break;
        }
    }
    ::close(fd);
    return got;
}

TEST(ProgramStarter, StartsWithAnArgumentListNeverAShell)
{
    test::TempDir dir;
    const std::string fifo = dir.File("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string script = dir.File("prog.sh");
    test::WriteBytes(script, "#!/bin/sh\nprintf '%s' \"$2\" > \"$1\"\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);

    const std::string argument = "it ran; $(touch injected) `touch injected` 'quoted' \"x\"";
    ASSERT_TRUE(platform::StartProgramDetached(script, {fifo, argument}));
    EXPECT_EQ(ReadFromFifo(fifo), argument);
    EXPECT_FALSE(std::filesystem::exists(dir.File("injected")));
}

TEST(ProgramStarter, MissingOrNotExecutableProgramDoesNotStart)
{
    test::TempDir dir;
    test::WriteBytes(dir.File("plain.txt"), "x");
    EXPECT_FALSE(platform::StartProgramDetached(dir.File("missing")));
    EXPECT_FALSE(platform::StartProgramDetached(dir.File("plain.txt")));
    EXPECT_FALSE(platform::StartProgramDetached(dir.Path().string()));
}

TEST(ProcessSwitcher, VersionHandOverThroughTheHost)
{
    test::TempDir dir;
    std::filesystem::create_directories(dir.Path() / "V600");
    // A program that ends at once and needs nothing of the (soon removed) folder.
    std::filesystem::create_symlink("/bin/true", dir.Path() / "V600" / "mv_test_platform");

    InstallPaths paths;
    paths.Root = dir.Path().string();
    std::vector<std::string> events;
    platform::ProcessSwitcher host(paths, {[&] { events.push_back("confirm"); return true; },
                                           [&] { events.push_back("close port"); },
                                           [&] { events.push_back("end"); }});
    VersionManager versions;
    versions.LoadVersionListText("[Version]\nFirmVersionCount=2\n[Firm]\nFirm0=V700V700\nFirm1=V600V600\n");
    test::FakePrompt prompt;
    EXPECT_TRUE(versions.StartMatchingVersion("V600", host, prompt, 1));
    EXPECT_EQ(events, (std::vector<std::string>{"confirm", "close port", "end"}));

    // No program in the folder of the pair: reported, and this program goes on.
    events.clear();
    versions.LoadVersionListText("[Version]\nFirmVersionCount=1\n[Firm]\nFirm0=V500V500\n");
    EXPECT_FALSE(versions.StartMatchingVersion("V500", host, prompt, 1));
    EXPECT_EQ(events, (std::vector<std::string>{"confirm", "close port"}));
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"Fail to start the software. This version does not exist."});
}

}  // namespace
}  // namespace mv
