// The one writer: a failure at any byte leaves the old file and no stray file.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/base/FileIo.h"
#include "support/TempDir.h"

namespace mv {
namespace {

// Reads the whole file in binary mode into a string.
std::string Contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Clears the injected write fault when the test leaves, even through a failed assertion, so later
// writes are not faulted.
struct FaultGuard {
    ~FaultGuard() { ClearWriteFault(); }
};

TEST(WriteFileAtomically, AFullDiskAtAnyByteKeepsTheOldFile)
{
    test::TempDir dir;
    const std::string path = dir.File("out.dat");
    test::WriteBytes(path, "the user's old file");
    const std::string bytes(100000, 'x');
    FaultGuard guard;
    // Faults are injected at the first byte, the second byte, the 64 KiB mark and the last byte.
    // Each write must fail with the ENOSPC reason and keep the old contents.
    for (const std::size_t at : {std::size_t{0}, std::size_t{1}, std::size_t{65536}, bytes.size() - 1}) {
        InjectWriteFault(at, ENOSPC);
        std::string reason;
        EXPECT_FALSE(WriteFileAtomically(path, bytes, &reason)) << at;
        EXPECT_EQ(reason, SystemReason(ENOSPC));
        EXPECT_EQ(Contents(path), "the user's old file") << at;
    }
    ClearWriteFault();
    // Only out.dat may remain in the directory after the failed writes.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1) << "no temporary file stays";
    EXPECT_TRUE(WriteFileAtomically(path, bytes));
    EXPECT_EQ(Contents(path), bytes);
}

}  // namespace
}  // namespace mv
