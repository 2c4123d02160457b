#pragma once
// The command-line tool run in process, as its tests run it: a temporary
// installation (the version list, an empty templates folder), English
// messages, a fixed date, and standard input, output and error as strings.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "cli/Command.h"
#include "support/TempDir.h"

namespace mv::test {

struct CliResult {
    int Code = -1;
    std::string Out;
    std::string Err;
};

// Runs args (the words after the program's name) with env.
inline CliResult RunCliInProcess(const cli::Args& args, const cli::Environment& env, const std::string& input = {})
{
    std::istringstream in(input);
    std::ostringstream out, err;
    const int code = cli::RunCli(args, env, in, out, err);
    return {code, out.str(), err.str()};
}

#ifdef MV_BIN_DIR
// The build tree's installation, with the settings and the backups in folders
// of the test's own (never the user's).
inline cli::Environment BuildTreeEnvironment(const std::string& settingsFile = {})
{
    static TempDir config;
    static TempDir backups;
    cli::Environment env;
    env.Paths = InstallPathsFor(MV_BIN_DIR, true, config.Path().string());
    if (!settingsFile.empty()) env.Paths.SettingsFile = settingsFile;
    env.LanguageIndex = 1;
    env.Today = "20240601";
    env.BackupFolder = backups.Path().string();
    return env;
}
#endif

class CliFixture : public ::testing::Test {
protected:
    CliFixture()
    {
        std::filesystem::create_directories(dir.Path() / "V700" / "Init");
        WriteBytes(dir.File("Version.ini"), "[Version]\nFirmVersionCount=1\n[Firm]\nFirm0=V700V700\n");
        env.Paths = InstallPathsFor(dir.File("V700"), true, "/unused");
        env.LanguageIndex = 1;
        env.Today = "20240229";
    }

    CliResult Run(const cli::Args& args, const std::string& input = {}) { return RunCliInProcess(args, env, input); }

    TempDir dir;
    cli::Environment env;
};

}  // namespace mv::test
