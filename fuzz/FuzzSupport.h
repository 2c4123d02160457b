#pragma once
// Shared pieces of the fuzz harnesses: a check that stops the run with a
// readable reason, a user who answers every question the cautious way, and
// scratch files in memory.

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/FakePrompt.h"

// A property that must hold for every input. A failure is a finding: libFuzzer
// keeps the input that caused it.
#define MV_FUZZ_CHECK(cond, what)                                                              \
    do {                                                                                       \
        if (!(cond)) {                                                                         \
            std::fprintf(stderr, "%s:%d: property failed: %s (%s)\n", __FILE__, __LINE__, #cond, \
                         std::string(what).c_str());                                           \
            std::abort();                                                                      \
        }                                                                                      \
    } while (false)

namespace mv::fuzz {

// Answers like a cautious user (the tests' scripted prompt with no script: OK
// where it is the only button, otherwise No or Cancel) and keeps what it was shown.
using QuietPrompt = test::FakePrompt;
inline int Shown(const QuietPrompt& p) { return static_cast<int>(p.Messages.size()); }
inline std::string LastShown(const QuietPrompt& p) { return p.Messages.empty() ? std::string() : p.Messages.back().Text; }

// A private scratch folder, in memory when the system offers one, so that a
// million file round trips do not wear a disk.
inline const std::filesystem::path& ScratchFolder()
{
    static const std::filesystem::path folder = [] {
        std::error_code ec;
        std::filesystem::path base = "/dev/shm";
        if (!std::filesystem::is_directory(base, ec)) base = std::filesystem::temp_directory_path();
        // libFuzzer ends without running exit handlers, so each run clears the
        // folders that runs no longer alive left behind.
        const std::string prefix = "mv8273-fuzz-";
        for (const auto& entry : std::filesystem::directory_iterator(base, ec)) {
            const std::string name = entry.path().filename().string();
            if (name.compare(0, prefix.size(), prefix) != 0) continue;
            const long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
            if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
                std::filesystem::remove_all(entry.path(), ec);
        }
        std::filesystem::path dir = base / (prefix + std::to_string(::getpid()));
        std::filesystem::create_directories(dir, ec);
        return dir;
    }();
    return folder;
}

inline std::string ScratchFile(const std::string& name) { return (ScratchFolder() / name).string(); }

inline void WriteWholeFile(const std::string& path, const void* data, std::size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

inline std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace mv::fuzz
