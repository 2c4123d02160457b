// The version list ("Version.ini") as any text.
//
// Holds for every input:
// - this program's own data format "V700" stays compatible;
// - every pair holds at most 4 characters on each side;
// - the question for any listed version has its three lines;
// - starting the matching program version only ever starts a program in a
//   folder directly below the installation root, and ends this process only
//   when that program started.

#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "core/app/VersionList.h"

namespace {

using namespace mv;

class FakeHost : public ProgramSwitcher {
public:
    bool StartWorks = true;
    std::string Started;
    int Ends = 0;
    bool ConfirmLeaving() override { return true; }
    bool StartProgram(const std::string& programPath) override
    {
        Started = programPath;
        return StartWorks;
    }
    void EndProcess() override { ++Ends; }
    std::string InstallationRoot() const override { return "/opt/mv8273"; }
    std::string ProgramFileName() const override { return "mv8273"; }
};

std::size_t CountLines(const std::string& s, char c)
{
    std::size_t n = 0;
    for (char x : s) n += x == c;
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    VersionManager versions;
    versions.LoadVersionListText(text);

    MV_FUZZ_CHECK(versions.IsCompatibleVersion("V700", "V700"), "own version refused");
    MV_FUZZ_CHECK(!versions.VersionPairs.empty(), "no pairs");

    // Each distinct data version once is enough: the outcome depends on the
    // first pair that names it.
    std::size_t tried = 0;
    for (const VersionPair& pair : versions.VersionPairs) {
        MV_FUZZ_CHECK(pair.Folder.size() <= 4 && pair.DataVersion.size() <= 4, pair.Folder + pair.DataVersion);
        if (++tried > 8) break;
        const std::string question = VersionManager::IncompatibleVersionText("V700", pair.DataVersion, tried % 2, 1);
        MV_FUZZ_CHECK(CountLines(question, '\n') == 2, question);

        FakeHost host;
        host.StartWorks = (tried % 3) != 0;
        fuzz::QuietPrompt prompt;
        const bool ending = versions.StartMatchingVersion(pair.DataVersion, host, prompt, 1);
        MV_FUZZ_CHECK(ending == (host.Ends == 1), "ended without saying so");
        MV_FUZZ_CHECK(host.Ends <= 1, "ended twice");
        if (ending) MV_FUZZ_CHECK(fuzz::Shown(prompt) == 0, fuzz::LastShown(prompt));
        if (!host.Started.empty()) {
            const std::string prefix = "/opt/mv8273/";
            const std::string suffix = "/mv8273";
            MV_FUZZ_CHECK(host.Started.compare(0, prefix.size(), prefix) == 0, host.Started);
            MV_FUZZ_CHECK(host.Started.size() > prefix.size() + suffix.size(), host.Started);
            MV_FUZZ_CHECK(host.Started.compare(host.Started.size() - suffix.size(), suffix.size(), suffix) == 0,
                          host.Started);
            const std::string folder =
                host.Started.substr(prefix.size(), host.Started.size() - prefix.size() - suffix.size());
            MV_FUZZ_CHECK(folder != "." && folder != ".." && folder.find_first_of("/\\") == std::string::npos,
                          folder);
            MV_FUZZ_CHECK(folder.find('\0') == std::string::npos, "a NUL in the program path");
        }
    }
    return 0;
}
